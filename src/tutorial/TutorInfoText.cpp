/*
 * Shows and hides the label through one sequence: Show activates it, sets text and place, then
 * pops it in; Hide pops it out from whatever state it is in.
 */
#include "src/tutorial/TutorInfoText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/tutorial/TutorPlacement.h"
#include "src/tutorial/TutorPop.h"

#include <utility>

namespace vellmoor::tutorial {

void TutorInfoText::Awake() { mRt = Owner().GetComponent<engine::RectTransform>(); }

void TutorInfoText::Show(std::string text, engine::Vec2 localPos, engine::Vec2 shiftPos,
                         std::function<void()> complete) {
    mSeq.Kill();
    Owner().SetActive(true);
    if (mInfoText != nullptr) mInfoText->SetText(std::move(text));
    // The offset is simply added: (0, 100) with a shift of (20, -30) lands at (20, 70).
    if (mRt != nullptr) tutorplacement::PlaceAtParentLocal(*mRt, localPos + shiftPos);
    mSeq = tutorpop::PopIn(*this, {1.0f, 1.0f, 1.0f}, std::move(complete));
}

void TutorInfoText::Hide(std::function<void()> complete) {
    mSeq.Kill();
    mSeq = tutorpop::PopOut(*this, std::move(complete));
}

}  // namespace vellmoor::tutorial
