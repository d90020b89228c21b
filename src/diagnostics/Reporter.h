// The on-device log viewer's stand-in: it receives every engine log message from the moment it
// starts and hands each one to its message handlers. Its size and user-data text are the
// viewer's display settings, set by whoever configures it before it starts.
//
// Messages may be logged on any thread, so handlers are called on the logging thread and must
// only queue what they receive.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vellmoor::diagnostics {

class Reporter final : public engine::Component {
public:
    using MessageHandler = std::function<void(std::string_view message)>;

    /// Side of the viewer's square button, in pixels.
    float Size = 32.0f;
    std::string UserData;

    void AddMessageHandler(MessageHandler handler);

    void Start() override;
    void OnDestroy() override;

private:
    void receive(std::string_view message);

    std::mutex mMutex;
    std::vector<MessageHandler> mHandlers;  // guarded by mMutex
    int mListenerId = 0;
};

}  // namespace vellmoor::diagnostics
