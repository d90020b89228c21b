// What the rewarded and the interstitial ad objects share: one network placement kept
// preloaded, a reload one second after every show, failed loads retried after 2, 4, 8, 16, 32
// and then 64 seconds (the count resets on the first success), and one show at a time turned
// into one result for the caller.
//
// A show ends when the network closes the advert. It also ends when the advert fails to show
// or to play: networks do not always send a close after such a failure, and the caller would
// otherwise wait for ever. A failed show answers NotReady (unless the viewer had already earned
// a result) with the failure in the message; a close that follows it is ignored.
//
// Listener callbacks that arrive while no show runs are only logged; a second ShowAd while one
// runs answers NotReady at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/task/Task.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdFormat.h"
#include "src/ads/IAnythinkAd.h"

#include <string>

namespace vellmoor::sdk {
class IAdNetwork;
}

namespace vellmoor::ads {

class AnythinkFullScreenAd : public engine::Component, public IAnythinkAd {
public:
    std::string ErrorCode() const override { return mErrorCode; }
    void Init() override;
    bool AdIsReady() override;
    void ShowAd(IAdsProvider::CompleteShowCallback completeShowCallback) override;
    /// Banners are not shown through these objects.
    void ShowBanner() override {}
    void HideBanner() override {}
    void OnDestroy() override;

    /// The network placement this object serves (a build setting).
    const std::string& PlacementId() const { return mPlacementId; }

protected:
    /// className names the object in log lines; settingKey is the build setting of its
    /// placement id, which the log shows in place of the id itself.
    AnythinkFullScreenAd(sdk::AdFormat format, std::string className, std::string settingKey);

    /// Sets this object as the network's listener of its format, or clears it.
    virtual void setListener(sdk::IAdNetwork& network, bool attach) = 0;
    /// The init and load log lines.
    virtual std::string initLine() const = 0;
    virtual std::string loadLine(double delaySeconds) const = 0;
    /// The result of a show closed by the network.
    virtual AdShowResTypes closedResult() const = 0;

    sdk::IAdNetwork* network() const;
    /// Starts loading after delaySeconds (a running load wait is replaced).
    void load(double delaySeconds);
    void loadSucceeded();
    void loadFailed(const sdk::AdError& error);
    /// The network closed the advert of the running show.
    void closed();
    /// The running show could not show or play its advert.
    void showFailed(const sdk::AdError& error);
    bool showRunning() const { return mShowing && !mShowed; }
    void log(const std::string& callbackAndText) const;

    const std::string mClassName;
    const std::string mSettingKey;
    bool mLoaded = false;
    bool mShowed = false;
    AdShowResTypes mShowRes = AdShowResTypes::NotReady;
    int mRetryAttempt = 0;
    std::string mErrorCode;

private:
    engine::Task loadTask(double delaySeconds);
    engine::Task showTask(IAdsProvider::CompleteShowCallback completeShowCallback);

    const sdk::AdFormat mFormat;
    std::string mPlacementId;
    bool mShowing = false;
    std::string mShowError;
};

}  // namespace vellmoor::ads
