// What the simulated network shows in the window: while a full-screen advert runs, a canvas
// over everything with the advert's backdrop (a tap on it is a click), a countdown of the
// seconds left and a close button (before the end it closes the advert early); and, while the
// banner is on screen, a strip of the banner's size at its edge.
//
// It only mirrors the network's state once a frame and forwards the presses, so the scripted
// viewer and a person at the window drive the same advert. The composition adds it (on an
// object that survives scene loads) where there is a window to look at; headless runs need not.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace vellmoor::sdk {

class SimulatedAdNetwork;

class SimulatedAdView final : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 10'000;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// The advert's panel is up.
    bool AdvertShown() const;
    bool BannerShown() const;
    /// The countdown label's text ("Advert · 3").
    const engine::Text* Countdown() const { return mCountdown; }
    engine::Button* CloseButton() const { return mClose; }
    engine::Button* AdvertButton() const { return mBody; }

private:
    SimulatedAdNetwork* network() const;
    void onAdPressed();
    void onClosePressed();

    engine::GameObject* mAdvert = nullptr;
    engine::Text* mCountdown = nullptr;
    engine::Button* mBody = nullptr;
    engine::Button* mClose = nullptr;
    engine::GameObject* mBanner = nullptr;
    engine::RectTransform* mBannerRect = nullptr;
};

}  // namespace vellmoor::sdk
