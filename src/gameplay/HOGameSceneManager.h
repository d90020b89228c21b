// The root of a hidden-object scene: it holds the scene's objects, decides at the start of a
// level which hidden items are in search (a pool chosen by object name, shuffled), which one
// carries the bomb, turns taps into finds and wrong taps, runs the bomb countdown, relays camera
// requests and hands the saving and restoring of an unfinished level to SceneProgressStore.
//
// Rules:
//  - One live instance (Instance()); the level play controller creates it from the scene
//    bundle, calls InitForGame then StartGame, and destroys it when the level ends.
//  - The list in search is fixed at the start and only shrinks; an item stays listed through
//    its found animation and leaves with RemoveFindedItems.
//  - CanInput() is the level's master input switch: while false, backdrop taps, camera gestures
//    and the countdown stand still, and item taps count only while a tutorial item is set.
//  - What is saved and how a restore reads it is SceneProgressStore's (its rules hold here);
//    WriteData leaves the save to the caller, which commits the lists together with the game
//    state.
//  - The countdown runs in 0.05 s steps of real time; starting it stops a running one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
}

namespace vellmoor::gameplay {

class HOGameBackground;
class HOGameCam;
class HOGameHiddenItem;
class HOGameHiddenItemPatch;
class HOGamePassiveItem;
class SceneProgressStore;

class HOGameSceneManager final : public engine::Component {
public:
    static constexpr double CLOSE_WORD_STEP_SECONDS = 0.05;
    /// The list position that never carries the bomb.
    static constexpr int NO_BOMB_SEARCH_INDEX = 2;

    /// Wrong-tap statistics of one item of the level.
    struct TopWrongElement final {
        std::string Name;
        std::int32_t WrongCounter = 0;
        bool Founded = false;
    };

    using Items = std::vector<HOGameHiddenItem*>;

    engine::Event<const Items&> OnItemFindedEvent;
    engine::Event<HOGameHiddenItem*> OnItemCloseWordStartEvent;
    engine::Event<HOGameHiddenItem*, float> OnItemCloseWordProgressEvent;
    engine::Event<const Items&> OnItemCloseWordCompleteEvent;
    engine::Event<> OnMistakeClickEvent;
    engine::Event<HOGameHiddenItem*> OnNeedShowNightEffectEvent;
    engine::Event<> OnCamPosChangedEvent;

    static HOGameSceneManager* Instance();
    static bool CanInput();
    static void SetCanInput(bool canInput);
    static HOGameHiddenItem* TutorialItem();
    static void SetTutorialItem(HOGameHiddenItem* item);
    static engine::Camera* HogCamera();

    void Awake() override;
    void OnDestroy() override;

    // --- scene data ------------------------------------------------------------------------
    /// Stores the size and frames the whole picture with the scene's own camera.
    void SetSceneSize(int width, int height);
    void SetBlockedRects(engine::Vec2 leftRect, engine::Vec2 rightRect);

    // --- the level -------------------------------------------------------------------------
    void InitForGame(std::string curModeName, int diff, int layout, int closedWordsTimerSecs, int bombIndx,
                     bool needRestore, engine::Camera* usecam, std::string_view tutorialItemName);
    void StartGame(bool needRestore);
    void ContinueGame();
    void SaveStartData();
    void SaveData();
    /// What SaveData writes, without saving the store.
    void WriteData();
    void DeactivateClosedWordsMode();
    void RemoveFindedItems(const Items& items);

    // --- queries ---------------------------------------------------------------------------
    engine::Camera* HogCam() const { return mHogCamera; }
    HOGameCam* GameCam() const { return mHoGameCam; }
    float CameraOrtoSize() const;
    float CameraZoomValue() const;
    engine::Vec2 SceneResolution() const { return {static_cast<float>(mSceneWidth), static_cast<float>(mSceneHeight)}; }
    /// Every hidden item still in the scene.
    const Items& HiddenItems() const { return mHiddenItems; }
    const Items& ActiveItemsInSearch() const { return mActiveItemsInSearch; }
    /// The starting list's items that are still in the scene (the panel is laid out from it at
    /// set-up, before any item leaves).
    const Items& ActiveItemsAtStart() const { return mActiveItemsAtStart; }
    /// The names of the level's whole starting list, in list order.
    const std::vector<std::string>& ItemNamesAtStart() const { return mItemNamesAtStart; }
    int ActiveItemsCnt() const;
    bool ExistsItemsToSearch() const { return ActiveItemsCnt() > 0; }
    std::vector<TopWrongElement> TopWrongItemsList() const;
    HOGameHiddenItem* FindItemContainName(std::string_view itemName) const;
    HOGameHiddenItem* FindRandomItem();
    HOGameHiddenItem* FindAndShakeAnimItemContainName(std::string_view itemName);
    HOGameBackground* Background() const { return mBackgroundItem; }
    const std::string& CurModeName() const { return mCurModeName; }
    HOGameHiddenItem* BombItem() const { return mNeedFindModItem; }
    double CloseWordSec() const { return mCloseWordSec; }
    double CloseSecTotalDur() const { return mCloseSecTotalDur; }
    HOGameHiddenItem* SelectedItem() const { return mSelectedItem1; }

    // --- camera requests -------------------------------------------------------------------
    void ZoomOutCam(std::function<void()> completeCallback);
    void ZoomOutAndMoveCam(engine::Vec3 newLocalCamPos, float dur, std::function<void()> completeCallback);
    void SetCamLeftPos();

private:
    void onItemClick(HOGameHiddenItem* item);
    void onBackgroundClick();
    void onMistakeClick();
    void onCamPosChanged();
    bool cameraBusy() const;
    bool inBlockedRect(engine::Vec2 screen) const;
    void setupGameModificators();
    void updateGameModificators();
    void startCloseWordItem();
    void continueCloseWordItem();
    void stopCloseWordItem();
    engine::Task closeWordTask();
    void restoreData();
    void restoreBomb(const SceneProgressStore& store);
    bool isBombMode() const;

    std::string mCurModeName;
    int mCurDiff = 0;
    int mCurLayout = 0;
    int mClosingWordsTimerSec = 0;
    int mBombIndx = -1;
    engine::Camera* mHogCamera = nullptr;
    HOGameCam* mHoGameCam = nullptr;
    int mSceneWidth = 512;
    int mSceneHeight = 512;
    Items mHiddenItems;
    HOGameBackground* mBackgroundItem = nullptr;
    std::vector<HOGamePassiveItem*> mPassiveItems;
    std::vector<HOGameHiddenItemPatch*> mPatchItems;
    Items mActiveInSessionItems;
    HOGameHiddenItem* mNeedFindModItem = nullptr;
    HOGameHiddenItem* mSelectedItem1 = nullptr;
    Items mActiveItemsInSearch;
    Items mActiveItemsAtStart;
    std::vector<std::string> mItemNamesAtStart;
    std::vector<TopWrongElement> mTopWrongElemsList;
    engine::Vec2 mLeftUIItemsRect;
    engine::Vec2 mRightUIItemsRect;
    double mCloseWordSec = 0.0;
    double mCloseSecTotalDur = 0.0;
};

}  // namespace vellmoor::gameplay
