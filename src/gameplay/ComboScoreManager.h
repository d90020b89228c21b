// The level's star points: a find is worth 5 × the combo multiplier in force at the tap, then
// the multiplier rises (the indicator holds it and lets it decay). Without an indicator every
// find is worth 5 points.
#pragma once

namespace vellmoor::gameplay {

class IComboIndicator;

class ComboScoreManager final {
public:
    static constexpr int POINTS_PER_FIND = 5;

    void SetupDI(IComboIndicator* comboIndicator) { mComboIndicator = comboIndicator; }
    void ResetAll();
    void StartGame();
    /// The points of a find; raises the multiplier.
    int CorrectMatch();
    void FailedMatch();
    void PauseGame();
    void Continue();
    void StopGame();
    int CurPoints() const { return mCurPoints; }

private:
    IComboIndicator* mComboIndicator = nullptr;
    int mCurPoints = 0;
};

}  // namespace vellmoor::gameplay
