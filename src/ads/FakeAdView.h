// The panel of the test ads provider: a cancel and a complete button over the screen. The
// first press answers the show (cancel: Canceled, complete: Watched), forgets the callback so a
// second press calls nothing, and hides the panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "src/ads/IAdsProvider.h"

namespace engine {
class Button;
}

namespace vellmoor::ads {

class FakeAdView final : public engine::Component {
public:
    /// The panel's object template: a full-screen backdrop with the buttons "cancelBtn" and
    /// "completeBtn".
    static engine::ObjectTemplate Template();

    engine::Button* cancelBtn = nullptr;
    engine::Button* completeBtn = nullptr;

    void Init(IAdsProvider::CompleteShowCallback callback);
    void Start() override;
    void OnDestroy() override;

private:
    void answer(AdShowResTypes result);
    void onCancel() { answer(AdShowResTypes::Canceled); }
    void onComplete() { answer(AdShowResTypes::Watched); }

    IAdsProvider::CompleteShowCallback mCallback;
};

}  // namespace vellmoor::ads
