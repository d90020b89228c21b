// RecordWriter in the browser, where the page has one thread: each record is written to the
// file as it is queued, shown on the browser's console, and, with an endpoint, posted at once
// with fetch (keepalive, so a record queued as the page closes still leaves). The browser owns
// the request from then on: a record counts as delivered when fetch has taken it, and one the
// network refuses is logged on the console; the file keeps every record either way.
#include "sdk/analytics/RecordWriter.h"

#include "engine/log/Log.h"

#include <emscripten.h>


namespace vellmoor::sdk {
namespace {

EM_JS(int, post, (const char* endpoint, const char* apiKey, const char* body), {
    const url = UTF8ToString(endpoint);
    if (!url.startsWith('http:') && !url.startsWith('https:')) return 0;
    const headers = {'Content-Type': 'application/json'};
    const key = UTF8ToString(apiKey);
    if (key) headers['X-Api-Key'] = key;
    fetch(url, {method: 'POST', headers: headers, body: UTF8ToString(body), keepalive: true})
        .then((r) => { if (!r.ok) console.warn('[RecordWriter] delivery refused with HTTP ' + r.status); })
        .catch((e) => console.warn('[RecordWriter] delivery failed: ' + e));
    return 1;
});

EM_JS(void, show, (const char* file, const char* line), {
    console.info('[analytics] ' + UTF8ToString(file) + ': ' + UTF8ToString(line));
});

}  // namespace

RecordWriter::RecordWriter(std::filesystem::path file, Options options)
    : mFile(std::move(file)), mOptions(std::move(options)) {}

RecordWriter::~RecordWriter() = default;

void RecordWriter::Enqueue(std::string line) {
    writeToFile({line});
    show(mFile.filename().string().c_str(), line.c_str());
    if (!mOptions.Endpoint.empty() && deliver({line})) ++mDelivered;
}

bool RecordWriter::WaitIdle(std::chrono::milliseconds) { return true; }

std::uint64_t RecordWriter::DroppedCount() const { return mDropped; }

std::uint64_t RecordWriter::DeliveredCount() const { return mDelivered; }

bool RecordWriter::deliver(const std::vector<std::string>& batch) {
    std::string body = "[";
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (i > 0) body += ',';
        body += batch[i];
    }
    body += ']';
    // The API key goes into the request's header only.
    return post(mOptions.Endpoint.c_str(), mOptions.ApiKey.c_str(), body.c_str()) != 0;
}

}  // namespace vellmoor::sdk
