// A preferences store that lives in memory only: for tests, and the fallback when no file
// store can be opened. Save always succeeds, counts the saves and tells the save listener, which
// sees the store as a kill right after that save would leave it.
#pragma once

#include "engine/prefs/Prefs.h"

#include <functional>

namespace engine {

class MemoryPrefs final : public IPrefs {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override { mValues[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) override { mValues[std::string(key)] = value; }
    void SetString(std::string_view key, std::string_view value) override { mValues[std::string(key)] = std::string(value); }
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override { mValues.clear(); }
    bool Save() override {
        ++mSaveCount;
        if (mSaveListener) mSaveListener(*this);
        return true;
    }
    std::map<std::string, PrefValue, std::less<>> Entries() const override { return mValues; }
    /// The stored value of key, or nullptr.
    const PrefValue* Find(std::string_view key) const;
    int SaveCount() const { return mSaveCount; }
    void SetSaveListener(std::function<void(const MemoryPrefs&)> listener) { mSaveListener = std::move(listener); }

private:
    std::map<std::string, PrefValue, std::less<>> mValues;
    int mSaveCount = 0;
    std::function<void(const MemoryPrefs&)> mSaveListener;
};

}  // namespace engine
