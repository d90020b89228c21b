/*
 * Pops the button in or out through one shared sequence, killed first so that a show and a hide
 * never run together.
 */
#include "src/tutorial/TutorContinueBtn.h"

#include "src/tutorial/TutorPop.h"

#include <utility>

namespace vellmoor::tutorial {

void TutorContinueBtn::Show(std::function<void()> complete) {
    mSeq.Kill();
    mSeq = tutorpop::PopIn(*this, {1.0f, 1.0f, 1.0f}, std::move(complete));
}

void TutorContinueBtn::Hide(std::function<void()> complete) {
    mSeq.Kill();
    mSeq = tutorpop::PopOut(*this, std::move(complete));
}

}  // namespace vellmoor::tutorial
