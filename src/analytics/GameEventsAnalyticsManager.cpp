/*
 * Builds the game's events, queues them from any thread and hands them to the analytics sinks from
 * Update. The SendEvent methods assemble an event's own parameters and pass them to send, which
 * finds the live manager; AddEvent then attaches the common parameters at the time of queuing.
 * Dispatch starts once both initTask and SetupDI have done their part, and events queued earlier
 * wait for it. Other threads get the common parameters from a snapshot under a mutex, so that they
 * do not read the game state themselves.
 */
#include "src/analytics/GameEventsAnalyticsManager.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/AsciiCase.h"
#include "src/state/GlobalGameData.h"
#include "src/state/ModeTypes.h"

#include <fmt/format.h>

#include <array>
#include <atomic>

namespace vellmoor::analytics {
namespace {

using M = GameEventsAnalyticsManager;

// The instance is reached from any thread, so it is an atomic rather than a World slot; it is
// cleared when the manager is destroyed, which every World teardown does.
std::atomic<M*> gInstance{nullptr};

// Looks a name up by the enumerator's numeric value, so each array below must keep the order of
// its enumeration. A value past the end gives an empty view, and so does a negative one, which the
// cast turns into a huge index. The views point at string literals, so they stay valid after the
// temporary array is gone.
template <class E, std::size_t N>
std::string_view nameOf(E value, const std::array<std::string_view, N>& names) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}

// Makes an owned copy, because the event waits in the queue after the caller's view may have
// expired.
std::string text(std::string_view v) { return std::string(v); }

EventParams adParams(std::string_view adType, std::string_view placement, int level, std::string_view result,
                     bool connection) {
    EventParams p;
    // Five parameters are set here; the sixth place is for the coins_earned that video_ads_watch
    // may add.
    p.Reserve(6);
    p.Set("ad_type", text(adType));
    p.Set("placement", text(placement));
    p.Set("level", level);
    p.Set("result", text(result));
    p.Set("connection", connection);
    return p;
}

EventParams purchaseParams(std::string_view productId, std::string_view currency, float price,
                           std::string_view screenName, int quantity) {
    return {{"product_id", text(productId)},
            {"currency", text(currency)},
            {"price", price},
            {"screen_name", text(screenName)},
            {"quantity", quantity}};
}

/// The wire text of an ad failure reason; empty for reasons that are not reported at all.
std::string_view failReason(M::VideoAdsAvailableResultTypes reason) {
    switch (reason) {
        case M::VideoAdsAvailableResultTypes::no_internet: return "no_internet";
        // The failure events say "no_fill" here, whereas video_ads_available reports the same
        // enumerator through ToString as "not_available".
        case M::VideoAdsAvailableResultTypes::not_available: return "no_fill";
        default: return {};
    }
}

// Level 7 gives "Level 7 Finished".
std::string showReason(int level) { return fmt::format("Level {0} Finished", level); }

}  // namespace

// --- enumeration names ---------------------------------------------------------------------
std::string_view M::ToString(VideoAdsAvailableResultTypes v) {
    // These texts are sent in events as they stand, so editing one changes the reported data.
    return nameOf(v, std::array<std::string_view, 6>{"success", "not_available", "no_internet",
                                                     "min_interval_interstitital", "min_interval_rewarded",
                                                     "game_design"});
}
std::string_view M::ToString(VideoAdsStartedResult v) { return nameOf(v, std::array<std::string_view, 2>{"start", "cancel"}); }
std::string_view M::ToString(RateUsAnswer v) { return nameOf(v, std::array<std::string_view, 2>{"no", "stars"}); }
std::string_view M::ToString(LevelFinishResultTypes v) {
    return nameOf(v, std::array<std::string_view, 3>{"win", "lose", "restart"});
}
std::string_view M::ToString(LevelFinishReasonTypes v) {
    return nameOf(v, std::array<std::string_view, 4>{"win", "time_up", "bomb", "restart"});
}
// SendEvent__level_finish does not use the first and last of these names: it leaves out none and
// writes "time_up/bomb" for the combined case.
std::string_view M::ToString(LevelFinishVideAdsLevelSaveTypes v) {
    return nameOf(v, std::array<std::string_view, 4>{"none", "time_up", "bomb", "time_up_and_bomb"});
}
std::string_view M::ToString(TutorialStepTypes v) {
    return nameOf(v, std::array<std::string_view, 4>{"tap_to_object", "tap_to_get_help", "object_silhouette", "object_bomb"});
}
std::string_view M::ToString(LifeLoseStatusTypes v) {
    return nameOf(v, std::array<std::string_view, 3>{"show", "close", "replay"});
}
std::string_view M::ToString(PopupShowTypes v) {
    return nameOf(v, std::array<std::string_view, 6>{"settings", "faq", "gdpr", "watch_ad_to_end", "lives", "hints"});
}
std::string_view M::ToString(PopupShowStatus v) { return nameOf(v, std::array<std::string_view, 3>{"show", "close", "accept"}); }
std::string_view M::ToString(LevelLosePopupReasonTypes v) { return nameOf(v, std::array<std::string_view, 2>{"time_up", "bomb"}); }
std::string_view M::ToString(OfferShowPopupTypes v) {
    return nameOf(v, std::array<std::string_view, 6>{"add_time", "no_bomb", "add_life", "hint", "victory_x3", "get_life"});
}
std::string_view M::ToString(LevelStates v) { return nameOf(v, std::array<std::string_view, 2>{"pause", "resume"}); }
std::string_view M::ToString(SettingsTypes v) { return nameOf(v, std::array<std::string_view, 3>{"sounds", "music", "vibro"}); }
std::string_view M::ToString(SettingsStatus v) { return nameOf(v, std::array<std::string_view, 2>{"on", "off"}); }
std::string_view M::ToString(ActivityStatus v) { return nameOf(v, std::array<std::string_view, 2>{"active", "idle"}); }
// The capitals do not reach the event, as SendEvent__ab_group_main lowercases them.
std::string_view M::ToString(ABGroupActionTypes v) { return nameOf(v, std::array<std::string_view, 2>{"Add", "Remove"}); }

// --- the manager ---------------------------------------------------------------------------
M* M::Instance() { return gInstance.load(std::memory_order_acquire); }

void M::Awake() {
    // The thread id and the first snapshot are set before the exchange below. A thread that finds
    // the manager through that exchange can then tell that it is not the main thread and has
    // common parameters to copy.
    mMainThread = std::this_thread::get_id();
    refreshCommonSnapshot();
    M* expected = nullptr;
    // Succeeds only while the slot is empty, so a second manager does not displace the first.
    gInstance.compare_exchange_strong(expected, this, std::memory_order_acq_rel);
    StartTask(initTask(), "Init");
}

void M::OnDestroy() {
    M* expected = this;
    // Clears the slot only if it holds this manager; destroying a second, unregistered one leaves
    // the first in place.
    gInstance.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

engine::Task M::initTask() {
    co_await engine::NextFrame{};
    // Until this is set, a frame after Awake at the earliest, dispatch leaves the queue untouched.
    mInited = true;
}

void M::SetupDI(std::vector<IGameEventsAnalytics*> analyticsElems) {
    // Replaces any earlier list. The manager keeps plain pointers and does not own the sinks, so
    // they must outlive its use of them.
    mSinks = std::move(analyticsElems);
    // Set even for an empty list: events are then still taken off the queue, logged and passed to
    // OnEventDispatchedEvent.
    mSetUp = true;
    M* expected = nullptr;
    // Claims the slot here as well, if it is still empty, so that events can be queued once the
    // sinks are known.
    gInstance.compare_exchange_strong(expected, this, std::memory_order_acq_rel);
}

void M::AddEvent(EventData ev) {
    if (std::this_thread::get_id() == mMainThread) {
        // Read when the event is queued, not when it is sent, so an event that waits several
        // frames still carries the coins, lives and time of its own moment.
        ev.SetAdditionalParams(readCommonParams());
    } else {
        // Tells Update to start refreshing the snapshot each frame. Relaxed order is enough
        // because the flag guards no data: the snapshot has its mutex, and seeing the flag late
        // only delays a refresh.
        mOffThreadProducers.store(true, std::memory_order_relaxed);
        std::lock_guard lock(mCommonMutex);
        // The copy holds what the last refresh read, the timestamp included, rather than values
        // read now.
        ev.SetAdditionalParams(mCommonSnapshot);
    }
    mQueue.Push(std::move(ev));
}

void M::Update() {
    // Only worth its cost once another thread has queued an event.
    if (mOffThreadProducers.load(std::memory_order_relaxed)) refreshCommonSnapshot();
    dispatch();
}

void M::refreshCommonSnapshot() {
    // The game state is read before the lock is taken, so other threads wait only for the move.
    EventParams common = readCommonParams();
    std::lock_guard lock(mCommonMutex);
    mCommonSnapshot = std::move(common);
}

void M::dispatch() {
    // Nothing is lost while either flag is unset, as the events stay in the queue for a later
    // frame.
    if (!mInited || !mSetUp || mQueue.Empty()) return;
    // Events queued by a sink or a handler while dispatching wait for the next frame.
    for (EventData& ev : mQueue.TakeAll()) {
        for (IGameEventsAnalytics* sink : mSinks) {
            // Null entries in the list are allowed and skipped. One event goes to all sinks, in
            // list order, before it is logged and before the next event is looked at.
            if (sink != nullptr) sink->SendEvent(ev.EventName, ev.Parameters, ev.AdditionalParams);
        }
        engine::Log::Info("[GameEventsAnalyticsManager::SendEvent] {}", ev.LogText());
        OnEventDispatchedEvent.Invoke(ev);
    }
}

// Reads the game state and the World's services directly, so it must run on the main thread;
// AddEvent takes the snapshot on any other.
EventParams M::readCommonParams() const {
    EventParams p;
    p.Reserve(6);
    engine::World& world = GetWorld();
    const double unixSeconds = world.Clock().UtcNow().ToUnixSeconds();
    // Whole milliseconds, with the rest cut off: 1700000000.25 seconds become 1700000000250.
    p.Set("event_timestamp", static_cast<std::int64_t>(unixSeconds * 1000.0));
    // Without a cohort group the key is left out, unlike level_number, level_id and lifes below,
    // which stay present with an empty text.
    if (const std::string& groups = state::GlobalGameData::AvailableCohortGroupString();
        !groups.empty()) {
        p.Set("ab_group_main", engine::ToLowerAscii(groups));
    }
    // A missing preferences service counts as not shown, which leaves level_number empty.
    const bool levelShown =
        world.HasService<engine::IPrefs>() && world.Service<engine::IPrefs>().GetInt("savedata_gameplay_showed") != 0;
    p.Set("level_number", levelShown ? std::to_string(state::GlobalGameData::ColdStartLevelNumber()) : std::string());
    const state::LevelDiffPtr row = state::GlobalGameData::LevelDifficulty();
    p.Set("level_id",
          row != nullptr ? std::string(state::ModeTypeName(row->GetMode())) : std::string());
    const int lives = state::GlobalGameData::LifeCount();
    // Sent as text so that a negative count can become an empty value; a count of 0 is still sent
    // as "0". Coins go out as a number.
    p.Set("lifes", lives >= 0 ? std::to_string(lives) : std::string());
    p.Set("coins", std::int32_t{state::GlobalGameData::CoinsCount()});
    return p;
}

void M::send(GameEventsNames name, EventParams params) {
    M* manager = Instance();
    // With no live manager the event is dropped, not kept for a later one.
    if (manager == nullptr) return;
    manager->AddEvent(EventData(name, std::move(params)));
}

// Tests the lower bounds from the top down, so the first match wins. The upper end belongs to its
// bucket: 60 gives "50 - 60 fps" and 61 gives "60 - 70 fps". Anything above 100 lands in the top
// bucket, and zero or a negative value in the lowest.
std::string_view M::FpsBucketLabel(int fps) {
    if (fps >= 91) return "90 - 100 fps";
    if (fps >= 81) return "80 - 90 fps";
    if (fps >= 71) return "70 - 80 fps";
    if (fps >= 61) return "60 - 70 fps";
    if (fps >= 51) return "50 - 60 fps";
    if (fps >= 41) return "40 - 50 fps";
    if (fps >= 31) return "30 - 40 fps";
    if (fps >= 21) return "20 - 30 fps";
    if (fps >= 11) return "10 - 20 fps";
    return "0 - 10 fps";
}

// Joins the parts that are present with underscores: "zh", "Hans" and "CN" give "zh_Hans_CN",
// while "en" and "US" without a script give "en_US".
std::string M::DeviceLanguage(const engine::DeviceLocale& locale) {
    std::string out = locale.Language;
    if (!locale.Script.empty()) out += "_" + locale.Script;
    if (!locale.Region.empty()) out += "_" + locale.Region;
    return out;
}

// --- the catalogue -------------------------------------------------------------------------
void M::SendEvent__ad_impression_show_mopub(std::string_view mopubJson) {
    send(GameEventsNames::ad_impression_show_mopub, {{"mopub_json", text(mopubJson)}});
}

void M::SendEvent__video_ads_available(std::string_view adType, std::string_view placement, int level,
                                       VideoAdsAvailableResultTypes result, bool connection) {
    send(GameEventsNames::video_ads_available, adParams(adType, placement, level, ToString(result), connection));
}

void M::SendEvent__video_ads_started(std::string_view adType, std::string_view placement, int level,
                                     VideoAdsStartedResult result, bool connection) {
    send(GameEventsNames::video_ads_started, adParams(adType, placement, level, ToString(result), connection));
}

void M::SendEvent__video_ads_watch(std::string_view adType, std::string_view placement, int level,
                                   std::string_view result, bool connection, int coinsEarned) {
    EventParams p = adParams(adType, placement, level, result, connection);
    // A negative amount leaves the key out; zero is a real amount and is sent.
    if (coinsEarned >= 0) p.Set("coins_earned", coinsEarned);
    send(GameEventsNames::video_ads_watch, std::move(p));
}

// An event with no parameters of its own still gets the common ones in AddEvent.
void M::SendEvent__ad_interstitial_start() { send(GameEventsNames::ad_interstitial_start, {}); }
void M::SendEvent__ad_interstitial_show() { send(GameEventsNames::ad_interstitial_show, {}); }

void M::SendEvent__ad_interstitial_fail(VideoAdsAvailableResultTypes reason, std::string_view errorCode) {
    const std::string_view wire = failReason(reason);
    // Reasons without a wire text, such as min_interval_rewarded or game_design, send no event at
    // all.
    if (wire.empty()) return;
    EventParams p{{"fail_reason", text(wire)}};
    // The key is present only when there is a code, so a missing error_code means that none was
    // given.
    if (!errorCode.empty()) p.Set("error_code", text(errorCode));
    send(GameEventsNames::ad_interstitial_fail, std::move(p));
}

void M::SendEvent__ad_rewarded_start(std::string_view placement) {
    send(GameEventsNames::ad_rewarded_start, {{"placement", text(placement)}});
}

void M::SendEvent__ad_rewarded_show(std::string_view placement) {
    send(GameEventsNames::ad_rewarded_show, {{"placement", text(placement)}});
}

void M::SendEvent__ad_rewarded_fail(std::string_view placement, VideoAdsAvailableResultTypes reason,
                                    std::string_view errorCode) {
    const std::string_view wire = failReason(reason);
    // The same filter as for interstitials: only no_internet and not_available are reported.
    if (wire.empty()) return;
    EventParams p{{"placement", text(placement)}, {"fail_reason", text(wire)}};
    if (!errorCode.empty()) p.Set("error_code", text(errorCode));
    send(GameEventsNames::ad_rewarded_fail, std::move(p));
}

void M::SendEvent__inapp_purchase_started(std::string_view productId, std::string_view currency, float price,
                                          std::string_view screenName, int quantity) {
    send(GameEventsNames::inapp_purchase_started, purchaseParams(productId, currency, price, screenName, quantity));
}

void M::SendEvent__inapp_purchase_failed(std::string_view productId, std::string_view currency, float price,
                                         std::string_view screenName, int quantity, std::string_view failReason) {
    EventParams p = purchaseParams(productId, currency, price, screenName, quantity);
    // The parameter hides the helper function failReason, so the caller's text is sent as given,
    // without mapping or filtering.
    p.Set("fail_reason", text(failReason));
    send(GameEventsNames::inapp_purchase_failed, std::move(p));
}

void M::SendEvent__inapp_purchase_cancelled(std::string_view productId, std::string_view currency, float price,
                                            std::string_view screenName, int quantity) {
    send(GameEventsNames::inapp_purchase_cancelled, purchaseParams(productId, currency, price, screenName, quantity));
}

void M::SendEvent__inapp_purchase_completed(std::string_view productId, std::string_view currency, float price,
                                            std::string_view receiptNumber, std::string_view screenName,
                                            int quantity) {
    // Spelled out in full because receipt_number stands between price and screen_name, an order
    // that purchaseParams does not give.
    send(GameEventsNames::inapp_purchase_completed, {{"product_id", text(productId)},
                                                     {"currency", text(currency)},
                                                     {"price", price},
                                                     {"receipt_number", text(receiptNumber)},
                                                     {"screen_name", text(screenName)},
                                                     {"quantity", quantity}});
}

void M::SendEvent__rate_us_popup_show(int level) {
    send(GameEventsNames::rate_us_popup_show, {{"show_reason", showReason(level)}});
}

void M::SendEvent__rate_us(int level, RateUsAnswer answer, int stars, bool isNativePopup) {
    // The key stars is always sent: 4 becomes "4", and zero or less becomes an empty text.
    send(GameEventsNames::rate_us, {{"show_reason", showReason(level)},
                                    {"answer", text(ToString(answer))},
                                    {"stars", stars > 0 ? std::to_string(stars) : std::string()},
                                    {"is_native_popup", isNativePopup}});
}

void M::SendEvent__level_start(int level, std::string_view scene, int layout, std::string_view mode, int time) {
    send(GameEventsNames::level_start,
         {{"level", level}, {"scene", text(scene)}, {"layout", layout}, {"mode", text(mode)}, {"time", time}});
}

void M::SendEvent__level_finish(int level, LevelFinishResultTypes result, int time, int progress, int hintsFind,
                                int wrongImageRate, std::string_view scene, std::string_view mode, int layout,
                                LevelFinishReasonTypes reason, LevelFinishVideAdsLevelSaveTypes videoAdsLevelSave,
                                const std::vector<WrongImageTap>& topWrongImageTap, int scores, int coinsEarned) {
    EventParams p;
    // The fixed part needs at most 13 places: ten for any result, two more for a win and one for
    // the save. Each listed tap adds two, so three taps reserve 20 and use up to 19.
    p.Reserve(14 + 2 * topWrongImageTap.size());
    p.Set("level", level);
    p.Set("result", text(ToString(result)));
    p.Set("time", time);
    p.Set("progress", progress);
    p.Set("hints_find", hintsFind);
    p.Set("wrong_image_rate", wrongImageRate);
    p.Set("scene", text(scene));
    p.Set("mode", text(mode));
    p.Set("layout", layout);
    p.Set("reason", text(ToString(reason)));
    // For a loss or a restart the scores and coinsEarned arguments are ignored and their keys left
    // out.
    if (result == LevelFinishResultTypes::win) {
        p.Set("scores", scores);
        p.Set("coins_earned", coinsEarned);
    }
    // Left out when no ad saved the level. The combined case has a text of its own,
    // "time_up/bomb", which differs from its ToString name.
    if (videoAdsLevelSave != LevelFinishVideAdsLevelSaveTypes::none) {
        p.Set("video_ads_level_save", videoAdsLevelSave == LevelFinishVideAdsLevelSaveTypes::time_up_and_bomb
                                          ? std::string("time_up/bomb")
                                          : text(ToString(videoAdsLevelSave)));
    }
    // The vector's order sets the rank, as nothing is sorted here; the caller must pass the top
    // entry first. Keys count from 1, so index 0 fills top1_wrong_image_tap and
    // top1_wrong_image_tap_count.
    for (std::size_t i = 0; i < topWrongImageTap.size(); ++i) {
        p.Set(fmt::format("top{0}_wrong_image_tap", i + 1), topWrongImageTap[i].ItemName);
        p.Set(fmt::format("top{0}_wrong_image_tap_count", i + 1), topWrongImageTap[i].Count);
    }
    send(GameEventsNames::level_finish, std::move(p));
}

void M::SendEvent__game_start_level() { send(GameEventsNames::game_start_level, {}); }
void M::SendEvent__game_complete_level() { send(GameEventsNames::game_complete_level, {}); }

void M::SendEvent__game_complete_step(std::string_view stepName, int stepNumber) {
    send(GameEventsNames::game_complete_step, {{"step_name", text(stepName)}, {"step_number", stepNumber}});
}

void M::SendEvent__game_fail_level() { send(GameEventsNames::game_fail_level, {}); }

void M::SendEvent__tutorial_complete_step(TutorialStepTypes tutorialName, int level) {
    send(GameEventsNames::tutorial_complete_step, {{"tutorial_name", text(ToString(tutorialName))}, {"level", level}});
}

void M::SendEvent__game_entered_pushchecker(std::string_view clickedPushId, int showedPushesCount,
                                            std::string_view onesignalClickedPushId) {
    EventParams p;
    // The number of pushes shown is reported only together with a clicked id; without one the
    // argument is ignored.
    if (!clickedPushId.empty()) {
        p.Set("clicked_push_id", text(clickedPushId));
        p.Set("showed_pushes_count", showedPushesCount);
    }
    if (!onesignalClickedPushId.empty()) p.Set("onesignal_clicked_push_id", text(onesignalClickedPushId));
    // Sent even when both ids are empty, in which case it carries the common parameters alone.
    send(GameEventsNames::game_entered_pushchecker, std::move(p));
}

void M::SendEvent__life_lose_popup(int level, LifeLoseStatusTypes status) {
    send(GameEventsNames::life_lose_popup, {{"level", level}, {"status", text(ToString(status))}});
}

void M::SendEvent__level_lose_popup(int level, LevelLosePopupReasonTypes reason) {
    send(GameEventsNames::level_lose_popup, {{"level", level}, {"reason", text(ToString(reason))}});
}

void M::SendEvent__shop_buy(std::string_view type, int quantity, int coinsPrice) {
    send(GameEventsNames::shop_buy, {{"type", text(type)}, {"quantity", quantity}, {"coins_price", coinsPrice}});
}

void M::SendEvent__chest_reward() { send(GameEventsNames::chest_reward, {}); }

void M::SendEvent__game_started(const engine::DeviceLocale& deviceLocale, std::string_view selectedLang) {
    // The device language is the joined form, such as "en_US", while the selected one is passed
    // through as the caller wrote it.
    send(GameEventsNames::game_started,
         {{"device_lang", DeviceLanguage(deviceLocale)}, {"selected_lang", text(selectedLang)}});
}

void M::SendEvent__popup_show(PopupShowTypes type, PopupShowStatus status) {
    send(GameEventsNames::popup_show, {{"type", text(ToString(type))}, {"status", text(ToString(status))}});
}

void M::SendEvent__offer_show_popup(OfferShowPopupTypes popupName) {
    send(GameEventsNames::offer_show_popup, {{"popup_name", text(ToString(popupName))}});
}

void M::SendEvent__shop_open() { send(GameEventsNames::shop_open, {}); }
void M::SendEvent__shop_close() { send(GameEventsNames::shop_close, {}); }

// The amount goes out with the sign it was given; the event's name and key tell an increase from a
// decrease.
void M::SendEvent__game_increase_currency(std::string_view itemName, int coinsPlus) {
    send(GameEventsNames::game_increase_currency, {{"item_name", text(itemName)}, {"coins_plus", coinsPlus}});
}

void M::SendEvent__game_decrease_currency(std::string_view itemName, int coinsMinus) {
    send(GameEventsNames::game_decrease_currency, {{"item_name", text(itemName)}, {"coins_minus", coinsMinus}});
}

void M::SendEvent__level_state(LevelStates status) {
    send(GameEventsNames::level_state, {{"status", text(ToString(status))}});
}

void M::SendEvent__settings(SettingsTypes type, SettingsStatus status) {
    send(GameEventsNames::settings, {{"type", text(ToString(type))}, {"status", text(ToString(status))}});
}

void M::SendEvent__activity(ActivityStatus status) {
    send(GameEventsNames::activity, {{"status", text(ToString(status))}});
}

void M::SendEvent__session(int sessionFps, int levelsCompleted) {
    // The frame rate is reported as a range, not a number: 58 is sent as "50 - 60 fps".
    send(GameEventsNames::session, {{"fps", text(FpsBucketLabel(sessionFps))}, {"levels_completed", levelsCompleted}});
}

void M::SendEvent__bi_install(std::string_view appsflyerDeviceId) {
    send(GameEventsNames::bi_install, {{"appsflyer_device_id", text(appsflyerDeviceId)}});
}

void M::SendEvent__ab_group_main(ABGroupActionTypes action, std::string_view abGroupMainName) {
    // The name is lowercased just as the common ab_group_main parameter is, so the two agree in
    // case.
    send(GameEventsNames::ab_group_main,
         {{"action", engine::ToLowerAscii(ToString(action))}, {"ab_group_main_name", engine::ToLowerAscii(abGroupMainName)}});
}

void M::SendEvent_app_revenue(std::string_view currency, Decimal price) {
    // The price stays a Decimal, whereas the purchase events carry a float.
    send(GameEventsNames::app_revenue, {{"currency", text(currency)}, {"price", price}});
}

void M::SendEvent_user_props_debug(int currentLevel, int adsViewsCount, int hintCount, double screenRatio,
                                   bool musicOn, bool soundsOn, int currentLives, std::string_view version,
                                   std::string_view cohortMain) {
    EventParams p{{"CurrentLevel", currentLevel}, {"ADsViewsCount", adsViewsCount}, {"HintCount", hintCount},
                  {"ScreenRatio", screenRatio},   {"MusicOn", musicOn},             {"SoundsOn", soundsOn},
                  {"CurrentLives", currentLives}, {"Version", text(version)}};
    // The cohort is added only when there is one; the other eight keys are sent whatever their
    // values.
    if (!cohortMain.empty()) p.Set("CohortMain", text(cohortMain));
    send(GameEventsNames::user_props_debug, std::move(p));
}

}  // namespace vellmoor::analytics
