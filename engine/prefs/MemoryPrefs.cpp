/*
 * Looks up and erases entries in one ordered map of variants, where a stored value is returned
 * only to the getter of its own type.
 */
#include "engine/prefs/MemoryPrefs.h"

namespace engine {

int MemoryPrefs::GetInt(std::string_view key, int defaultValue) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return defaultValue;
    // get_if yields nullptr when the key holds another type, so a stored float 2.5 answers
    // defaultValue here instead of being converted.
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float MemoryPrefs::GetFloat(std::string_view key, float defaultValue) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = mValues.find(key);
    if (it == mValues.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string(defaultValue);
}

const PrefValue* MemoryPrefs::Find(std::string_view key) const {
    auto it = mValues.find(key);
    // The pointer aims into the map node: adding other keys leaves it valid, erasing this key or
    // clearing the map does not.
    return it == mValues.end() ? nullptr : &it->second;
}

bool MemoryPrefs::HasKey(std::string_view key) const { return mValues.find(key) != mValues.end(); }

void MemoryPrefs::DeleteKey(std::string_view key) {
    auto it = mValues.find(key);
    if (it != mValues.end()) mValues.erase(it);
}

}  // namespace engine
