// UrlParts in the browser, read by the browser's own URL parser (the one its requests and its
// address bar use). It belongs to the engine library of the browser build, in place of the
// libcurl form (engine/CMakeLists.txt).
#include "engine/net/UrlParts.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {
namespace {

// "scheme host", lower case, or "" for text that is not an absolute URL with a host.
EM_JS(char*, parseUrl, (const char* text), {
    try {
        const url = new URL(UTF8ToString(text));
        if (!url.hostname) return 0;
        return stringToNewUTF8(url.protocol.slice(0, -1).toLowerCase() + ' ' + url.hostname.toLowerCase());
    } catch (e) {
        return 0;
    }
});

}  // namespace

std::optional<UrlParts> UrlParts::Parse(const std::string& url) {
    char* parsed = parseUrl(url.c_str());
    if (parsed == nullptr) return std::nullopt;
    const std::string text(parsed);
    std::free(parsed);
    const auto space = text.find(' ');
    if (space == std::string::npos) return std::nullopt;
    return UrlParts{text.substr(0, space), text.substr(space + 1)};
}

}  // namespace engine
