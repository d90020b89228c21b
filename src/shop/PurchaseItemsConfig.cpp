/*
 * Builds the shop catalogue from JSON and keeps it in the World's statics. Load reads the package
 * text, CreateFromJSON maps it into local and store items, and Load then runs Init on each store
 * item, which gives offers their shared end date from the preferences. The getters hand out
 * read-only views of the same items.
 */
#include "src/shop/PurchaseItemsConfig.h"

#include "engine/core/World.h"
#include "engine/io/JsonRecord.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "src/shop/PackageText.h"

#include <algorithm>

namespace vellmoor::shop {
namespace {

/// The end of an offer lasting hours from now, held to the calendar's range: a catalogue's
/// length may be any int, and the tick count must neither overflow nor leave what the store
/// can read back.
engine::DateTime offerEnd(engine::DateTime now, int hours) {
    // The sum is formed in long double because the product could overflow a 64-bit integer before
    // the clamp sees it. A negative length gives an earlier moment, but not one below tick 0.
    const long double ticks = static_cast<long double>(now.Ticks()) +
                              static_cast<long double>(hours) * engine::TimeSpan::TICKS_PER_HOUR;
    return engine::DateTime(static_cast<std::int64_t>(
        std::clamp(ticks, 0.0L, static_cast<long double>(engine::DateTime::MAX_TICKS))));
}

struct PurchaseItemsConfigStatics final {
    std::unique_ptr<PurchaseItemsConfig> Current;  // s_current
};

// A missing key or a value that is not an array gives an empty list, so a catalogue may leave out
// either section. Each item starts from its member defaults before read fills it.
template <class Item, class Read>
std::vector<std::shared_ptr<Item>> readItems(const nlohmann::json& j, const char* key, Read read) {
    std::vector<std::shared_ptr<Item>> items;
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return items;
    for (const auto& element : *it) {
        auto item = std::make_shared<Item>();
        read(element, *item);
        items.push_back(std::move(item));
    }
    return items;
}

// Copies the pointers, not the items: the result shares ownership with the catalogue.
template <class View, class Item>
std::vector<std::shared_ptr<const View>> views(const std::vector<std::shared_ptr<Item>>& items) {
    return {items.begin(), items.end()};
}

}  // namespace

PurchaseLocalProductTypes PurchaseLocalItem::ProductType() const {
    return product_type == "life" ? PurchaseLocalProductTypes::Life : PurchaseLocalProductTypes::Hint;
}

// Needs a current World for its clock. Items other than offers keep this creation moment as their
// end date, since Init leaves them alone.
PurchaseStoreItem::PurchaseStoreItem() : mEndDate(engine::World::Current().Clock().UtcNow()) {}

PurchaseStoreProductTypes PurchaseStoreItem::Type() const {
    if (type == "offer") return PurchaseStoreProductTypes::Offer;
    if (type == "ad") return PurchaseStoreProductTypes::Ad;
    return PurchaseStoreProductTypes::Standard;
}

void PurchaseStoreItem::Init() {
    if (Type() != PurchaseStoreProductTypes::Offer) return;
    engine::World& world = engine::World::Current();
    auto& prefs = world.Service<engine::IPrefs>();
    // The default "0" stands for no saved moment and leads to the same branch as unreadable text,
    // but without the warning.
    const std::string saved = prefs.GetString(SAVEDATA_OFFER_END_DATE, "0");
    std::optional<engine::DateTime> end = engine::DateTime::ParseTicks(saved);
    if (!end) engine::Log::Warning("[PurchaseStoreItem] unreadable offer end date '{}'; starting the offer anew", saved);
    if (!end || end->Ticks() == 0) {
        // Just the first offer to get here uses its own length. With offers of 48 and 24 hours in
        // file order, the first saves now + 48 hours and the second reads that moment back, so its
        // 24 is not used.
        end = offerEnd(world.Clock().UtcNow(), length_hours);
        prefs.SetString(SAVEDATA_OFFER_END_DATE, end->ToTicksString());
        // Saved at once, so that a later session finds the same end instead of starting the offer
        // again.
        prefs.Save();
    }
    mEndDate = *end;
    mIsPurchased = false;
}

const PurchaseItemsConfig& PurchaseItemsConfig::Load() {
    auto& current = engine::World::Current().Static<PurchaseItemsConfigStatics>().Current;
    if (current) return *current;
    const std::optional<std::string> text = LoadPackageText(PATH);
    // Unmappable text leaves current null, as a missing resource does, so both take the fallback
    // below.
    if (text) current = CreateFromJSON(*text);
    if (!current) {
        engine::Log::Error("[PurchaseItemsConfig] catalogue {} missing or malformed; the shop is empty", PATH);
        // The empty catalogue is cached too: a failed load is logged once and not tried again on
        // the next call.
        current = std::make_unique<PurchaseItemsConfig>();
    }
    for (const auto& item : current->StoreItems) item->Init();
    return *current;
}

// Only maps: offers get their shared end date when Load calls Init, so a catalogue made directly
// here still has creation moments as end dates.
std::unique_ptr<PurchaseItemsConfig> PurchaseItemsConfig::CreateFromJSON(std::string_view json) {
    auto parsed = engine::ParseRecordJson(json);
    if (!parsed) return nullptr;
    auto config = std::make_unique<PurchaseItemsConfig>();
    config->LocalItems = readItems<PurchaseLocalItem>(*parsed, "LocalItems", [](const nlohmann::json& e, auto& item) {
        engine::ReadField(e, "id", item.id);
        engine::ReadField(e, "product_type", item.product_type);
        engine::ReadField(e, "amount", item.amount);
        engine::ReadField(e, "price", item.price);
        engine::ReadField(e, "ad", item.ad);
    });
    config->StoreItems = readItems<PurchaseStoreItem>(*parsed, "StoreItems", [](const nlohmann::json& e, auto& item) {
        engine::ReadField(e, "id", item.id);
        engine::ReadField(e, "android_store_id", item.android_store_id);
        engine::ReadField(e, "ios_store_id", item.ios_store_id);
        engine::ReadField(e, "type", item.type);
        engine::ReadField(e, "length_hours", item.length_hours);
        engine::ReadField(e, "reward_coins", item.reward_coins);
    });
    return config;
}

std::vector<std::shared_ptr<const IPurchaseItemLocal>> PurchaseItemsConfig::GetLocalItems() const {
    return views<IPurchaseItemLocal>(LocalItems);
}

std::vector<std::shared_ptr<const IPurchaseItemStore>> PurchaseItemsConfig::GetStoreItems() const {
    return views<IPurchaseItemStore>(StoreItems);
}

}  // namespace vellmoor::shop
