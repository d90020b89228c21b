// One HTTP request through the browser's fetch (emscripten's Fetch API), answered on the main
// thread: the status (0 when no answer came: network failure, refused address, time-out), the
// body, and the browser's error text. The page runs one thread, so nothing here waits.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class WebFetch final {
public:
    struct Answer final {
        int Status = 0;
        std::vector<std::uint8_t> Body;
        std::string Error;
    };
    struct Request final {
        std::string Method = "GET";
        std::string Url;
        /// Header names and values, in pairs.
        std::vector<std::string> Headers;
        std::string Body;
        unsigned TimeoutMs = 0;
    };

    /// Starts the request; done is called once with the answer.
    static void Send(const Request& request, std::function<void(Answer)> done);
    /// A GET answered before returning (a synchronous XMLHttpRequest): for the harness, whose
    /// frames run within one call from the page and so never see an answer arrive between them.
    static Answer GetNow(const std::string& url);
};

}  // namespace engine
