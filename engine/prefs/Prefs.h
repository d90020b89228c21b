// The key-value preferences store the game saves its progress in.
//
// Values are int, float or string; a key holds one type at a time, and a getter asked for
// another type (or a missing key) answers its default. Writes go to memory at once and reach
// the disk only on Save, which writes everything changed since the last Save in one
// transaction, so a crash loses at most the unsaved writes and never half of a save.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class IPrefs {
public:
    virtual ~IPrefs() = default;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes the changes since the last save; false (and a logged error) when the disk refused,
    /// in which case the changes stay pending for the next Save.
    virtual bool Save() = 0;
    /// Every key with its value, sorted by key (for snapshots and debugging).
    virtual std::map<std::string, PrefValue, std::less<>> Entries() const = 0;
};

}  // namespace engine
