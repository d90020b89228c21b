/*
 * Holds the item lists of one hidden-object scene and turns taps on it into finds, wrong taps and
 * bomb events. Awake gathers the scene's objects, InitForGame picks and shuffles the items to
 * search for and sets or restores the bomb, and StartGame then resets the wrong-tap counts and
 * starts the fuse. A find is only marked and announced here: the item stays in the lists until
 * RemoveFindedItems is called with it. The input flag, tutorial item, camera and current instance
 * are shared through static accessors, and the same input flag that gates taps also holds the
 * fuse.
 */
#include "src/gameplay/HOGameSceneManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/text/AsciiCase.h"
#include "src/gameplay/HOGameBackground.h"
#include "src/gameplay/HOGameCam.h"
#include "src/gameplay/HOGameHiddenItem.h"
#include "src/gameplay/HOGameHiddenItemPatch.h"
#include "src/gameplay/HOGamePassiveItem.h"
#include "src/gameplay/SceneProgressStore.h"
#include "src/gameplay/SceneTemplateReader.h"

#include <algorithm>
#include <fmt/format.h>

namespace vellmoor::gameplay {

namespace {

// One name for starting and stopping the fuse task, so that stopCloseWordItem finds whatever
// startCloseWordItem or continueCloseWordItem began.
constexpr const char* CLOSE_WORD_TASK = "closeWord";

// Kept once per World rather than per manager. Awake and OnDestroy leave CanInput as it is, so its
// value carries over from one scene to the next until SetCanInput changes it.
struct SceneState final {
    HOGameSceneManager* Instance = nullptr;
    bool CanInput = false;
    HOGameHiddenItem* TutorialItem = nullptr;
    engine::Camera* HogCamera = nullptr;
};

SceneState& state() { return engine::World::Current().Static<SceneState>(); }

engine::IPrefs& prefs() { return engine::World::Current().Service<engine::IPrefs>(); }

SceneProgressStore progress() { return SceneProgressStore(prefs()); }

}  // namespace

HOGameSceneManager* HOGameSceneManager::Instance() { return state().Instance; }
bool HOGameSceneManager::CanInput() { return state().CanInput; }
void HOGameSceneManager::SetCanInput(bool canInput) { state().CanInput = canInput; }
HOGameHiddenItem* HOGameSceneManager::TutorialItem() { return state().TutorialItem; }
void HOGameSceneManager::SetTutorialItem(HOGameHiddenItem* item) { state().TutorialItem = item; }
engine::Camera* HOGameSceneManager::HogCamera() { return state().HogCamera; }

void HOGameSceneManager::Awake() {
    state().Instance = this;
    // This is the scene's own camera. It serves only until InitForGame is given another one, which
    // takes over its framing.
    if (auto* cam = Owner().Child(SceneTemplateReader::CAMERA_OBJECT)) mHogCamera = cam->GetComponent<engine::Camera>();
    state().HogCamera = mHogCamera;
    Owner().GetComponentsInChildren(mHiddenItems, true);
    std::vector<HOGameBackground*> backs;
    Owner().GetComponentsInChildren(backs, true);
    mBackgroundItem = backs.empty() ? nullptr : backs.front();
    Owner().GetComponentsInChildren(mPassiveItems, true);
    Owner().GetComponentsInChildren(mPatchItems, true);
    // Links each item to the patch object whose name equals its companion name exactly; the first
    // match wins. The link is what later lets a find or a shake hide the patch together with its
    // item.
    for (auto* item : mHiddenItems) {
        if (item->CompanionName().empty()) continue;
        for (auto* patch : mPatchItems) {
            if (patch->Owner().Name() == item->CompanionName()) {
                item->SetPatchItemGO(&patch->Owner());
                break;
            }
        }
    }
}

void HOGameSceneManager::OnDestroy() {
    // The fuse task works on the members cleared below, so it has to stop before they go.
    StopAllTasks();
    if (mBackgroundItem != nullptr) mBackgroundItem->OnPointerDownEvent.RemoveAll(this);
    HOGameCam::OnCamPosChangedEvent().RemoveAll(this);
    auto& s = state();
    // The next scene's manager may already have made itself the instance in its Awake. Clearing
    // without this check would wipe the camera and tutorial item that belong to the new scene.
    if (s.Instance == this) {
        s.HogCamera = nullptr;
        s.TutorialItem = nullptr;
        s.Instance = nullptr;
    }
    mHiddenItems.clear();
    mPassiveItems.clear();
    mPatchItems.clear();
    mActiveInSessionItems.clear();
    mActiveItemsInSearch.clear();
    mActiveItemsAtStart.clear();
    mNeedFindModItem = nullptr;
    mSelectedItem1 = nullptr;
}

// Frames the whole scene height with the scene's origin in a corner of the view. A 1920 x 1080
// scene gives an orthographic size of 540 and a camera at (960, 540); the depth is left alone.
void HOGameSceneManager::SetSceneSize(int width, int height) {
    mSceneWidth = width;
    mSceneHeight = height;
    if (mHogCamera != nullptr) {
        mHogCamera->SetOrthographicSize(height * 0.5f);
        auto& t = mHogCamera->GetTransform();
        t.SetLocalPosition({width * 0.5f, height * 0.5f, t.LocalPosition().Z});
    }
}

void HOGameSceneManager::SetBlockedRects(engine::Vec2 leftRect, engine::Vec2 rightRect) {
    mLeftUIItemsRect = leftRect;
    mRightUIItemsRect = rightRect;
}

float HOGameSceneManager::CameraOrtoSize() const { return mHogCamera != nullptr ? mHogCamera->OrthographicSize() : 0.0f; }

// Without a HOGameCam the view cannot zoom, so the neutral factor 1 is reported.
float HOGameSceneManager::CameraZoomValue() const { return mHoGameCam != nullptr ? mHoGameCam->CurZoom() : 1.0f; }

// The order inside matters: items need their search indices before the bomb is chosen, and the
// bomb must be chosen before a restore, which may keep it. A null usecam leaves the scene's own
// camera in place, without zoom or movement.
void HOGameSceneManager::InitForGame(std::string curModeName, int diff, int layout, int closedWordsTimerSecs,
                                     int bombIndx, bool needRestore, engine::Camera* usecam,
                                     std::string_view tutorialItemName) {
    if (usecam != nullptr) {
        // Position and size must be copied before the scene's camera is destroyed, as its object
        // goes at once.
        if (mHogCamera != nullptr) {
            usecam->GetTransform().SetPosition(mHogCamera->GetTransform().Position());
            usecam->SetOrthographicSize(mHogCamera->OrthographicSize());
            GetWorld().DestroyImmediate(mHogCamera->Owner());
        }
        mHogCamera = usecam;
        state().HogCamera = usecam;
        // The camera passed in can outlive a scene and still carry the HOGameCam of an earlier
        // one, so that is dropped and a fresh one added.
        if (auto* old = usecam->Owner().GetComponent<HOGameCam>()) GetWorld().Destroy(*old);
        mHoGameCam = &usecam->Owner().AddComponent<HOGameCam>();
        HOGameCam::OnCamPosChangedEvent().Remove(this, &HOGameSceneManager::onCamPosChanged);
        HOGameCam::OnCamPosChangedEvent().Add(this, &HOGameSceneManager::onCamPosChanged);
    }
    mCurModeName = std::move(curModeName);
    mCurDiff = diff;
    mCurLayout = layout;
    mClosingWordsTimerSec = closedWordsTimerSecs;
    mBombIndx = bombIndx;

    auto material = engine::Material::Find(engine::Material::DEFAULT_SPRITE);
    if (mBackgroundItem != nullptr) mBackgroundItem->SetMaterials(material);
    for (auto* item : mHiddenItems) {
        item->LowerName();
        item->SetMaterials(material);
    }
    for (auto* item : mPassiveItems) item->SetMaterials(material);
    for (auto* item : mPatchItems) item->SetMaterials(material);

    if (mBackgroundItem != nullptr) {
        // Removing before adding keeps a single subscription if set-up runs again; a double one
        // would count each wrong tap twice.
        mBackgroundItem->OnPointerDownEvent.Remove(this, &HOGameSceneManager::onBackgroundClick);
        mBackgroundItem->OnPointerDownEvent.Add(this, &HOGameSceneManager::onBackgroundClick);
    }

    // Items of this level are told apart by a part of their object name. Difficulty 2 and layout 3
    // look for "_silhouette_2_3" in silhouette mode and for "_item01_diff2_layout_3" in the other
    // modes. The object name is lowered first, so its letter case does not matter.
    const std::string pattern = mCurModeName == "silhouette" ? fmt::format("_silhouette_{}_{}", diff, layout)
                                                             : fmt::format("_item01_diff{}_layout_{}", diff, layout);
    Items pool;
    Items others;
    for (auto* item : mHiddenItems) {
        (engine::ToLowerAscii(item->Owner().Name()).find(pattern) != std::string::npos ? pool : others).push_back(item);
    }
    auto& random = GetWorld().GetRandom();
    Items order;
    // Shuffles by drawing without replacement: each pass moves one random item from the pool to
    // the order. The upper bound of Range is exclusive, so with 3 items left the pick is 0, 1 or
    // 2.
    while (!pool.empty()) {
        const int pick = random.Range(0, static_cast<int>(pool.size()));
        order.push_back(pool[pick]);
        pool.erase(pool.begin() + pick);
    }
    mActiveInSessionItems.insert(mActiveInSessionItems.end(), order.begin(), order.end());
    mActiveItemsInSearch.insert(mActiveItemsInSearch.end(), order.begin(), order.end());
    mActiveItemsAtStart.insert(mActiveItemsAtStart.end(), order.begin(), order.end());
    for (std::size_t i = 0; i < mActiveInSessionItems.size(); ++i) {
        auto* item = mActiveInSessionItems[i];
        item->EnableSearch();
        // The search index is the item's place in the shuffled order. The bomb choice and the
        // sorting of the starting names below both read it.
        item->SetSearchIndx(static_cast<int>(i));
        item->OnItemClickEvent.Remove(this, &HOGameSceneManager::onItemClick);
        item->OnItemClickEvent.Add(this, &HOGameSceneManager::onItemClick);
    }
    for (auto* item : others) item->SetPassive();

    setupGameModificators();
    // The start data is written only for a fresh level. Writing it before a restore would replace
    // the saved start with the new shuffle.
    if (needRestore) {
        restoreData();
    } else {
        SaveStartData();
    }
    // After a restore the starting list keeps the fresh order; its names read in list order.
    Items byIndex = mActiveItemsAtStart;
    std::stable_sort(byIndex.begin(), byIndex.end(),
                     [](const auto* a, const auto* b) { return a->SearchIndx() < b->SearchIndx(); });
    mItemNamesAtStart.clear();
    for (const auto* item : byIndex) mItemNamesAtStart.push_back(item->ItemName());
    // An empty name leaves the tutorial item untouched, while a name that matches nothing clears
    // it. The wanted name is lowered, so "Red_Vase" finds the item named "red_vase".
    if (!tutorialItemName.empty()) {
        const std::string wanted = engine::ToLowerAscii(tutorialItemName);
        state().TutorialItem = nullptr;
        for (auto* item : mActiveInSessionItems) {
            if (item->ItemName() == wanted) {
                state().TutorialItem = item;
                break;
            }
        }
    }
}

// Needs InitForGame first, as it reads the session list and the bomb. After a restore that list
// holds the items still to find, and their wrong-tap counts begin again at zero. A restored fuse
// goes on with the seconds it had left, a fresh one gets the full countdown.
void HOGameSceneManager::StartGame(bool needRestore) {
    mTopWrongElemsList.clear();
    for (const auto* item : mActiveInSessionItems) mTopWrongElemsList.push_back({item->ItemName(), 0, false});
    if (isBombMode()) {
        if (needRestore) {
            continueCloseWordItem();
        } else {
            startCloseWordItem();
        }
    }
}

void HOGameSceneManager::ContinueGame() {
    if (isBombMode()) continueCloseWordItem();
}

void HOGameSceneManager::SaveStartData() { progress().SaveStart(mActiveItemsInSearch); }

// Writes the progress and then has the preferences saved; WriteData alone leaves that second step
// to its caller.
void HOGameSceneManager::SaveData() {
    WriteData();
    prefs().Save();
}

void HOGameSceneManager::WriteData() {
    // The bomb is handed over only in bomb mode. In other modes the store gets null, whatever the
    // member holds.
    progress().Write(mActiveItemsInSearch, mCurModeName, isBombMode() ? mNeedFindModItem : nullptr, mCloseSecTotalDur,
                     mCloseWordSec);
}

void HOGameSceneManager::restoreData() {
    const SceneProgressStore store = progress();
    auto lists = store.RestoreLists(mActiveItemsInSearch);
    // With no saved lists the fresh shuffle and the freshly chosen bomb stay in use.
    if (!lists) return;
    if (lists->InSearch) {
        mActiveItemsInSearch = std::move(*lists->InSearch);
        // Items found before the save must not count as still active, so the session list shrinks
        // to the saved search list too.
        mActiveInSessionItems = mActiveItemsInSearch;
    }
    mActiveItemsAtStart = std::move(lists->AtStart);
    if (isBombMode()) restoreBomb(store);
}

void HOGameSceneManager::restoreBomb(const SceneProgressStore& store) {
    using Outcome = SceneProgressStore::Bomb::Outcome;
    const auto bomb = store.RestoreBomb(mCurModeName, mActiveItemsInSearch);
    switch (bomb.What) {
    case Outcome::OtherMode:
        // Taking over the saved mode also decides what follows: unless it is "bomb", StartGame and
        // ContinueGame start no fuse.
        mCurModeName = bomb.Mode;
        break;
    case Outcome::Defused:
        stopCloseWordItem();
        mNeedFindModItem = nullptr;
        break;
    case Outcome::Armed:
        mNeedFindModItem = bomb.Item;
        // StartGame must continue this fuse rather than start it, since a start would overwrite
        // the seconds left with the full countdown.
        mCloseWordSec = bomb.FuseLeft;
        break;
    case Outcome::Missing:
        // The fresh bomb would otherwise have no time at all: it gets the full countdown.
        mCloseWordSec = mClosingWordsTimerSec;
        break;
    }
}

bool HOGameSceneManager::isBombMode() const { return mCurModeName == "bomb"; }

// From here on isBombMode is false, so ContinueGame starts no fuse and WriteData passes on no
// bomb.
void HOGameSceneManager::DeactivateClosedWordsMode() { mCurModeName = "standart"; }

// --- taps ----------------------------------------------------------------------------------

void HOGameSceneManager::onItemClick(HOGameHiddenItem* item) {
    engine::Log::Info("Item clicked:{}", item->ItemName());
    // While a tutorial item is set, taps on items count even with input off, so the tutorial can
    // hold the rest of the scene. A closed item still gives no mistake then, because
    // onMistakeClick checks the input flag itself.
    if (!CanInput() && TutorialItem() == nullptr) return;
    if (item->IsClosed()) {
        onMistakeClick();
        return;
    }
    mSelectedItem1 = item;
    // Search goes off and the item is marked before the event is raised, so listeners that ask for
    // ActiveItemsCnt already get the count without it.
    item->DisableSearch();
    item->SetIsFounded(true);
    item->HidePatchImage();
    for (auto& e : mTopWrongElemsList) {
        if (e.Name == item->ItemName()) {
            e.Founded = true;
            break;
        }
    }
    OnItemFindedEvent.Invoke(Items{item});
}

bool HOGameSceneManager::cameraBusy() const {
    return mHoGameCam != nullptr && (mHoGameCam->IsMoving() || mHoGameCam->NowInZoom());
}

// Each rectangle is a width and height measured from its side of the screen and from y = 0. On a
// 1920 wide screen a right rectangle of (300, 200) starts at x = 1620: a tap at (1700, 100) is
// blocked, one at (1700, 250) is not.
bool HOGameSceneManager::inBlockedRect(engine::Vec2 p) const {
    const float width = static_cast<float>(engine::Screen::Current().Width());
    return (p.X < mLeftUIItemsRect.X && p.Y < mLeftUIItemsRect.Y) ||
           (p.X > width - mRightUIItemsRect.X && p.Y < mRightUIItemsRect.Y);
}

// Only background taps are tested against the HUD corners; a tap on a closed item goes straight to
// onMistakeClick.
void HOGameSceneManager::onBackgroundClick() {
    if (!CanInput() || cameraBusy()) return;
    const auto& touches = GetWorld().GetInput().SceneTouches();
    if (!touches.empty() && inBlockedRect(touches.front().Position)) return;
    onMistakeClick();
}

void HOGameSceneManager::onMistakeClick() {
    if (!CanInput() || cameraBusy()) return;
    // The finger of the tap is one that went down on the scene, not one resting on the HUD.
    const auto& touches = GetWorld().GetInput().SceneTouches();
    if (touches.empty() || mHogCamera == nullptr) return;
    const engine::Vec2 screen = touches.front().Position;
    const engine::Vec3 viewport = mHogCamera->ScreenToViewportPoint({screen.X, screen.Y, 0.0f});
    // Viewport coordinates run from 0 to 1 across the camera's picture, so a tap outside it costs
    // nothing.
    if (viewport.X < 0.0f || viewport.X > 1.0f || viewport.Y < 0.0f || viewport.Y > 1.0f) return;
    // A wrong tap counts against every item not yet found, as the player was still looking for
    // each of them. With items A, B and C, a wrong tap, the find of A and another wrong tap give A
    // 1, B 2 and C 2.
    for (auto& e : mTopWrongElemsList) {
        if (!e.Founded) ++e.WrongCounter;
    }
    OnMistakeClickEvent.Invoke();
}

// Destroys the items, so callers must not use their pointers afterwards. The argument must not be
// one of the manager's own lists, because erasing from it would upset the loop.
void HOGameSceneManager::RemoveFindedItems(const Items& items) {
    bool bombRemoved = false;
    for (auto* item : items) {
        if (item == mNeedFindModItem) bombRemoved = true;
        std::erase(mActiveInSessionItems, item);
        std::erase(mActiveItemsInSearch, item);
        // The object goes now, so no list may keep pointing at it; the starting list lives on
        // as names.
        std::erase(mActiveItemsAtStart, item);
        std::erase(mHiddenItems, item);
        if (item == mSelectedItem1) mSelectedItem1 = nullptr;
        if (item == TutorialItem()) SetTutorialItem(nullptr);
        GetWorld().DestroyImmediate(item->Owner());
    }
    if (bombRemoved) updateGameModificators();
}

// A tapped item stays in the list while its find plays out, so it is filtered by its mark: 5
// listed items with 1 just tapped give 4.
int HOGameSceneManager::ActiveItemsCnt() const {
    return static_cast<int>(std::count_if(mActiveInSessionItems.begin(), mActiveInSessionItems.end(),
                                          [](const auto* item) { return !item->IsFounded(); }));
}

std::vector<HOGameSceneManager::TopWrongElement> HOGameSceneManager::TopWrongItemsList() const {
    std::vector<TopWrongElement> out;
    std::copy_if(mTopWrongElemsList.begin(), mTopWrongElemsList.end(), std::back_inserter(out),
                 [](const auto& e) { return e.WrongCounter > 0; });
    // The worst come first, and the stable sort keeps ties in list order: counts a 2, b 0, c 5, d
    // 2 give c, a, d.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.WrongCounter > b.WrongCounter; });
    return out;
}

// Despite its name this compares the whole item name, letter case included; a part of a name finds
// nothing.
HOGameHiddenItem* HOGameSceneManager::FindItemContainName(std::string_view itemName) const {
    for (auto* item : mActiveItemsInSearch) {
        if (item->ItemName() == itemName) return item;
    }
    return nullptr;
}

HOGameHiddenItem* HOGameSceneManager::FindRandomItem() {
    if (mActiveItemsInSearch.empty()) return nullptr;
    return mActiveItemsInSearch[static_cast<std::size_t>(
        GetWorld().GetRandom().Range(0, static_cast<int>(mActiveItemsInSearch.size())))];
}

HOGameHiddenItem* HOGameSceneManager::FindAndShakeAnimItemContainName(std::string_view itemName) {
    HOGameHiddenItem* item = FindItemContainName(itemName);
    if (item == nullptr) return nullptr;
    auto& t = item->GetTransform();
    // The resting place is taken before the item's depth changes, since the callback puts back
    // exactly this position when the shake ends.
    const engine::Vec3 remembered = t.LocalPosition();
    t.SetLocalPosition({remembered.X, remembered.Y, 10.0f});
    engine::GameObject* patch = item->PatchItemGO();
    if (patch != nullptr) patch->SetActive(false);
    OnNeedShowNightEffectEvent.Invoke(item);
    // The item owns the shake, so the callback never runs for an item already destroyed.
    item->ShakeAnim([item, remembered] {
        if (auto* p = item->PatchItemGO()) p->SetActive(true);
        item->GetTransform().SetLocalPosition(remembered);
    });
    return item;
}

// --- bomb ----------------------------------------------------------------------------------

void HOGameSceneManager::setupGameModificators() {
    // Picks the bomb among the open items, skipping the one at the reserved search index. If none
    // qualifies there is no bomb, and closeWordTask ends at once without raising an event.
    mNeedFindModItem = nullptr;
    if (!isBombMode()) return;
    Items eligible;
    for (auto* item : mActiveItemsInSearch) {
        if (!item->IsClosed() && item->SearchIndx() != NO_BOMB_SEARCH_INDEX) eligible.push_back(item);
    }
    if (eligible.empty()) return;
    int index = mBombIndx;
    // The index counts within the eligible items, and -1 asks for a random one. With 5 eligible
    // items, 4 takes the last, while 5 or -2 is logged and becomes random.
    if (index < -1 || index >= static_cast<int>(eligible.size())) {
        engine::Log::Warning("[HOGameSceneManager] bombindx {} is outside the {} eligible items; a random one is taken",
                             index, eligible.size());
        index = -1;
    }
    if (index == -1) index = GetWorld().GetRandom().Range(0, static_cast<int>(eligible.size()));
    mNeedFindModItem = eligible[static_cast<std::size_t>(index)];
}

// Forgets the bomb once it has left the search list. Only addresses are compared, so this works
// although RemoveFindedItems has already destroyed the object.
void HOGameSceneManager::updateGameModificators() {
    if (mNeedFindModItem != nullptr &&
        std::find(mActiveItemsInSearch.begin(), mActiveItemsInSearch.end(), mNeedFindModItem) !=
            mActiveItemsInSearch.end()) {
        return;
    }
    mNeedFindModItem = nullptr;
}

void HOGameSceneManager::startCloseWordItem() {
    stopCloseWordItem();
    mCloseWordSec = mCloseSecTotalDur = mClosingWordsTimerSec;
    StartTask(closeWordTask(), CLOSE_WORD_TASK);
}

// Leaves the seconds left as they are but sets the total to the full countdown, so progress
// resumes where it stood: 45 of 60 seconds left goes on from 25 percent, not from 0.
void HOGameSceneManager::continueCloseWordItem() {
    stopCloseWordItem();
    mCloseSecTotalDur = mClosingWordsTimerSec;
    StartTask(closeWordTask(), CLOSE_WORD_TASK);
}

void HOGameSceneManager::stopCloseWordItem() { StopTask(CLOSE_WORD_TASK); }

// Burns the fuse in steps, raising a start event, progress after each counted step and a
// completion at zero. The seconds left live in a member, not in the task, so a save can read them
// and a later task can go on from them.
engine::Task HOGameSceneManager::closeWordTask() {
    if (mNeedFindModItem == nullptr) co_return;
    OnItemCloseWordStartEvent.Invoke(mNeedFindModItem);
    while (true) {
        if (!CanInput()) co_await engine::WaitUntil{[] { return HOGameSceneManager::CanInput(); }};
        co_await engine::WaitRealSeconds{CLOSE_WORD_STEP_SECONDS};
        // Input may have gone off while this step was pending: the fuse must not burn during a hold.
        if (!CanInput()) continue;
        mCloseWordSec -= CLOSE_WORD_STEP_SECONDS;
        // The bomb may have been found and removed during the wait, in which case the fuse ends
        // silently.
        if (mNeedFindModItem == nullptr) co_return;
        // Share of the fuse already burnt: with a total of 60 and 45 left it is 15 / 0.6 = 25
        // percent.
        const double percent = (mCloseSecTotalDur - mCloseWordSec) / (mCloseSecTotalDur / 100.0);
        OnItemCloseWordProgressEvent.Invoke(mNeedFindModItem, static_cast<float>(percent));
        if (mCloseWordSec <= 0.0) {
            OnItemCloseWordCompleteEvent.Invoke(Items{mNeedFindModItem});
            // With the bomb forgotten, a later ContinueGame starts a task that ends immediately
            // instead of completing a second time.
            mNeedFindModItem = nullptr;
            co_return;
        }
    }
}

// --- camera --------------------------------------------------------------------------------

void HOGameSceneManager::onCamPosChanged() { OnCamPosChangedEvent.Invoke(); }

// Without a HOGameCam there is nothing to wait for, so the callback runs at once and the caller's
// sequence still goes on. ZoomOutAndMoveCam keeps the same rule.
void HOGameSceneManager::ZoomOutCam(std::function<void()> completeCallback) {
    if (mHoGameCam != nullptr) {
        mHoGameCam->ZoomOut(std::move(completeCallback));
    } else if (completeCallback) {
        completeCallback();
    }
}

void HOGameSceneManager::ZoomOutAndMoveCam(engine::Vec3 newLocalCamPos, float dur,
                                           std::function<void()> completeCallback) {
    if (mHoGameCam != nullptr) {
        mHoGameCam->ZoomOutAndMoveToPos(newLocalCamPos, dur, std::move(completeCallback));
    } else if (completeCallback) {
        completeCallback();
    }
}

void HOGameSceneManager::SetCamLeftPos() {
    if (mHoGameCam != nullptr) mHoGameCam->SetLeftPos();
}

}  // namespace vellmoor::gameplay
