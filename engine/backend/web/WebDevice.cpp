/*
 * Answers the engine's questions about the device from the browser and from a file in the data
 * folder. The locale and the device id are worked out once, in the constructor, and then returned
 * from members, while the screen stays at its default until SetScreen is called. Version, locale
 * parsing and the address rules are delegated to DesktopDevice, so both platforms share them.
 */
#include "engine/backend/web/WebDevice.h"

#include "engine/device/DesktopDevice.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FolderResources.h"
#include "engine/log/Log.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iomanip>
#include <random>
#include <sstream>

namespace engine {
namespace {

std::string browserLanguage() {
    // The script allocates the string on the module's heap and returns its address as an integer;
    // it is copied and then freed here.
    char* tag = reinterpret_cast<char*>(EM_ASM_INT({ return stringToNewUTF8(navigator.language || 'en'); }));
    std::string out = tag != nullptr ? tag : "en";
    std::free(tag);
    return out;
}

std::string loadOrCreateDeviceId(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / DesktopDevice::DEVICE_ID_FILE;
    std::string error;
    if (auto bytes = FolderResources::ReadFile(file, error)) {
        std::string id(bytes->begin(), bytes->end());
        // Only 32 lower-case hexadecimal digits are accepted; a missing, cut or edited file leads
        // to a new id.
        if (id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); })) {
            return id;
        }
    }
    std::random_device random;  // the browser's crypto.getRandomValues
    std::ostringstream id;
    // Four 32-bit numbers of 8 digits each make 32. The zero fill matters: 0x1f must become
    // "0000001f", or the id would be too short to be accepted at the next start. The width is set
    // again for each number because a stream resets it after use.
    for (int i = 0; i < 4; ++i) id << std::hex << std::setfill('0') << std::setw(8) << random();
    // The id is returned even if it could not be written; it then holds for this run only.
    if (!AtomicFile::Write(file, id.str(), error)) Log::Error("[Device] Cannot keep the device id: {}", error);
    return id.str();
}

}  // namespace

WebDevice::WebDevice(std::filesystem::path dataFolder, std::string appIdentifier, std::vector<std::string> allowedUrlHosts)
    : mDataFolder(std::move(dataFolder)),
      mAppIdentifier(std::move(appIdentifier)),
      mAllowedUrlHosts(std::move(allowedUrlHosts)),
      mLocale(ParseLanguageTag(browserLanguage())),
      mDeviceId(loadOrCreateDeviceId(mDataFolder)) {}

// "sr-Latn-RS" is split into three parts, "Latn" is taken out, "sr_RS" goes to the desktop's
// parser and the script is added to its result. "en" is passed on alone, and an empty tag becomes
// "C".
DeviceLocale WebDevice::ParseLanguageTag(const std::string& tag) {
    // The desktop's parser reads POSIX names; a tag's script sits between language and region.
    std::vector<std::string> parts;
    std::stringstream in(tag);
    for (std::string part; std::getline(in, part, '-');) parts.push_back(part);
    std::string script;
    if (parts.size() > 1 && parts[1].size() == 4) {
        script = parts[1];
        parts.erase(parts.begin() + 1);
    }
    DeviceLocale locale = DesktopDevice::ParseLocale(parts.empty() ? "C" : parts.size() == 1 ? parts[0] : parts[0] + "_" + parts[1]);
    if (!script.empty()) {
        // Tags may come in any case, so "LATN" and "latn" both become "Latn".
        script[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(script[0])));
        for (std::size_t i = 1; i < script.size(); ++i) script[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(script[i])));
        locale.Script = script;
    }
    return locale;
}

void WebDevice::Vibrate(int milliseconds) {
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
    Log::Info("[Device] Vibrate {} ms", milliseconds);
}

std::string WebDevice::AppVersion() const { return DesktopDevice::VersionOfBuild(); }

bool WebDevice::OpenUrl(const std::string& url) {
    // An empty refusal means that the address may be opened.
    if (const std::string refusal = DesktopDevice::RefusalOf(url, mAllowedUrlHosts); !refusal.empty()) {
        Log::Warning("[Device] Refused to open {}: {}", url.substr(0, 200), refusal);
        return false;
    }
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
    Log::Info("[Device] Opened {}", url);
    return true;
}

}  // namespace engine
