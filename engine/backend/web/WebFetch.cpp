/*
 * Sends HTTP requests through the browser in two ways: GetNow blocks until the answer is there,
 * Send returns at once and calls back. For Send, a heap-allocated Pending travels with the request
 * as its user data and comes back in finished, which builds the answer and calls the caller's
 * function. Both ways report status 0 with an error text when no answer came.
 */
#include "engine/backend/web/WebFetch.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// Everything a request in flight needs, owned by the request itself between Send and finished.
struct Pending final {
    std::function<void(WebFetch::Answer)> Done;
    // emscripten keeps pointers to these until the request ends.
    std::string Body;
    std::vector<std::string> Headers;
    // These point into the strings of Headers, so Headers must not change once they are filled in.
    std::vector<const char*> HeaderPointers;
};

void finished(emscripten_fetch_t* fetch) {
    // Takes back the ownership that Send released, so the Pending is freed when this function
    // ends.
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    WebFetch::Answer answer;
    answer.Status = fetch->status;
    if (fetch->data != nullptr && fetch->numBytes > 0) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(fetch->data);
        // Copied, because closing the fetch below frees its data; the status text is likewise read
        // before that.
        answer.Body.assign(bytes, bytes + fetch->numBytes);
    }
    if (fetch->status == 0) {
        answer.Error = "no answer";
    } else if (fetch->status >= 400) {
        answer.Error = "HTTP " + std::to_string(fetch->status) + " " + fetch->statusText;
    }
    emscripten_fetch_close(fetch);
    // Called last, when the fetch is already closed and the answer owns its bytes, so the callback
    // may start another request.
    pending->Done(std::move(answer));
}

// The body as bytes: a synchronous request cannot ask for an ArrayBuffer, but a user-defined
// charset keeps each byte as one character. The answer is [status, size, bytes...] in one block.
EM_JS(std::uint8_t*, getNow, (const char* url), {
    const request = new XMLHttpRequest();
    request.open('GET', UTF8ToString(url), false);
    request.overrideMimeType('text/plain; charset=x-user-defined');
    try {
        request.send();
    } catch (e) {
        return 0;
    }
    const text = request.responseText || String();
    const block = _malloc(8 + text.length);
    HEAP32[block >> 2] = request.status;
    HEAP32[(block >> 2) + 1] = text.length;
    for (let i = 0; i < text.length; ++i) HEAPU8[block + 8 + i] = text.charCodeAt(i) & 0xff;
    return block;
});

}  // namespace

// Blocks the page until the request ends. For a 3-byte body with status 200 the block holds 8 + 3
// = 11 bytes: the numbers 200 and 3, then the body from offset 8.
WebFetch::Answer WebFetch::GetNow(const std::string& url) {
    Answer answer;
    std::uint8_t* block = getNow(url.c_str());
    if (block == nullptr) {
        answer.Error = "no answer";
        return answer;
    }
    std::int32_t header[2];
    std::memcpy(header, block, sizeof(header));
    answer.Status = header[0];
    answer.Body.assign(block + sizeof(header), block + sizeof(header) + header[1]);
    std::free(block);
    if (answer.Status == 0) answer.Error = "no answer";
    if (answer.Status >= 400) answer.Error = "HTTP " + std::to_string(answer.Status);
    return answer;
}

void WebFetch::Send(const Request& request, std::function<void(Answer)> done) {
    auto pending = std::make_unique<Pending>();
    pending->Done = std::move(done);
    pending->Body = request.Body;
    pending->Headers = request.Headers;
    // Taken from the Pending's own copies and not from the caller's request, which may be gone
    // before the fetch ends.
    for (const auto& header : pending->Headers) pending->HeaderPointers.push_back(header.c_str());
    // emscripten reads names and values in turn until it meets a null pointer, so Headers must
    // hold them in pairs.
    pending->HeaderPointers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    // Copies at most one character less than the field holds; the initialisation above zeroed the
    // rest, so the method stays terminated.
    std::strncpy(attr.requestMethod, request.Method.c_str(), sizeof(attr.requestMethod) - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = request.TimeoutMs;
    attr.requestHeaders = pending->Headers.empty() ? nullptr : pending->HeaderPointers.data();
    if (!pending->Body.empty()) {
        attr.requestData = pending->Body.data();
        attr.requestDataSize = pending->Body.size();
    }
    // One function serves both outcomes and tells them apart by the status.
    attr.onsuccess = finished;
    attr.onerror = finished;
    // From here the request owns the Pending, and finished must take it back.
    attr.userData = pending.release();
    emscripten_fetch(&attr, request.Url.c_str());
}

}  // namespace engine
