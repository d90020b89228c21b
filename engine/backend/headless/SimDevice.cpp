/*
 * Turns device requests into log lines and fixed answers; OpenUrl's result depends on the address
 * text alone.
 */
#include "engine/backend/headless/SimDevice.h"

#include "engine/log/Log.h"

namespace engine {

void SimDevice::Vibrate(int milliseconds) { Log::Info("[SimDevice] vibrate {} ms", milliseconds); }

std::string SimDevice::AppVersion() const { return "0.1.0"; }

bool SimDevice::OpenUrl(const std::string& url) {
    // The prefix match is case-sensitive, and an empty address fails it too.
    if (!url.starts_with("https://")) {
        Log::Warning("[SimDevice] refused to open '{}': not an https address", url);
        return false;
    }
    Log::Info("[SimDevice] open url {}", url);
    return true;
}

}  // namespace engine
