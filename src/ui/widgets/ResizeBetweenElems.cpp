/*
 * Derives the element's vertical offsets from its neighbours, once all three transforms are known.
 */
#include "src/ui/widgets/ResizeBetweenElems.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vellmoor::ui {

void ResizeBetweenElems::Awake() { mRT = Owner().GetComponent<engine::RectTransform>(); }

void ResizeBetweenElems::apply() {
    if (mRT == nullptr || topRT == nullptr || bottomRT == nullptr) return;
    // A lower element 100 high at y 20 gives a bottom offset of 120; the left offset becomes 0.
    mRT->SetOffsetMin({0.0f, bottomRT->Size().Y + bottomRT->AnchoredPosition().Y});
    mRT->SetOffsetMax({mRT->OffsetMax().X, topRT->AnchoredPosition().Y - topRT->Size().Y});
}

}  // namespace vellmoor::ui
