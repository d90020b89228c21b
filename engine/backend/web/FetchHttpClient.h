// The connectivity probe's HEAD requests in the browser, sent with fetch. Only http and https
// addresses are asked; anything else is refused as a network error without a request. The
// browser decides on TLS, redirects and the cache; an answer is a status, none is a network
// error.
#pragma once

#include "engine/net/Http.h"

namespace engine {

class FetchHttpClient final : public IHttpClient {
public:
    /// Time limit of one request.
    static constexpr unsigned TIMEOUT_MS = 10'000;

    std::shared_ptr<HttpRequest> Head(const std::string& url) override;
};

}  // namespace engine
