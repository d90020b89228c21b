/*
 * Buffers events, user properties and revenue in five queues and passes them to the
 * product-analytics client once it is initialised. The logging and property calls find the live
 * manager through an atomic pointer and push into its queues, or do nothing when there is none;
 * Update then drains them through process(). Game events arriving through SendEvent first pass an
 * exclusion list and the CanSendToAmplitude check. Start-up finishes a frame after Awake, and
 * until it sets mClient the queued entries stay where they are.
 */
#include "src/analytics/ProductAnalyticsQueue.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "sdk/analytics/IProductAnalyticsClient.h"
#include "src/analytics/SdkProperties.h"
#include "src/state/GlobalGameData.h"

#include <array>
#include <atomic>

namespace vellmoor::analytics {
namespace {

// Reached from any thread, so an atomic rather than a World slot; cleared when the manager is
// destroyed, which every World teardown does.
std::atomic<ProductAnalyticsQueue*> gInstance{nullptr};

// Kept in the World rather than in the manager, so the two sources can be set before a manager
// exists.
struct QueueState {
    bool LoginPropsSetted = false;
    std::function<int()> AdsViewsCount;
    std::function<double()> ScreenRatio;
};

QueueState& state() { return engine::World::Current().Static<QueueState>(); }

constexpr std::array EXCLUDED = {
    GameEventsNames::ad_impression_show_mopub, GameEventsNames::ad_interstitial_start,
    GameEventsNames::ad_interstitial_show,     GameEventsNames::ad_interstitial_fail,
    GameEventsNames::ad_rewarded_start,        GameEventsNames::ad_rewarded_show,
    GameEventsNames::ad_rewarded_fail,         GameEventsNames::inapp_purchase_started,
    GameEventsNames::inapp_purchase_failed,    GameEventsNames::inapp_purchase_cancelled,
    GameEventsNames::game_start_level,         GameEventsNames::game_complete_level,
    GameEventsNames::game_complete_step,       GameEventsNames::game_fail_level,
    GameEventsNames::offer_show_popup,         GameEventsNames::shop_open,
    GameEventsNames::shop_close,               GameEventsNames::game_increase_currency,
    GameEventsNames::game_decrease_currency,   GameEventsNames::bi_install,
    GameEventsNames::ab_group_main,            GameEventsNames::app_revenue,
};
// 22 of the 43 catalogue events are held back, so 21 can go through, inapp_purchase_completed
// among them. The check notices a changed length only; replacing one entry with another still
// compiles.
static_assert(EXCLUDED.size() == 22);

}  // namespace

ProductAnalyticsQueue* ProductAnalyticsQueue::Instance() { return gInstance.load(std::memory_order_acquire); }

bool ProductAnalyticsQueue::IsExcluded(GameEventsNames eventName) {
    for (GameEventsNames e : EXCLUDED) {
        if (e == eventName) return true;
    }
    return false;
}

void ProductAnalyticsQueue::SetAdsViewsCountSource(std::function<int()> source) { state().AdsViewsCount = std::move(source); }
void ProductAnalyticsQueue::SetScreenRatioSource(std::function<double()> source) { state().ScreenRatio = std::move(source); }

void ProductAnalyticsQueue::Awake() {
    ProductAnalyticsQueue* expected = nullptr;
    // Only a manager that swaps itself in for null becomes the instance. A later one destroys its
    // owner and returns before the init task starts, without setting mIsInstance, so its OnDestroy
    // leaves the pointer alone.
    if (!gInstance.compare_exchange_strong(expected, this, std::memory_order_acq_rel)) {
        GetWorld().Destroy(Owner());
        return;
    }
    mIsInstance = true;
    // The topmost ancestor is what gets kept across loads; an owner without a parent is its own
    // root.
    engine::GameObject* root = &Owner();
    while (root->Parent() != nullptr) root = root->Parent();
    GetWorld().DontDestroyOnLoad(*root);
    StartTask(initTask(), "Init");
}

void ProductAnalyticsQueue::OnDestroy() {
    if (!mIsInstance) return;
    ProductAnalyticsQueue* expected = this;
    gInstance.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel);
}

engine::Task ProductAnalyticsQueue::initTask() {
    co_await engine::NextFrame{};
    engine::World& world = GetWorld();
    // The log lines keep the tag and the object its name that the logs and scripts know them by.
    if (!world.HasService<sdk::IProductAnalyticsClient>()) {
        engine::Log::Error("[AMPManager] no product-analytics client; nothing will be sent");
        // mClient stays null on this path, so process() keeps returning at once and entries remain
        // queued.
        co_return;
    }
    auto& client = world.Service<sdk::IProductAnalyticsClient>();
    const std::string userId = world.HasService<engine::IDevice>() ? world.Service<engine::IDevice>().DeviceId() : "";
    client.SetLogging(true);
    client.Initialize(ApiKey, userId);
    // process() takes a non-null mClient as permission to send, so this assignment comes after
    // Initialize.
    mClient = &client;
    engine::Log::Info("AMPLITUDE INITED");
    engine::Log::Info("[AMPManager] SessionId:{}", client.SessionId());
}

void ProductAnalyticsQueue::Update() { process(); }

// Drains the queues one after another, so call order is kept within a queue but not between them.
// A user property set just before an event in the same frame reaches the client after that event.
void ProductAnalyticsQueue::process() {
    if (mClient == nullptr) return;
    for (auto& e : mWaitEvents.TakeAll()) mClient->LogEvent(e.eventName, e.props);
    for (auto& e : mWaitSetUserProps.TakeAll()) mClient->SetUserProperties(e.props);
    for (auto& e : mWaitIncrementUserProps.TakeAll()) mClient->AddUserProperty(e.propName, e.propValue);
    for (auto& e : mWaitSetOnceUserProps.TakeAll()) mClient->SetOnceUserProperty(e.propName, e.propValue);
    for (auto& e : mWaitRevenueEvents.TakeAll()) mClient->LogRevenue(e.productName, e.quantity, e.price);
}

// The additional parameters are left unnamed because they are not forwarded; only the event's own
// parameters are converted and queued.
void ProductAnalyticsQueue::SendEvent(GameEventsNames eventName, const EventParams& parameters, const EventParams&) {
    if (IsExcluded(eventName) || !state::GlobalGameData::CanSendToAmplitude()) return;
    mWaitEvents.Push({std::string(ToString(eventName)), ToProperties(parameters)});
}

// Returns ten fixed entries, plus CohortMain when the cohort text is not empty. A source that was
// never set gives -1, or -1.0 for the ratio.
sdk::Properties ProductAnalyticsQueue::BuildUserProperties() {
    const QueueState& s = state();
    const engine::World& world = engine::World::Current();
    sdk::Properties props{
        {"CurrentLevel", std::int64_t{state::GlobalGameData::Level()}},
        {"ADsViewsCount", std::int64_t{s.AdsViewsCount ? s.AdsViewsCount() : -1}},
        {"HintCount", std::int64_t{state::GlobalGameData::BoosterHintCount()}},
        {"ScreenRatio", s.ScreenRatio ? s.ScreenRatio() : -1.0},
        {"MusicOn", state::GlobalGameData::MusicEnabled()},
        {"SoundsOn", state::GlobalGameData::SoundsEnabled()},
        {"CurrentLives", std::int64_t{state::GlobalGameData::LifeCount()}},
        {"Version", world.HasService<engine::IDevice>() ? world.Service<engine::IDevice>().AppVersion() : std::string()},
        {"coins", std::int64_t{state::GlobalGameData::CoinsCount()}},
        {"MainConfigVersion", std::int64_t{state::GlobalGameData::GameConfigVersion()}},
    };
    const std::string& cohort = state::GlobalGameData::AvailableCohortGroupString();
    if (!cohort.empty()) props.emplace_back("CohortMain", cohort);
    return props;
}

void ProductAnalyticsQueue::SetUserProperties() {
    ProductAnalyticsQueue* manager = Instance();
    if (manager == nullptr || !state::GlobalGameData::CanSendToAmplitude()) return;
    // The values are read at the time of this call, not when the queue is drained.
    manager->mWaitSetUserProps.Push({BuildUserProperties()});
}

void ProductAnalyticsQueue::SetUserPropertiesOnLogin() {
    if (Instance() == nullptr) return;
    QueueState& s = state();
    // Calls made without a manager return before this flag is touched, so they do not use up the
    // one login pass.
    if (s.LoginPropsSetted) return;
    s.LoginPropsSetted = true;
    SetUserProperties();
}

void ProductAnalyticsQueue::SetUserProperty(std::string_view propName, sdk::PropertyValue propValue) {
    // A single property travels as a one-entry list through the same queue as the full set.
    if (ProductAnalyticsQueue* manager = Instance()) manager->mWaitSetUserProps.Push({{{std::string(propName), std::move(propValue)}}});
}

void ProductAnalyticsQueue::SetOnceUserProperty(std::string_view propName, std::string_view propValue) {
    if (ProductAnalyticsQueue* manager = Instance()) {
        manager->mWaitSetOnceUserProps.Push({std::string(propName), std::string(propValue)});
    }
}

void ProductAnalyticsQueue::IncrementUserProperty(std::string_view propName) {
    if (ProductAnalyticsQueue* manager = Instance()) manager->mWaitIncrementUserProps.Push({std::string(propName), 1});
}

void ProductAnalyticsQueue::LogRevenueEvent(std::string_view productName, double price, int quantity) {
    if (ProductAnalyticsQueue* manager = Instance()) manager->mWaitRevenueEvents.Push({std::string(productName), price, quantity});
}

// These events bring their own name and properties, so the IsExcluded filter on catalogue names
// does not apply.
void ProductAnalyticsQueue::LogEvent(const AMPManagerEventBase& ev) {
    if (ProductAnalyticsQueue* manager = Instance()) manager->mWaitEvents.Push({ev.EventName(), ev.EventProps()});
}

// Runs process() on the calling thread, which drains all five queues and not just this event. If
// mClient is not set yet, the event waits for a later Update.
void ProductAnalyticsQueue::LogEventImmediate(const AMPManagerEventBase& ev) {
    ProductAnalyticsQueue* manager = Instance();
    if (manager == nullptr) return;
    LogEvent(ev);
    manager->process();
}

}  // namespace vellmoor::analytics
