// The scheme and host of an absolute URL, read by libcurl's URL parser, so that what is checked
// is what a request or the browser will use ("https://ok.example@evil.example/" has the host
// evil.example).
#pragma once

#include <optional>
#include <string>

namespace engine {

struct UrlParts final {
    std::string Scheme;  // lower case
    std::string Host;    // lower case; IPv6 addresses in brackets

    /// Nothing for text that is not an absolute URL with a host.
    static std::optional<UrlParts> Parse(const std::string& url);
};

}  // namespace engine
