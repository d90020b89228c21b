/*
 * Loads the locale table, reads the device's language, region and script codes, and matches the
 * two to pick one row. That row's file name is cached, and the first request for it runs the whole
 * sequence. The device-code and TOS getters do not start it; before then they log and return an
 * empty or false value.
 */
#include "src/content/LocaleIDsManager.h"

#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/log/Log.h"
#include "src/content/DeviceTools.h"
#include "src/content/LocalizationManager.h"

namespace vellmoor::content {

void LocaleIDsManager::Init() {
    LoadCfg();
    GetDeviceLocaleData();
    mCurLangData = mLangIDs.GetLangData(mDeviceLocaleData);
    // Set even when no row matches, so the match is not retried on later requests and the file
    // name stays empty.
    mInited = true;
    mCurLocalizationFileName = mCurLangData ? mCurLangData->LocalizationFile : std::string();
    if (!mCurLangData) engine::Log::Error("[LocaleIDsManager] no locale row matches and none is the default");
}

void LocaleIDsManager::LoadCfg() {
    mLangIDs = {};
    // ReadTextResource does no key lookup. A lookup here could re-enter Init without end, since
    // mInited is still false.
    auto text = LocalizationManager::ReadTextResource("loca/lang_ids");
    if (!text) return;
    if (auto table = LangIds::FromJson(*text)) mLangIDs = std::move(*table);
}

void LocaleIDsManager::GetDeviceLocaleData() {
    const DeviceLanguageData device = DeviceTools::GetAndroidDeviceLanguageData();
    mDeviceLocaleData.LangCode = device.LangCode;
    mDeviceLocaleData.RegionCode = device.RegionCode;
    mDeviceLocaleData.ScriptCode = device.ScriptCode;
}

std::string LocaleIDsManager::GetLocalizationFileName() {
    if (!mInited) Init();
    return mCurLocalizationFileName;
}

bool LocaleIDsManager::checkInited() const {
    if (!mInited) engine::Log::Error("[LocaleIDsManager] Not Initialized!!!");
    return mInited;
}

std::string LocaleIDsManager::GetDeviceLanguageCode() const {
    return checkInited() ? mDeviceLocaleData.LangCode : std::string();
}

std::string LocaleIDsManager::GetDeviceRegionCode() const {
    return checkInited() ? mDeviceLocaleData.RegionCode : std::string();
}

std::string LocaleIDsManager::GetDeviceScriptCode() const {
    return checkInited() ? mDeviceLocaleData.ScriptCode : std::string();
}

bool LocaleIDsManager::TOSisActive() const { return checkInited() && mCurLangData && mCurLangData->Tos == 1; }

}  // namespace vellmoor::content
