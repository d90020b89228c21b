/*
 * Builds the test ad panel and turns a button press into the result of a show. Template describes
 * the backdrop, this component and the two buttons; Start finds the buttons by name and subscribes
 * to their clicks. The provider passes the callback through Init, and answer uses it up on the
 * first press.
 */
#include "src/ads/FakeAdView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vellmoor::ads {
namespace {

// Describes a button with a child object for its label. The label pointer is captured as it is,
// not copied, so the text must outlive the template; the string literals passed by Template do.
engine::ObjectTemplate button(const char* name, const char* label, engine::Vec2 anchor) {
    engine::ObjectTemplate t;
    t.Name = name;
    t.Components.push_back([anchor](engine::GameObject& o) {
        auto& rect = o.AddComponent<engine::RectTransform>();
        // Both anchors get the same point: x is 0.3 for cancel and 0.7 for complete, with y at 0.3
        // for both.
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta({240.0f, 80.0f});
        o.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x3A6EA5));
        o.AddComponent<engine::Button>();
    });
    engine::ObjectTemplate text;
    text.Name = "label";
    text.Components.push_back([label](engine::GameObject& o) {
        o.AddComponent<engine::RectTransform>().Stretch();
        auto& t = o.AddComponent<engine::Text>();
        t.SetText(label);
        t.SetAlignment(engine::TextAlignment::MiddleCenter);
    });
    t.Children.push_back(std::move(text));
    return t;
}

}  // namespace

engine::ObjectTemplate FakeAdView::Template() {
    engine::ObjectTemplate panel;
    panel.Name = "FakeAdPanel";
    panel.Components.push_back([](engine::GameObject& o) {
        o.AddComponent<engine::RectTransform>().Stretch();
        o.AddComponent<engine::Image>().SetColor(engine::Color::FromHex(0x101010, 0.9f));
        o.AddComponent<FakeAdView>();
    });
    // The object names must match the ones Start looks up, or the button stays unconnected.
    panel.Children.push_back(button("cancelBtn", "Cancel", {0.3f, 0.3f}));
    panel.Children.push_back(button("completeBtn", "Complete", {0.7f, 0.3f}));
    return panel;
}

// The callback is read only when a button is pressed, so this may run before or after Start.
void FakeAdView::Init(IAdsProvider::CompleteShowCallback callback) { mCallback = std::move(callback); }

void FakeAdView::Start() {
    // A button assigned beforehand is kept; the lookup by name only fills a missing one.
    if (cancelBtn == nullptr) {
        if (auto* o = Owner().Child("cancelBtn")) cancelBtn = o->GetComponent<engine::Button>();
    }
    if (completeBtn == nullptr) {
        if (auto* o = Owner().Child("completeBtn")) completeBtn = o->GetComponent<engine::Button>();
    }
    if (cancelBtn != nullptr) {
        // Removing first means a repeated Start leaves one subscription instead of two.
        cancelBtn->OnClickEvent.Remove(this, &FakeAdView::onCancel);
        cancelBtn->OnClickEvent.Add(this, &FakeAdView::onCancel);
    }
    if (completeBtn != nullptr) {
        completeBtn->OnClickEvent.Remove(this, &FakeAdView::onComplete);
        completeBtn->OnClickEvent.Add(this, &FakeAdView::onComplete);
    }
}

void FakeAdView::OnDestroy() {
    if (cancelBtn != nullptr) cancelBtn->OnClickEvent.RemoveAll(this);
    if (completeBtn != nullptr) completeBtn->OnClickEvent.RemoveAll(this);
}

void FakeAdView::answer(AdShowResTypes result) {
    // Emptied before the call, so a press that happens while the callback is running finds nothing
    // to call.
    auto callback = std::exchange(mCallback, nullptr);
    if (callback) callback(result, {});
    Owner().SetActive(false);
}

}  // namespace vellmoor::ads
