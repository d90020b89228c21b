/*
 * Provides the desktop side of the device services: locale, data folder, a lasting device id,
 * logged vibration and opening web addresses. The constructor settles the locale and folder first,
 * then creates the folder, since the device id is read from or written to a file in it. OpenUrl
 * checks an address against the allowed hosts before it starts an external program, and keeps the
 * process id so that reapOpeners can collect the child later.
 */
#include "engine/device/DesktopDevice.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/FolderResources.h"
#include "engine/log/Log.h"
#include "engine/net/UrlParts.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <random>

extern char** environ;

namespace engine {
namespace {

// The lambda takes unsigned char because isalpha is undefined for negative values other than EOF,
// which a plain char can hold.
bool allLetters(std::string_view text, std::size_t minLength, std::size_t maxLength) {
    return text.size() >= minLength && text.size() <= maxLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string withCase(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                                    : std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Accepts exactly the form loadOrCreateDeviceId writes: 32 lowercase hex digits, once line ends
// are stripped.
bool isDeviceId(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

DesktopDevice::DesktopDevice(DesktopDeviceOptions options)
    : mOptions(std::move(options)),
      mLocale(LocaleFromEnvironment()),
      mDataFolder(ResolveDataFolder(mOptions.DataFolder, mOptions.DataFolderName)) {
    std::error_code ec;
    std::filesystem::create_directories(mDataFolder, ec);
    // A failure is logged, not thrown; the device then still gets an id, though it may not be
    // kept.
    if (ec) Log::Error("[Device] Cannot create the data folder {}: {}", mDataFolder.string(), ec.message());
    mDeviceId = loadOrCreateDeviceId();
}

DesktopDevice::~DesktopDevice() { reapOpeners(); }

std::string DesktopDevice::VersionOfBuild() { return VELLMOOR_VERSION; }

DeviceLocale DesktopDevice::ParseLocale(std::string_view name) {
    const DeviceLocale english{"en", "", ""};
    // language[_territory][.codeset][@modifier]
    std::string_view modifier;
    // Cut from the back: "sr_RS.UTF-8@latin" gives up "latin", then "UTF-8", then splits into "sr"
    // and "RS", for a result of sr, RS, Latn.
    if (const auto at = name.find('@'); at != std::string_view::npos) {
        modifier = name.substr(at + 1);
        name = name.substr(0, at);
    }
    if (const auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    std::string_view language = name;
    std::string_view region;
    if (const auto underscore = name.find('_'); underscore != std::string_view::npos) {
        language = name.substr(0, underscore);
        region = name.substr(underscore + 1);
    }
    // "C" and "POSIX" fail the length check and so become English. A missing region is accepted
    // and stays empty.
    if (!allLetters(language, 2, 3) || (!region.empty() && !allLetters(region, 2, 2))) return english;
    DeviceLocale locale{withCase(language, false), withCase(region, true), ""};
    if (modifier == "latin") locale.Script = "Latn";
    if (modifier == "cyrillic") locale.Script = "Cyrl";
    return locale;
}

DeviceLocale DesktopDevice::LocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = environment(variable);
        // The first variable that is set decides, even if its value only parses to the English
        // fallback.
        if (!value.empty()) return ParseLocale(value);
    }
    return ParseLocale("C");
}

std::filesystem::path DesktopDevice::ResolveDataFolder(const std::filesystem::path& explicitFolder,
                                                       const std::string& name) {
    // Used as it stands, without the name appended, unlike the folders below.
    if (!explicitFolder.empty()) return explicitFolder;
    const std::filesystem::path xdg = environment("XDG_DATA_HOME");
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (xdg.is_absolute()) return xdg / name;
    std::filesystem::path home = environment("HOME");
    if (home.empty()) {
        if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
            home = entry->pw_dir;
        }
    }
    return home / ".local" / "share" / name;
}

std::string DesktopDevice::loadOrCreateDeviceId() const {
    const auto file = mDataFolder / DEVICE_ID_FILE;
    std::string error;
    if (auto bytes = FolderResources::ReadFile(file, error)) {
        std::string text(bytes->begin(), bytes->end());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (isDeviceId(text)) return text;
        Log::Warning("[Device] {} holds no device id; making a new one", file.string());
    }
    std::random_device entropy;
    std::string id;
    // Four draws of eight zero-padded digits make the 32 that isDeviceId expects; a draw of 255
    // gives "000000ff".
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<std::uint32_t>(entropy()));
    if (!AtomicFile::Write(file, id + "\n", error)) {
        // The id still serves this run, but with no file to read the next run makes another.
        Log::Error("[Device] Cannot keep the device id: {}", error);
    }
    return id;
}

void DesktopDevice::Vibrate(int milliseconds) { Log::Info("[Device] Vibrate {} ms", milliseconds); }

std::string DesktopDevice::RefusalOf(const std::string& url, const std::vector<std::string>& allowedHosts) {
    const auto parts = UrlParts::Parse(url);
    if (!parts) return "not a URL";
    if (parts->Scheme != "https") return "not an https address";
    const bool allowed = std::any_of(allowedHosts.begin(), allowedHosts.end(),
                                     [&](const std::string& host) { return withCase(host, false) == parts->Host; });
    return allowed ? std::string() : "host " + parts->Host + " is not allowed";
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    reapOpeners();
    if (const std::string refusal = RefusalOf(url, allowedUrlHosts()); !refusal.empty()) {
        Log::Warning("[Device] Refused to open {}: {}", url.substr(0, 200), refusal);
        return false;
    }
    // Copies, because argv needs writable strings. The program is started without a shell, so the
    // address reaches it as one argument whatever characters it holds.
    std::string program = mOptions.UrlOpener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, hence rc and not errno. Success means only
    // that the program was started, not that it showed the page.
    if (rc != 0) {
        Log::Error("[Device] Cannot start {}: {}", program, std::strerror(rc));
        return false;
    }
    mOpeners.push_back(pid);
    Log::Info("[Device] Opened {}", url);
    return true;
}

const std::vector<std::string>& DesktopDevice::allowedUrlHosts() {
    // The callback is asked once, at the first OpenUrl, and its answer kept. Without a callback
    // the list is empty and every address is refused.
    if (!mAllowedUrlHosts) {
        mAllowedUrlHosts = mOptions.AllowedUrlHosts ? mOptions.AllowedUrlHosts() : std::vector<std::string>{};
    }
    return *mAllowedUrlHosts;
}

void DesktopDevice::reapOpeners() {
    // With WNOHANG the call does not block and returns 0 for a child still running, which stays
    // listed. An exited child is collected here, so it does not linger as a zombie; an error drops
    // the entry too.
    std::erase_if(mOpeners, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
