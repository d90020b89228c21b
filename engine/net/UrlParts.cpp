/*
 * Splits a URL with libcurl's parser and returns its scheme and host in lower case, so callers can
 * compare them with plain literals.
 */
#include "engine/net/UrlParts.h"

#include "engine/net/CurlLibrary.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<UrlParts> UrlParts::Parse(const std::string& url) {
    const CurlLibrary* curl = CurlLibrary::Get();
    if (curl == nullptr) return std::nullopt;
    CURLU* handle = curl->Url();
    if (handle == nullptr) return std::nullopt;
    std::optional<UrlParts> parts;
    char* scheme = nullptr;
    char* host = nullptr;
    // With no flags set, text without a scheme is rejected rather than given a guessed one.
    if (curl->UrlSet(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl->UrlGet(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl->UrlGet(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK && host[0] != '\0') {
        // Copies both strings, which is why curl's own can be freed below.
        parts = UrlParts{scheme, host};
        for (std::string* text : {&parts->Scheme, &parts->Host}) {
            std::transform(text->begin(), text->end(), text->begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        }
    }
    curl->Free(scheme);
    curl->Free(host);
    curl->UrlCleanup(handle);
    return parts;
}

}  // namespace engine
