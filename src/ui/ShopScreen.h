// The shop popup: coin packs as item widgets. A video pack pays its coins (comment "ad_coins")
// after a watched rewarded video (placement add_coins) and the coin flight; standard and offer
// packs go through the shop manager's store step, which reports failure in this build. While one
// click is processed every item's button is disabled, so a second purchase cannot start.
// Opening and closing are reported to the game events; the panel fades in with the window, so
// it is opaque when the opening ends, and out before it hides; an opening reports once the shop
// has gone (an opening while it is open is told at that close as well).
#pragma once

#include <vector>

#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "engine/tween/Sequence.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/PendingReports.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace vellmoor::ui {

class ShopScreenItemAbstract;

class ShopScreen final : public BaseScreen {
public:
    static constexpr const char* AD_COINS_COMMENT = "ad_coins";
    static constexpr float FADE_OUT_SECS = 0.2f;

    /// The live shop, registered by the layout (class-wide), or nullptr.
    static ShopScreen* Instance();
    static void SetInstance(ShopScreen* screen);

    engine::Button* closeBtn = nullptr;
    std::vector<ShopScreenItemAbstract*> items;
    engine::CanvasGroup* cg = nullptr;

    /// Opens the shop; reports once it has closed.
    engine::Completion<> Show();
    void Hide();
    void Kill();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onCloseClick();
    void onItemClick(ShopScreenItemAbstract& item);
    engine::Task itemClick(ShopScreenItemAbstract& item);
    engine::Task videoProcess(ShopScreenItemAbstract& item);
    engine::Task purchaseProcess(ShopScreenItemAbstract& item);
    void enableItems(bool enable);

    PendingReports mClosed;
    engine::Sequence mSeq;
};

}  // namespace vellmoor::ui
