// The catalogue of game events and its dispatcher.
//
// Gameplay, screens, ads and the shop call the class-level SendEvent__<event> operations; each
// builds the event's parameters by the catalogue's rules, the manager attaches the common
// parameters (the player's state at that moment) and queues the event. Once per frame, from the
// manager's Update, the queue is handed to every sink in registration order and each event is
// written to the log. The manager becomes initialised one frame after it is created; events
// queued before that, or before SetupDI, wait in the queue. An event sent while no manager
// exists is dropped.
//
// Dispatch runs in Update rather than a World frame hook because the manager is a scene object
// with its own lifecycle: it must not dispatch before its one-frame start-up, and it stops with
// its object.
//
// Threads: the queue may be filled from any thread. Common parameters read game state that
// belongs to the main thread, so an event queued from another thread carries the common
// parameters as they stood at the start of the current frame (refreshed every frame once any
// other thread has queued an event); the main thread always reads them fresh.
//
// Parameters typed by another subsystem's enumeration (ad type, placement, show result, level
// mode) are passed as that value's name; the manager lower-cases every text value anyway.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/device/Device.h"
#include "engine/task/Task.h"
#include "src/analytics/ConcurrentQueue.h"
#include "src/analytics/EventData.h"
#include "src/analytics/IGameEventsAnalytics.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vellmoor::analytics {

class GameEventsAnalyticsManager final : public engine::Component {
public:
    enum class VideoAdsAvailableResultTypes : std::int32_t {
        success = 0, not_available = 1, no_internet = 2, min_interval_interstitital = 3, min_interval_rewarded = 4,
        game_design = 5
    };
    enum class VideoAdsStartedResult : std::int32_t { start = 0, cancel = 1 };
    enum class RateUsAnswer : std::int32_t { no = 0, stars = 1 };
    enum class LevelFinishResultTypes : std::int32_t { win = 0, lose = 1, restart = 2 };
    enum class LevelFinishReasonTypes : std::int32_t { win = 0, time_up = 1, bomb = 2, restart = 3 };
    enum class LevelFinishVideAdsLevelSaveTypes : std::int32_t { none = 0, time_up = 1, bomb = 2, time_up_and_bomb = 3 };
    enum class TutorialStepTypes : std::int32_t { tap_to_object = 0, tap_to_get_help = 1, object_silhouette = 2, object_bomb = 3 };
    enum class LifeLoseStatusTypes : std::int32_t { show = 0, close = 1, replay = 2 };
    enum class PopupShowTypes : std::int32_t { settings = 0, faq = 1, gdpr = 2, watch_ad_to_end = 3, lives = 4, hints = 5 };
    enum class PopupShowStatus : std::int32_t { show = 0, close = 1, accept = 2 };
    enum class LevelLosePopupReasonTypes : std::int32_t { time_up = 0, bomb = 1 };
    enum class OfferShowPopupTypes : std::int32_t {
        add_time = 0, no_bomb = 1, add_life = 2, hint = 3, victory_x3 = 4, get_life = 5
    };
    enum class LevelStates : std::int32_t { pause = 0, resume = 1 };
    enum class SettingsTypes : std::int32_t { sounds = 0, music = 1, vibro = 2 };
    enum class SettingsStatus : std::int32_t { on = 0, off = 1 };
    enum class ActivityStatus : std::int32_t { active = 0, idle = 1 };
    enum class ABGroupActionTypes : std::int32_t { Add = 0, Remove = 1 };

    static std::string_view ToString(VideoAdsAvailableResultTypes v);
    static std::string_view ToString(VideoAdsStartedResult v);
    static std::string_view ToString(RateUsAnswer v);
    static std::string_view ToString(LevelFinishResultTypes v);
    static std::string_view ToString(LevelFinishReasonTypes v);
    static std::string_view ToString(LevelFinishVideAdsLevelSaveTypes v);
    static std::string_view ToString(TutorialStepTypes v);
    static std::string_view ToString(LifeLoseStatusTypes v);
    static std::string_view ToString(PopupShowTypes v);
    static std::string_view ToString(PopupShowStatus v);
    static std::string_view ToString(LevelLosePopupReasonTypes v);
    static std::string_view ToString(OfferShowPopupTypes v);
    static std::string_view ToString(LevelStates v);
    static std::string_view ToString(SettingsTypes v);
    static std::string_view ToString(SettingsStatus v);
    static std::string_view ToString(ActivityStatus v);
    static std::string_view ToString(ABGroupActionTypes v);

    /// One entry of a level's most-missed items: the item name and its wrong-tap counter.
    struct WrongImageTap final {
        std::string ItemName;
        int Count = 0;
    };

    /// The live manager, or nullptr. Safe to call from any thread.
    static GameEventsAnalyticsManager* Instance();

    /// Stores the sinks (in dispatch order); if no manager is registered yet, this one becomes
    /// the instance. Main thread only.
    void SetupDI(std::vector<IGameEventsAnalytics*> analyticsElems);
    /// Attaches the common parameters and queues the event. Any thread.
    void AddEvent(EventData ev);
    /// Whether the one-frame start-up is over.
    bool IsInited() const { return mInited; }
    /// Events waiting for dispatch.
    std::size_t QueuedCount() const { return mQueue.Size(); }

    /// Fired on the main thread after each event was handed to every sink (snapshots, tests).
    engine::Event<const EventData&> OnEventDispatchedEvent;

    /// The session event's frame-rate bucket for an average of fps frames per second.
    static std::string_view FpsBucketLabel(int fps);
    /// The device language sent with game_started: language, then "_" script, then "_" region,
    /// each only when present.
    static std::string DeviceLanguage(const engine::DeviceLocale& locale);

    // --- the catalogue -------------------------------------------------------------------
    static void SendEvent__ad_impression_show_mopub(std::string_view mopubJson);
    static void SendEvent__video_ads_available(std::string_view adType, std::string_view placement, int level,
                                               VideoAdsAvailableResultTypes result, bool connection);
    static void SendEvent__video_ads_started(std::string_view adType, std::string_view placement, int level,
                                             VideoAdsStartedResult result, bool connection);
    /// coinsEarned < 0 leaves "coins_earned" out.
    static void SendEvent__video_ads_watch(std::string_view adType, std::string_view placement, int level,
                                           std::string_view result, bool connection, int coinsEarned = -1);
    static void SendEvent__ad_interstitial_start();
    static void SendEvent__ad_interstitial_show();
    /// Sent only for the reasons no_internet and not_available (as "no_fill").
    static void SendEvent__ad_interstitial_fail(VideoAdsAvailableResultTypes reason, std::string_view errorCode = {});
    static void SendEvent__ad_rewarded_start(std::string_view placement);
    static void SendEvent__ad_rewarded_show(std::string_view placement);
    static void SendEvent__ad_rewarded_fail(std::string_view placement, VideoAdsAvailableResultTypes reason,
                                            std::string_view errorCode = {});
    static void SendEvent__inapp_purchase_started(std::string_view productId, std::string_view currency, float price,
                                                  std::string_view screenName, int quantity);
    static void SendEvent__inapp_purchase_failed(std::string_view productId, std::string_view currency, float price,
                                                 std::string_view screenName, int quantity,
                                                 std::string_view failReason);
    static void SendEvent__inapp_purchase_cancelled(std::string_view productId, std::string_view currency,
                                                    float price, std::string_view screenName, int quantity);
    static void SendEvent__inapp_purchase_completed(std::string_view productId, std::string_view currency,
                                                    float price, std::string_view receiptNumber,
                                                    std::string_view screenName, int quantity);
    static void SendEvent__rate_us_popup_show(int level);
    /// stars > 0 is sent as its decimal text, otherwise as empty text.
    static void SendEvent__rate_us(int level, RateUsAnswer answer, int stars, bool isNativePopup);
    static void SendEvent__level_start(int level, std::string_view scene, int layout, std::string_view mode, int time);
    static void SendEvent__level_finish(int level, LevelFinishResultTypes result, int time, int progress,
                                        int hintsFind, int wrongImageRate, std::string_view scene,
                                        std::string_view mode, int layout, LevelFinishReasonTypes reason,
                                        LevelFinishVideAdsLevelSaveTypes videoAdsLevelSave,
                                        const std::vector<WrongImageTap>& topWrongImageTap, int scores,
                                        int coinsEarned);
    static void SendEvent__game_start_level();
    static void SendEvent__game_complete_level();
    static void SendEvent__game_complete_step(std::string_view stepName, int stepNumber);
    static void SendEvent__game_fail_level();
    static void SendEvent__tutorial_complete_step(TutorialStepTypes tutorialName, int level);
    static void SendEvent__game_entered_pushchecker(std::string_view clickedPushId, int showedPushesCount,
                                                    std::string_view onesignalClickedPushId = {});
    static void SendEvent__life_lose_popup(int level, LifeLoseStatusTypes status);
    static void SendEvent__level_lose_popup(int level, LevelLosePopupReasonTypes reason);
    static void SendEvent__shop_buy(std::string_view type, int quantity, int coinsPrice);
    static void SendEvent__chest_reward();
    static void SendEvent__game_started(const engine::DeviceLocale& deviceLocale, std::string_view selectedLang);
    static void SendEvent__popup_show(PopupShowTypes type, PopupShowStatus status);
    static void SendEvent__offer_show_popup(OfferShowPopupTypes popupName);
    static void SendEvent__shop_open();
    static void SendEvent__shop_close();
    static void SendEvent__game_increase_currency(std::string_view itemName, int coinsPlus);
    static void SendEvent__game_decrease_currency(std::string_view itemName, int coinsMinus);
    static void SendEvent__level_state(LevelStates status);
    static void SendEvent__settings(SettingsTypes type, SettingsStatus status);
    static void SendEvent__activity(ActivityStatus status);
    /// sessionFps is the session's average frame rate; it is sent as its bucket label.
    static void SendEvent__session(int sessionFps, int levelsCompleted);
    static void SendEvent__bi_install(std::string_view appsflyerDeviceId);
    static void SendEvent__ab_group_main(ABGroupActionTypes action, std::string_view abGroupMainName);
    static void SendEvent_app_revenue(std::string_view currency, Decimal price);
    /// cohortMain is sent only when not empty.
    static void SendEvent_user_props_debug(int currentLevel, int adsViewsCount, int hintCount, double screenRatio,
                                           bool musicOn, bool soundsOn, int currentLives, std::string_view version,
                                           std::string_view cohortMain);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void send(GameEventsNames name, EventParams params);
    engine::Task initTask();
    /// The common parameters as of now (main thread).
    EventParams readCommonParams() const;
    void refreshCommonSnapshot();
    void dispatch();

    std::vector<IGameEventsAnalytics*> mSinks;
    bool mSetUp = false;
    bool mInited = false;
    ConcurrentQueue<EventData> mQueue;
    std::thread::id mMainThread;
    std::atomic<bool> mOffThreadProducers{false};
    mutable std::mutex mCommonMutex;
    EventParams mCommonSnapshot;  // guarded by mCommonMutex
};

}  // namespace vellmoor::analytics
