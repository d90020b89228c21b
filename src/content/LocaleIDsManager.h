// Owns the locale table and the device locale, and chooses the table row (and so the string
// table file) for this device. Initialises itself on the first request for the file name; the
// device-code getters log "[LocaleIDsManager] Not Initialized!!!" when asked before that.
#pragma once

#include "src/content/DeviceLocaleData.h"
#include "src/content/LangData.h"
#include "src/content/LangIds.h"

#include <optional>
#include <string>

namespace vellmoor::content {

class LocaleIDsManager final {
public:
    /// Loads the table, reads the device locale and chooses the row.
    void Init();
    /// Reads "loca/lang_ids"; a missing or malformed file leaves an empty table (logged).
    void LoadCfg();
    void GetDeviceLocaleData();
    /// The chosen row's string-table file ("" when no row matched); initialises first if needed.
    std::string GetLocalizationFileName();
    std::string GetDeviceLanguageCode() const;
    std::string GetDeviceRegionCode() const;
    std::string GetDeviceScriptCode() const;
    bool TOSisActive() const;

private:
    bool checkInited() const;

    bool mInited = false;
    std::string mCurLocalizationFileName;
    LangIds mLangIDs;
    std::optional<LangData> mCurLangData;
    DeviceLocaleData mDeviceLocaleData;
};

}  // namespace vellmoor::content
