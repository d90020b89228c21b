/*
 * Turns a fetch into a request object that the caller holds and polls: Head returns it at once,
 * and the callback fills it in later if it still exists.
 */
#include "engine/backend/web/FetchHttpClient.h"

#include "engine/backend/web/WebFetch.h"

namespace engine {

std::shared_ptr<HttpRequest> FetchHttpClient::Head(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        // A refused request is already complete when the caller receives it.
        request->Complete({true, false, 0, "refused: not an http or https address"});
        return request;
    }
    // A weak reference: a request nobody polls any more is simply not completed.
    std::weak_ptr<HttpRequest> weak = request;
    WebFetch::Send({"HEAD", url, {}, {}, TIMEOUT_MS}, [weak](WebFetch::Answer answer) {
        auto pending = weak.lock();
        if (!pending) return;
        HttpResult result;
        result.Status = answer.Status;
        // Status 0 means that no answer came, 400 and above that the server reported an error; a
        // 204 sets neither flag.
        result.NetworkError = answer.Status == 0;
        result.HttpError = answer.Status >= 400;
        result.Error = answer.Error;
        pending->Complete(std::move(result));
    });
    return request;
}

}  // namespace engine
