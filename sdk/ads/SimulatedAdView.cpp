/*
 * Builds an advert panel and a banner strip once in Awake, both hidden, and then brings them into
 * line with the simulated network's state in each LateUpdate. Presses travel the other way: the
 * button handlers pass them to the network and leave the panels alone, so a press becomes visible
 * when a later LateUpdate reads the changed state. LateUpdate uses the objects made in Awake
 * without checking them, so Awake must have run first.
 */
#include "sdk/ads/SimulatedAdView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/IAdNetwork.h"
#include "sdk/ads/SimulatedAdNetwork.h"

#include <cmath>
#include <fmt/format.h>

namespace vellmoor::sdk {
namespace {

engine::GameObject& element(engine::World& world, const char* name, engine::GameObject& parent,
                            engine::Color colour) {
    engine::GameObject& o = world.CreateObject(name, &parent);
    o.AddComponent<engine::RectTransform>();
    o.AddComponent<engine::Image>().SetColor(colour);
    return o;
}

engine::Text& label(engine::World& world, engine::GameObject& parent, float size) {
    engine::GameObject& o = world.CreateObject("label", &parent);
    o.AddComponent<engine::RectTransform>().Stretch();
    auto& text = o.AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.SetAlignment(engine::TextAlignment::MiddleCenter);
    return text;
}

}  // namespace

// Looked up on each use rather than cached. The result is null when no ad network is provided or
// when the provided one is another implementation, and callers must handle that.
SimulatedAdNetwork* SimulatedAdView::network() const {
    auto& world = GetWorld();
    return world.HasService<IAdNetwork>() ? dynamic_cast<SimulatedAdNetwork*>(&world.Service<IAdNetwork>()) : nullptr;
}

void SimulatedAdView::Awake() {
    auto& world = GetWorld();
    Owner().AddComponent<engine::Canvas>().SetSortingOrder(SORTING_ORDER);
    Owner().AddComponent<engine::RectTransform>();

    mAdvert = &element(world, "SimulatedAdvert", Owner(), engine::Color::FromHex(0x1B2B3A, 0.96f));
    mAdvert->GetComponent<engine::RectTransform>()->Stretch();
    mBody = &mAdvert->AddComponent<engine::Button>();
    mCountdown = &label(world, *mAdvert, 48.0f);

    engine::GameObject& close = element(world, "closeBtn", *mAdvert, engine::Color::FromHex(0xD0D0D0));
    auto* closeRect = close.GetComponent<engine::RectTransform>();
    closeRect->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    closeRect->SetPivot({1.0f, 1.0f});
    closeRect->SetSizeDelta({72.0f, 72.0f});
    // Anchor and pivot are both the top-right corner, so the offset moves that corner 24 units
    // inwards; with a size of 72 the button spans 24 to 96 units from the advert's top and right
    // edges.
    closeRect->SetAnchoredPosition({-24.0f, -24.0f});
    mClose = &close.AddComponent<engine::Button>();
    label(world, close, 40.0f).SetText("X");
    mAdvert->SetActive(false);

    mBanner = &element(world, "SimulatedBanner", Owner(), engine::Color::FromHex(0xF2C14E));
    mBannerRect = mBanner->GetComponent<engine::RectTransform>();
    label(world, *mBanner, 24.0f).SetText("Banner");
    mBanner->SetActive(false);

    mBody->OnClickEvent.Add(this, &SimulatedAdView::onAdPressed);
    mClose->OnClickEvent.Add(this, &SimulatedAdView::onClosePressed);
}

void SimulatedAdView::OnDestroy() {
    // The buttons are null if Awake never ran. Otherwise the handlers bound to this object are
    // removed so that a later click cannot reach a destroyed view.
    if (mBody != nullptr) mBody->OnClickEvent.RemoveAll(this);
    if (mClose != nullptr) mClose->OnClickEvent.RemoveAll(this);
}

void SimulatedAdView::onAdPressed() {
    if (auto* n = network()) n->PressAd();
}

void SimulatedAdView::onClosePressed() {
    if (auto* n = network()) n->PressClose();
}

bool SimulatedAdView::AdvertShown() const { return mAdvert != nullptr && mAdvert->ActiveSelf(); }
bool SimulatedAdView::BannerShown() const { return mBanner != nullptr && mBanner->ActiveSelf(); }

void SimulatedAdView::LateUpdate() {
    SimulatedAdNetwork* n = network();
    const auto* show = n != nullptr && n->CurrentShow() ? &*n->CurrentShow() : nullptr;
    if (mAdvert->ActiveSelf() != (show != nullptr)) mAdvert->SetActive(show != nullptr);
    if (show != nullptr) {
        // Rounding up keeps the count at 1 until the time has run out: 2.1 seconds left shows 3,
        // 0.4 shows 1, and 0 or less switches to the closing hint.
        const int left = static_cast<int>(std::ceil(show->SecondsLeft()));
        mCountdown->SetText(left > 0 ? fmt::format("Advert · {}", left) : std::string("Advert · tap X to close"));
    }
    const bool banner = n != nullptr && n->Banner().OnScreen();
    if (mBanner->ActiveSelf() != banner) mBanner->SetActive(banner);
    if (banner) {
        const BannerState& b = n->Banner();
        const float y = b.Position == BannerPosition::Bottom ? 0.0f : 1.0f;
        // Both anchors are one point, so the size delta is the strip's actual size. The pivot
        // shares the anchor's y, which keeps the strip inside the screen: at the bottom y is 0 and
        // it grows upwards, otherwise y is 1 and it hangs from the top.
        mBannerRect->SetAnchors({0.5f, y}, {0.5f, y});
        mBannerRect->SetPivot({0.5f, y});
        mBannerRect->SetAnchoredPosition({});
        mBannerRect->SetSizeDelta({static_cast<float>(b.Options.Width), static_cast<float>(b.Options.Height)});
    }
}

}  // namespace vellmoor::sdk
