// One bundle request by URL, polled by the game once per frame from a task until IsDone; then
// either Error tells what went wrong (as the request reports it) or the bundle is there.
#pragma once

#include "engine/io/Bundle.h"

#include <memory>
#include <string>

namespace engine {

class BundleRequest final {
public:
    bool IsDone() const { return mDone; }
    /// What went wrong ("missing file: ...", "unknown scheme: ...", "unreadable bundle: ...",
    /// "malformed bundle: ...", "malformed URL: ..."); empty on success or while running.
    const std::string& Error() const { return mError; }
    /// The bundle once done without error, until taken.
    Bundle* GetBundle() const { return mBundle.get(); }
    std::unique_ptr<Bundle> TakeBundle() { return std::move(mBundle); }

    /// Ends the request with a bundle (called by the loader).
    void Succeed(std::unique_ptr<Bundle> bundle) {
        mBundle = std::move(bundle);
        mDone = true;
    }
    /// Ends the request with an error (called by the loader).
    void Fail(std::string error) {
        mError = std::move(error);
        mDone = true;
    }

private:
    bool mDone = false;
    std::string mError;
    std::unique_ptr<Bundle> mBundle;
};

}  // namespace engine
