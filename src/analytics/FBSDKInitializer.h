// Starts the app-events service and tells its callers whether it started.
//
// InitFBSDK: while a start is in progress the callback joins the pending list; when the service
// is not initialised the callback joins the list and a start begins on the global task host;
// otherwise the callback gets true at once. The start waits one frame, initialises the service
// and waits for its completion callback, then activates the app (on success) and calls every
// pending callback once with the result. While the service covers the game with its own
// dialog the game's time scale is 0, and 1 again when it shows the game.
//
// The scene object calls InitFBSDK without a callback when it is created.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <functional>

namespace vellmoor::analytics {

class FBSDKInitializer final : public engine::Component {
public:
    using Callback = std::function<void(bool success)>;

    static void InitFBSDK(Callback callback);
    static bool IsStartInProgress();

    void Awake() override;

private:
    static engine::Task startTask();
};

}  // namespace vellmoor::analytics
