// The preferences store of the browser: the SQLite store in the persistent folder, whose every
// successful Save is followed by copying the folder to IndexedDB, so that a reload, a closed tab
// or a killed browser finds what was saved.
#pragma once

#include "engine/prefs/Prefs.h"

#include <memory>

namespace engine {

class WebPrefs final : public IPrefs {
public:
    explicit WebPrefs(std::unique_ptr<IPrefs> store) : mStore(std::move(store)) {}

    int GetInt(std::string_view key, int defaultValue) const override { return mStore->GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override { return mStore->GetFloat(key, defaultValue); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return mStore->GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return mStore->HasKey(key); }
    void SetInt(std::string_view key, int value) override { mStore->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { mStore->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { mStore->SetString(key, value); }
    void DeleteKey(std::string_view key) override { mStore->DeleteKey(key); }
    void DeleteAll() override { mStore->DeleteAll(); }
    bool Save() override;
    std::map<std::string, PrefValue, std::less<>> Entries() const override { return mStore->Entries(); }

private:
    std::unique_ptr<IPrefs> mStore;
};

}  // namespace engine
