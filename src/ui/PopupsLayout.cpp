/*
 * Creates the popups object by object and stores each widget the game needs in a field of its
 * screen. Each builder calls popup for the shared frame, fills the returned window, registers the
 * screen and switches its root off. Registration takes three routes: UIManager, the screen's own
 * SetInstance, or InstanceSlot. Positions are offsets from an anchor in the parent, mostly its
 * centre, with Y growing upwards, so moving or resizing one widget means checking its neighbours'
 * numbers by hand.
 */
#include "src/ui/PopupsLayout.h"

#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/content/LocaKeys.h"
#include "src/content/NoInternetBtnHelper.h"
#include "src/ui/AddTimeScreen.h"
#include "src/ui/BombScreen.h"
#include "src/ui/FinishScreen.h"
#include "src/ui/FinishScreenCloseBtn.h"
#include "src/ui/FinishScreenDoubleRewardBtn.h"
#include "src/ui/FinishScreenRewardCoinsCountText.h"
#include "src/ui/FlyingObjectsEmitter.h"
#include "src/ui/FreeCoinsScreen.h"
#include "src/ui/HelpScreen.h"
#include "src/ui/InstanceSlot.h"
#include "src/ui/LayoutKit.h"
#include "src/ui/LifeHintsShopElement.h"
#include "src/ui/LifeLoseScreen.h"
#include "src/ui/LifeRefillScreen.h"
#include "src/ui/MarkPictures.h"
#include "src/ui/OptionsScreen.h"
#include "src/ui/RewardCoinImg.h"
#include "src/ui/ShopScreen.h"
#include "src/ui/ShopScreenItemAd.h"
#include "src/ui/ShopScreenItemOffer.h"
#include "src/ui/ShopScreenItemStandard.h"
#include "src/ui/StarBurst.h"
#include "src/ui/ToggleBtn.h"
#include "src/ui/UIManager.h"

namespace vellmoor::ui {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;
using K = LayoutKit;

// Anchors are fractions of the parent: 0.5, 0.5 is its middle and 0.5, 1 the middle of its top
// edge, from which a negative Y leads down into the parent.
constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};

// A hidden popup: the screen's root, a dimmed backdrop and a window with a title (the text of
// titleKey, or none: the screen fills it); returns the window.
template <class S>
GameObject& popup(World& world, GameObject& canvas, const std::string& name, S*& screen,
                  Vec2 windowSize, const char* titleKey) {
    // S is deduced from the pointer the caller passes in, which is null until the next line fills
    // it. A builder can therefore use its screen only after this call.
    GameObject& root = K::Stretched(world, name, canvas).Owner();
    screen = &root.AddComponent<S>();
    screen->isPopup = true;
    GameObject& fader = K::Stretched(world, "backgroundFaderImg", root).Owner();
    screen->backgroundFaderImg = &fader.AddComponent<engine::Image>();
    // Black with zero alpha: the backdrop exists from the start but can't be seen until its alpha
    // is raised.
    screen->backgroundFaderImg->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    screen->windowRt = &K::Element(world, "window", root, CENTRE, {0.0f, 0.0f}, windowSize);
    GameObject& window = screen->windowRt->Owner();
    K::PanelImage(window);
    // The title box is 80 narrower than the window, so a window 780 wide gets a title 700 wide,
    // and a long title keeps clear of the edges.
    engine::Text& title = K::InkLabel(world, "titleText", window, TOP, {0.0f, -70.0f},
                                      {windowSize.X - 80.0f, 80.0f}, 56.0f);
    // Without a key the label is still created. buildLifeLose and buildFinish find it by the name
    // titleText, so that name must stay the same in all three places.
    if (titleKey != nullptr) K::Localized(title, titleKey);
    return window;
}

// Makes a square coin icon and returns the RewardCoinImg added to it, which is what the screens
// keep, rather than the icon itself.
RewardCoinImg& coin(World& world, const std::string& name, GameObject& parent, Vec2 position,
                    float size) {
    GameObject& o = K::Icon(world, name, parent, CENTRE, position, {size, size}, "coin").Owner();
    return o.AddComponent<RewardCoinImg>();
}

// A rewarded-video button: pressed while offline, it shows the connectivity warning at once.
void warnsOffline(engine::Button& button) {
    button.Owner().AddComponent<content::NoInternetBtnHelper>();
}

// The box height follows the font size at 1.6 times: size 36 gives 57.6 and size 48 gives 76.8.
// That is room for one line, so longer texts need a box of their own, as in the help popup.
engine::Text& text(World& world, const std::string& name, GameObject& parent, Vec2 position,
                   float width, float fontSize = 36.0f) {
    return K::InkLabel(world, name, parent, CENTRE, position, {width, fontSize * 1.6f}, fontSize);
}

void buildAddTime(World& world, GameObject& canvas) {
    AddTimeScreen* s = nullptr;
    GameObject& w = popup(world, canvas, "AddTimeScreen", s, {780.0f, 560.0f}, content::LocaKeys::TIMEOUT_TITLE);
    K::Icon(world, "timerIcon", w, CENTRE, {0.0f, 110.0f}, {110.0f, 110.0f}, "timer");
    s->helpDescrText = &text(world, "helpDescrText", w, {0.0f, 10.0f}, 700.0f, 34.0f);
    // The caption is left empty and its label is handed back through adsBtnText, so the wording
    // can be set later by the screen.
    s->AdsBtn = &K::LabelledButton(world, "AdsBtn", w, CENTRE, {0.0f, -100.0f}, {460.0f, 110.0f}, {},
                                   &s->adsBtnText, K::ButtonColor::Green);
    // Must follow the assignment above, as it dereferences the button just stored.
    warnsOffline(*s->AdsBtn);
    s->closeBtn = &K::LocalizedButton(world, "closeBtn", w, CENTRE, {0.0f, -210.0f}, {300.0f, 80.0f},
                                      content::LocaKeys::NO_THANKS_BTN, K::ButtonColor::Blue);
    UIManager::RegisterAddTimeScreen(s);
    s->Owner().SetActive(false);
}

void buildBomb(World& world, GameObject& canvas) {
    BombScreen* s = nullptr;
    GameObject& w =
        popup(world, canvas, "BombScreen", s, {780.0f, 560.0f}, content::LocaKeys::BOMB_TITLE);
    // The bomb has gone off: a burst with the bomb's shell knocked askew in it.
    auto& burst = K::Element(world, "burstImg", w, CENTRE, {0.0f, 110.0f}, {230.0f, 230.0f});
    auto& burstImg = burst.Owner().AddComponent<engine::Image>();
    burstImg.SetSprite(MarkPictures::Burst());
    burstImg.SetColor(engine::Color::FromHex(0xFF9A1E));
    // The burst is decoration, so it is kept from catching presses.
    burstImg.SetRaycastTarget(false);
    // Shell and burst share the centre 0, 110. At 90 against 230 wide, the burst reaches 70 beyond
    // the unturned shell on each side.
    K::Icon(world, "bombIcon", w, CENTRE, {0.0f, 110.0f}, {90.0f, 90.0f}, "bomb").Owner().GetTransform().SetLocalRotation(-30.0f);
    s->helpDescrText = &text(world, "helpDescrText", w, {0.0f, 10.0f}, 700.0f, 34.0f);
    s->adBtn = &K::LocalizedButton(world, "adBtn", w, CENTRE, {0.0f, -100.0f}, {460.0f, 110.0f},
                                   content::LocaKeys::DEFUSE_BTN, K::ButtonColor::Green);
    warnsOffline(*s->adBtn);
    s->closeBtn = &K::LocalizedButton(world, "closeBtn", w, CENTRE, {0.0f, -210.0f}, {300.0f, 80.0f},
                                      content::LocaKeys::NO_THANKS_BTN, K::ButtonColor::Blue);
    UIManager::RegisterBombScreen(s);
    s->Owner().SetActive(false);
}

void buildLifeLose(World& world, GameObject& canvas) {
    LifeLoseScreen* s = nullptr;
    GameObject& w = popup(world, canvas, "LifeLoseScreen", s, {760.0f, 460.0f}, nullptr);
    // The window was built with a null key, so its title has no fixed text; the screen gets the
    // label itself to write into.
    s->levelText = w.Child("titleText")->GetComponent<engine::Text>();
    K::Icon(world, "lifeIcon", w, CENTRE, {0.0f, 30.0f}, {150.0f, 150.0f}, "heart");
    // The two buttons differ in width but are balanced as a pair: this one spans -10 to 290 and
    // closeBtn -290 to -50, which leaves a gap of 40 around an even outer margin.
    s->replayBtn = &K::LocalizedButton(world, "replayBtn", w, CENTRE, {140.0f, -150.0f},
                                       {300.0f, 100.0f}, content::LocaKeys::REPLAY_BTN, K::ButtonColor::Green);
    s->closeBtn =
        &K::LocalizedButton(world, "closeBtn", w, CENTRE, {-170.0f, -150.0f}, {240.0f, 100.0f},
                            content::LocaKeys::LEAVE_BTN, K::ButtonColor::Blue);
    LifeLoseScreen::SetInstance(s);
    s->Owner().SetActive(false);
}

void buildFinish(World& world, GameObject& canvas) {
    FinishScreen* s = nullptr;
    GameObject& w = popup(world, canvas, "FinishScreen", s, {860.0f, 680.0f}, nullptr);
    // As in the life-lose popup, the empty title label becomes a text of the screen's own.
    s->descrText = w.Child("titleText")->GetComponent<engine::Text>();
    // Each row is named over its value: the stars, and the time that was left.
    K::Localized(text(world, "starsLabel", w, {-225.0f, 200.0f}, 300.0f, 26.0f), content::LocaKeys::FINISH_STARS);
    auto& starsIcon = K::Icon(world, "starsIcon", w, CENTRE, {-300.0f, 150.0f}, {80.0f, 80.0f}, "star");
    s->starsBurst = &starsIcon.Owner().AddComponent<StarBurst>(&starsIcon);
    s->starsCountText = &text(world, "starsCountText", w, {-150.0f, 150.0f}, 200.0f, 48.0f);
    s->starCoinsImgTr = &coin(world, "starCoinsImgTr", w, {80.0f, 150.0f}, 60.0f);
    auto& starsReward = text(world, "starsRewardCoinsText", w, {220.0f, 150.0f}, 200.0f, 48.0f);
    // The reward component goes on the label's own object, and its text field is pointed at that
    // label by hand. The screen keeps the component, not the label. The timer row below is wired
    // the same way.
    s->starsRewardCoinsText = &starsReward.Owner().AddComponent<FinishScreenRewardCoinsCountText>();
    s->starsRewardCoinsText->text = &starsReward;
    // The row is a box as large as the window and centred in it, so its children use the same
    // coordinates as the window's. They sit 118 below the star row: 200 becomes 82 and 150 becomes
    // 32. The canvas group lets the whole row be faded as one.
    GameObject& timerRow = K::Element(world, "timerRow", w, CENTRE, {}, {860.0f, 680.0f}).Owner();
    s->timerRow = &timerRow.AddComponent<engine::CanvasGroup>();
    K::Localized(text(world, "timerLabel", timerRow, {-225.0f, 82.0f}, 300.0f, 26.0f), content::LocaKeys::FINISH_TIME_LEFT);
    K::Icon(world, "timerIcon", timerRow, CENTRE, {-300.0f, 32.0f}, {80.0f, 80.0f}, "timer");
    s->timerCountText = &text(world, "timerCountText", timerRow, {-150.0f, 32.0f}, 200.0f, 48.0f);
    s->timerCoinsImgTr = &coin(world, "timerCoinsImgTr", timerRow, {80.0f, 32.0f}, 60.0f);
    auto& timerReward = text(world, "timerRewardCoinsText", timerRow, {220.0f, 32.0f}, 200.0f, 48.0f);
    s->timerRewardCoinsText = &timerReward.Owner().AddComponent<FinishScreenRewardCoinsCountText>();
    s->timerRewardCoinsText->text = &timerReward;

    // This button gets no caption and asks for no label back, because its face is made of the two
    // labels and the coin added below.
    s->doubleRewardBtn = &K::LabelledButton(world, "doubleRewardBtn", w, CENTRE, {0.0f, -120.0f},
                                            {480.0f, 130.0f}, {}, nullptr,
                                            K::ButtonColor::Green);
    GameObject& doubleObject = s->doubleRewardBtn->Owner();
    s->doubleRewardAnim = &doubleObject.AddComponent<FinishScreenDoubleRewardBtn>();
    warnsOffline(*s->doubleRewardBtn);
    // The button reaches from -240 to 240. The first label takes -215 to -65, the second -40 to
    // 160 and the coin 162 to 218, so widening one of them soon makes it touch the next.
    s->doubleRewardAnim->rewardKoeffText =
        &K::Label(world, "rewardKoeffText", doubleObject, CENTRE, {-140.0f, 0.0f}, {150.0f, 70.0f}, 44.0f);
    s->doubleRewardAnim->rewardCountText =
        &K::Label(world, "rewardCountText", doubleObject, CENTRE, {60.0f, 0.0f}, {200.0f, 76.0f}, 48.0f);
    s->doubleRewardAnim->iconImg = &coin(world, "iconImg", doubleObject, {190.0f, 0.0f}, 56.0f);
    s->closeBtn = &K::LocalizedButton(world, "closeBtn", w, CENTRE, {0.0f, -260.0f}, {300.0f, 84.0f},
                                      content::LocaKeys::COLLECT_BTN, K::ButtonColor::Blue);
    // Sits on the button's own object, like doubleRewardAnim above, so the screen holds both the
    // button and its animation.
    s->closeBtnAnim = &s->closeBtn->Owner().AddComponent<FinishScreenCloseBtn>();
    UIManager::RegisterFinishScreen(s);
    s->Owner().SetActive(false);
}

void buildRefill(World& world, GameObject& canvas) {
    LifeRefillScreen* s = nullptr;
    GameObject& w = popup(world, canvas, "LifeRefillScreen", s, {900.0f, 640.0f}, nullptr);
    // This popup has no title text; the two panel buttons stand at the title's height instead.
    // They span -270 to -10 and 10 to 270.
    s->lifesPanelToggleBtn = &K::LocalizedButton(world, "lifesPanelToggleBtn", w, TOP,
                                                 {-140.0f, -70.0f}, {260.0f, 80.0f}, content::LocaKeys::LIVES_TITLE,
                                                 K::ButtonColor::Blue);
    s->hintsPanelToggleBtn = &K::LocalizedButton(world, "hintsPanelToggleBtn", w, TOP,
                                                 {140.0f, -70.0f}, {260.0f, 80.0f}, content::LocaKeys::HINTS_TITLE,
                                                 K::ButtonColor::Blue);
    // Builds one panel with a row of offers and adds each offer to the screen's elements. ids must
    // hold at least count entries, as the loop reads them without a check.
    auto panel = [&](const std::string& name, const int* ids, int count,
                     const std::string& icon) -> GameObject& {
        GameObject& p =
            K::Element(world, name, w, CENTRE, {0.0f, -40.0f}, {860.0f, 300.0f}).Owner();
        for (int i = 0; i < count; ++i) {
            // Centres the row for a given count, 400 apart: two offers land at -200 and 200, three
            // would land at -400, 0 and 400. Each is 380 wide, so neighbours are 20 apart, and
            // three would no longer fit the panel's 860.
            GameObject& e =
                K::Element(
                    world, "element" + std::to_string(i), p, CENTRE,
                    {(static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * 400.0f, 0.0f},
                    {380.0f, 280.0f})
                    .Owner();
            K::PanelImage(e, "slot");
            auto& element = e.AddComponent<LifeHintsShopElement>();
            element.ItemID = ids[i];
            K::Icon(world, "icon", e, CENTRE, {-80.0f, 70.0f}, {100.0f, 100.0f}, icon);
            element.amountText = &text(world, "amountText", e, {60.0f, 70.0f}, 160.0f, 48.0f);
            // The label comes back through priceText and is needed a few lines below, where its
            // box is reshaped. The button spans -181 to 5 and adBtn 10 to 180, so just 5 lies
            // between them.
            element.buyBtn = &K::LabelledButton(world, "buyBtn", e, CENTRE, {-88.0f, -70.0f},
                                                {186.0f, 90.0f}, {}, &element.priceText);
            // The price is in coins: a coin before it, and the price in the rest of the button,
            // beginning a little after the coin, so a price of four digits never reaches it.
            K::Icon(world, "coinImg", element.buyBtn->Owner(), CENTRE, {-56.0f, 2.0f}, {40.0f, 40.0f}, "coin");
            auto& priceBox = *element.priceText->Owner().GetComponent<engine::RectTransform>();
            // With these two values the price box spans -28 to 86, while the coin ends at -36 and
            // the button at 93. Left alignment keeps the gap after the coin the same for short and
            // long prices.
            priceBox.SetSizeDelta({114.0f, 80.0f});
            priceBox.SetAnchoredPosition({29.0f, 0.0f});
            element.priceText->SetAlignment(engine::TextAlignment::MiddleLeft);
            // The caption is a fixed play sign, so no label is asked for.
            element.adBtn = &K::LabelledButton(world, "adBtn", e, CENTRE, {95.0f, -70.0f},
                                               {170.0f, 90.0f}, "\u25B6", nullptr,
                                               K::ButtonColor::Green);
            warnsOffline(*element.adBtn);
            s->elements.push_back(&element);
        }
        return p;
    };
    // Both panels fill the same box at 0, -40 and so cover each other exactly. The order of the
    // two calls also sets the order in elements: items 1 and 2 first, then 3 and 4.
    s->lifesPanel = &panel("lifesPanel", PopupsLayout::LIFE_ITEM_IDS, 2, "heart");
    s->hintsPanel = &panel("hintsPanel", PopupsLayout::HINT_ITEM_IDS, 2, "hint");
    // Each panel says what it is about above its offers: the lives countdown, the hints left.
    s->timerText = &text(world, "timerText", *s->lifesPanel, {0.0f, 190.0f}, 800.0f, 36.0f);
    // Being children of their panels, both texts appear and vanish with them. The panel's box ends
    // 150 above its centre, so at 190 they stand over it and clear of the offers.
    s->hintCountText = &text(world, "hintCountText", *s->hintsPanel, {0.0f, 190.0f}, 800.0f, 36.0f);
    s->closeBtn = &K::LocalizedButton(world, "closeBtn", w, CENTRE, {0.0f, -260.0f}, {260.0f, 80.0f},
                                      content::LocaKeys::CLOSE_BTN, K::ButtonColor::Blue);
    UIManager::RegisterLifeRefillScreen(s);
    s->Owner().SetActive(false);
}

void buildFreeCoins(World& world, GameObject& canvas) {
    FreeCoinsScreen* s = nullptr;
    GameObject& w = popup(world, canvas, "FreeCoinsScreen", s, {700.0f, 520.0f}, content::LocaKeys::FREE_COINS_TITLE);
    s->countText = &text(world, "countText", w, {0.0f, 60.0f}, 400.0f, 64.0f);
    K::Icon(world, "coinImg", w, CENTRE, {150.0f, 60.0f}, {80.0f, 80.0f}, "coin");
    // Replaces the X of 0 given to text above, moving the number 40 to the left, away from the
    // coin, whose left edge is at 110.
    s->countText->Owner().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-40.0f, 60.0f});
    // Lies exactly over the plain coinImg, with the same place and size. Only this one carries
    // RewardCoinImg and is known to the screen.
    s->coinIcon = &coin(world, "coinIcon", w, {150.0f, 60.0f}, 80.0f);
    s->getbtn = &K::LocalizedButton(world, "getbtn", w, CENTRE, {0.0f, -70.0f}, {420.0f, 100.0f},
                                    content::LocaKeys::WATCH_BTN, K::ButtonColor::Green);
    warnsOffline(*s->getbtn);
    // This button spans -270 to -30 and closebtn 30 to 270, which leaves 60 between them.
    s->shopBtn = &K::LocalizedButton(world, "shopBtn", w, CENTRE, {-150.0f, -190.0f},
                                     {240.0f, 80.0f}, content::LocaKeys::SHOP_TITLE);
    s->closebtn =
        &K::LocalizedButton(world, "closebtn", w, CENTRE, {150.0f, -190.0f}, {240.0f, 80.0f},
                            content::LocaKeys::CLOSE_BTN, K::ButtonColor::Blue);
    FreeCoinsScreen::SetInstance(s);
    s->Owner().SetActive(false);
}

// Builds one settings row: the caption spans -280 to 40 and the buttons 110 to 270, inside a row
// that ends at 300. OnBtn and OffBtn take the very same spot, so they are told apart by colour and
// text, not by place.
ToggleBtn& toggle(World& world, const std::string& name, GameObject& parent, float y,
                  const char* captionKey) {
    GameObject& o = K::Element(world, name, parent, CENTRE, {0.0f, y}, {600.0f, 90.0f}).Owner();
    K::Localized(K::InkLabel(world, "caption", o, CENTRE, {-120.0f, 0.0f}, {320.0f, 80.0f}, 40.0f), captionKey);
    auto& t = o.AddComponent<ToggleBtn>();
    t.OnBtn = &K::LocalizedButton(world, "OnBtn", o, CENTRE, {190.0f, 0.0f}, {160.0f, 80.0f}, content::LocaKeys::ON,
                                  K::ButtonColor::Green);
    t.OffBtn = &K::LocalizedButton(world, "OffBtn", o, CENTRE, {190.0f, 0.0f}, {160.0f, 80.0f}, content::LocaKeys::OFF,
                                   K::ButtonColor::Blue);
    return t;
}

void buildOptionsAndHelp(World& world, GameObject& canvas) {
    OptionsScreen* options = nullptr;
    GameObject& w = popup(world, canvas, "OptionsScreen", options, {720.0f, 640.0f}, content::LocaKeys::OPTIONS_TITLE);
    // The rows are 100 apart and 90 high, so 10 is left between them; a further row would need the
    // privacy button moved down.
    options->soundsToggle = &toggle(world, "soundsToggle", w, 140.0f, content::LocaKeys::SOUND);
    options->musicToggle = &toggle(world, "musicToggle", w, 40.0f, content::LocaKeys::MUSIC);
    options->vibroToggle = &toggle(world, "vibroToggle", w, -60.0f, content::LocaKeys::VIBRATION);
    options->policyPrivacyBtn = &K::LocalizedButton(world, "policyPrivacyBtn", w, CENTRE, {0.0f, -160.0f},
                                                    {380.0f, 70.0f}, content::LocaKeys::PRIVACY_POLICY, K::ButtonColor::Blue);
    // restorePurchasesBtn and the two purchase panels are not built here and stay null, which
    // OptionsScreen allows for by testing each before use.
    options->okBtn =
        &K::LocalizedButton(world, "okBtn", w, CENTRE, {0.0f, -260.0f}, {220.0f, 80.0f}, content::LocaKeys::OK_BTN);
    options->Owner().SetActive(false);
    InstanceSlot<OptionsScreen>::Set(options);

    HelpScreen* help = nullptr;
    GameObject& hw = popup(world, canvas, "HelpScreen", help, {760.0f, 640.0f}, content::LocaKeys::HELP_TITLE);
    // Both texts are paragraphs: their boxes hold three and four lines of the longest language
    // at their own size, between the title and the button.
    K::Localized(K::InkLabel(world, "descrText", hw, CENTRE, {0.0f, 120.0f}, {700.0f, 140.0f}, 30.0f),
                 content::LocaKeys::HELP_DESCR);
    // The game's desktop and browser builds are played with a mouse: its controls, spelled out.
    auto& controls = K::InkLabel(world, "controlsText", hw, CENTRE, {0.0f, -70.0f}, {700.0f, 180.0f}, 28.0f);
    // In this window, 640 high, the title ends at 210, descrText spans 190 to 50, controlsText 20
    // to -160, and the button begins at -210. A longer text has only these gaps to grow into.
    K::Localized(controls, content::LocaKeys::HELP_CONTROLS);
    help->okBtn =
        &K::LocalizedButton(world, "okBtn", hw, CENTRE, {0.0f, -250.0f}, {220.0f, 80.0f}, content::LocaKeys::OK_BTN);
    help->Owner().SetActive(false);
    InstanceSlot<HelpScreen>::Set(help);
}

void buildShop(World& world, GameObject& canvas) {
    ShopScreen* s = nullptr;
    GameObject& w =
        popup(world, canvas, "ShopScreen", s, {1100.0f, 640.0f}, content::LocaKeys::SHOP_TITLE);
    // Set on the window rather than the root, so fading this group leaves the backdrop alone.
    s->cg = &w.AddComponent<engine::CanvasGroup>();
    // Makes one shop item of the widget type that the first argument points to. That pointer
    // serves only to name the type, is never read, and is passed as null.
    const auto item = [&](auto* widget, int index, K::ButtonColor color) {
        using Widget = std::remove_pointer_t<decltype(widget)>;
        // The four items are centred at -390, -130, 130 and 390. The 1.5 is the middle of indices
        // 0 to 3, so a fifth item would need it changed as well as a wider window.
        GameObject& o =
            K::Element(world, "item" + std::to_string(index), w, CENTRE,
                       {(static_cast<float>(index) - 1.5f) * 260.0f, 0.0f}, {240.0f, 340.0f})
                .Owner();
        K::PanelImage(o, "slot");
        auto& widgetRef = o.AddComponent<Widget>();
        // The index chooses both place and store item, 0 giving 101 and 3 giving 104, so it must
        // stay below the length of SHOP_ITEM_IDS.
        widgetRef.id = PopupsLayout::SHOP_ITEM_IDS[index];
        widgetRef.coinIcon = &coin(world, "coinIcon", o, {0.0f, 70.0f}, 80.0f);
        widgetRef.amountText = &text(world, "amountText", o, {0.0f, 0.0f}, 220.0f, 44.0f);
        widgetRef.btn = &K::LabelledButton(world, "btn", o, CENTRE, {0.0f, -110.0f},
                                           {200.0f, 80.0f}, {}, &widgetRef.priceText, color);
        s->items.push_back(&widgetRef);
        return &widgetRef;
    };
    item(static_cast<ShopScreenItemStandard*>(nullptr), 0, K::ButtonColor::Orange);
    item(static_cast<ShopScreenItemStandard*>(nullptr), 1, K::ButtonColor::Orange);
    auto* offer = item(static_cast<ShopScreenItemOffer*>(nullptr), 2, K::ButtonColor::Orange);
    // Fits between the coin, whose top is at 110, and the slot's edge at 170: a font size of 26
    // gives a box from about 124 to 166.
    offer->timerText = &text(world, "timerText", offer->Owner(), {0.0f, 145.0f}, 220.0f, 26.0f);
    auto* video = item(static_cast<ShopScreenItemAd*>(nullptr), 3, K::ButtonColor::Green);
    warnsOffline(*video->btn);
    // The video pack has no price: its button only says what it does.
    video->priceText->SetText("\u25B6");
    // Cleared only after the sign is written. The label stays on the button, but the widget has no
    // pointer left through which to put a price over it.
    video->priceText = nullptr;
    s->closeBtn = &K::LocalizedButton(world, "closeBtn", w, CENTRE, {0.0f, -260.0f}, {260.0f, 80.0f},
                                      content::LocaKeys::CLOSE_BTN, K::ButtonColor::Blue);
    ShopScreen::SetInstance(s);
    s->Owner().SetActive(false);
}

}  // namespace

// Everything is made a child of the canvas in the order of these calls, so swapping them changes
// the order of the siblings.
void PopupsLayout::Build(World& world, GameObject& canvas) {
    world.CreateObject("FlyingObjectsEmitter", &canvas).AddComponent<FlyingObjectsEmitter>();
    buildFinish(world, canvas);
    buildAddTime(world, canvas);
    buildBomb(world, canvas);
    buildLifeLose(world, canvas);
    buildRefill(world, canvas);
    buildFreeCoins(world, canvas);
    buildShop(world, canvas);
    buildOptionsAndHelp(world, canvas);
}

}  // namespace vellmoor::ui
