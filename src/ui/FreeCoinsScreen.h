// The free-coins popup, opened from the coins panel: a rewarded video (placement add_coins) pays
// the configured coins, as often as videos are available. After a watched video a coin flies
// to the coins panel and only then are the coins credited; the screen stays open for another
// video. A missing or cancelled video leaves the screen as it was. Its shop button opens the shop
// over it: a player who lands here short of coins is the one who wants coin packs. An opening
// reports as soon as the screen starts to close (so the panels slide out while it closes); an
// opening while it is open is told then as well. The layout
// registers the live instance (class-wide); a destroyed screen unregisters itself.
#pragma once

#include "engine/task/Completion.h"
#include "engine/task/Task.h"
#include "src/ui/BaseScreen.h"
#include "src/ui/PendingReports.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vellmoor::ui {

class RewardCoinImg;

class FreeCoinsScreen final : public BaseScreen {
public:
    static constexpr const char* COMMENT = "free_coins_screen";

    static FreeCoinsScreen* Instance();
    static void SetInstance(FreeCoinsScreen* screen);

    engine::Text* countText = nullptr;
    engine::Button* getbtn = nullptr;
    engine::Button* closebtn = nullptr;
    /// Opens the shop over this screen (optional).
    engine::Button* shopBtn = nullptr;
    RewardCoinImg* coinIcon = nullptr;

    /// Opens the screen; reports when it starts to close.
    engine::Completion<> Show();
    void Hide();

    void Awake() override;
    void OnDestroy() override;

private:
    void onGetClick();
    void onShopClick();
    engine::Task watchVideo();
    void setButtonsInteractable(bool interactable);

    PendingReports mClosing;
};

}  // namespace vellmoor::ui
