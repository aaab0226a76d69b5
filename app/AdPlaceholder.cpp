/*
 * Draws placeholder ads, ad views and an exit question as overlay canvases built from code. The
 * public calls of AdPlaceholder do no drawing themselves: each posts a task to the engine, and
 * that task creates a root with MakeCanvas, hangs an "adPanel" node under it and fills it with
 * labels and buttons. A full-screen ad also gets an AdPlaceholderView on its root, which counts
 * down by itself and reports through its callback when it is closed. Views stay up until
 * RemoveView finds their root by id in views_, a map touched just inside posted tasks and so kept
 * without a lock.
 */
#include "app/AdPlaceholder.h"

#include <cmath>

#include "engine/math/Color.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"

namespace app {

namespace {

using publisher::simulated::AdKind;

std::string Tr(std::string_view key) { return framework::I18N::Instance().getValue(key); }

// With both anchors on one point, size is the real size of the node. With anchors spread from {0,
// 0} to {1, 1}, it is added to the parent's size, so {0, 0} fills the parent.
engine::RectTransform* Rect(engine::Node* node, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 position, engine::Vector2 size) {
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Text* Label(engine::Node* parent, const std::string& name, engine::Vector2 position, engine::Vector2 size,
                    int fontSize, std::string text) {
    engine::Node* node = engine::Node::Create(name, parent);
    Rect(node, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* label = node->AddComponent<engine::Text>();
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color::white());
    // A label takes no hits, so a caption lying over a button leaves the touch to the button's own
    // image.
    label->raycastTarget = false;
    label->SetText(std::move(text));
    return label;
}

// The caption starts empty and is handed back through label, which must not be null; the caller
// sets the text, since it can depend on the state of the ad.
engine::Button* CloseButton(engine::Node* parent, engine::Vector2 position, engine::Vector2 size,
                            engine::Text** label) {
    engine::Node* node = engine::Node::Create("btn_adClose", parent);
    Rect(node, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    node->AddComponent<engine::Image>()->SetColor(engine::Color(0.85f, 0.35f, 0.25f, 1));
    auto* button = node->AddComponent<engine::Button>();
    *label = Label(node, "lb_adClose", {0, 0}, size, 30, "");
    return button;
}

const char* TitleKey(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded: return "^AdSimVideo";
        case AdKind::Interstitial: return "^AdSimInterstitial";
        case AdKind::Banner: return "^AdSimBanner";
        case AdKind::Native: return "^AdSimNative";
    }
    // Reached by a value outside the enumerators, which then gets the video title.
    return "^AdSimVideo";
}

}  // namespace

// Needs a child named "adPanel" under the node already, so ShowFullScreen creates the panel before
// it adds this component. With seconds at 0 or less the ad counts as over from the first Refresh.
void AdPlaceholderView::Begin(AdKind kind, double seconds, std::function<void(bool)> closed) {
    kind_ = kind;
    remaining_ = seconds;
    closed_ = std::move(closed);
    engine::Node* panel = node()->Find("adPanel");
    Label(panel, "lb_adTitle", {0, 200}, {640, 80}, 44, Tr(TitleKey(kind)));
    countdown_ = Label(panel, "lb_adCountdown", {0, 40}, {680, 80}, 44, "");
    engine::Text* closeLabel = nullptr;
    CloseButton(panel, {0, -200}, {360, 90}, &closeLabel)->onClick.AddListener([this] { Close(); });
    closeLabel_ = closeLabel;
    Refresh();
}

void AdPlaceholderView::Update() {
    // Once the countdown is over the texts no longer change; the frame that reaches zero has
    // already drawn the final ones.
    if (remaining_ <= 0) return;
    // Real time: an ad plays on while the game's clock is slowed or stopped.
    remaining_ = std::max(0.0, remaining_ - static_cast<double>(engine::Time::unscaledDeltaTime()));
    Refresh();
}

void AdPlaceholderView::Refresh() {
    const bool over = remaining_ <= 0;
    if (engine::Text* countdown = countdown_.Get()) {
        // Rounded up, so the count shows 5 with 4.2 s left and still 1 with 0.3 s left, and 0 is
        // never shown as a count.
        const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining_)));
        countdown->SetText(over ? Tr(kind_ == AdKind::Rewarded ? "^AdSimWatched" : "^AdSimOver")
                                : framework::I18N::Instance().getValue("^AdSimCountdown", seconds));
    }
    // The early-close caption is for a rewarded ad still running; other kinds can be closed at any
    // moment without losing anything.
    if (engine::Text* label = closeLabel_.Get())
        label->SetText(Tr(over || kind_ != AdKind::Rewarded ? "^AdSimClose" : "^AdSimCloseEarly"));
}

void AdPlaceholderView::Close() {
    // The callback is moved out first, so a second press before the node is gone finds it empty
    // and reports nothing. It runs last, from a local copy, and so does not depend on this
    // component after Destroy.
    std::function<void(bool)> closed = std::move(closed_);
    closed_ = nullptr;
    const bool watched = remaining_ <= 0;
    engine::Node::Destroy(node());
    if (closed) closed(watched);
}

engine::Node* AdPlaceholder::MakeCanvas(const std::string& name) const {
    engine::Node* node = engine::Node::Create(engine_, name);
    // Keeps the canvas through a scene change, so an ad on show is not lost with the scene below
    // it.
    node->DontDestroyOnLoad();
    auto* canvas = node->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = kSortingOrder;
    auto* scaler = node->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Positions and sizes in the panels are in units of this 750 by 1334 layout, not in screen
    // pixels.
    scaler->referenceResolution = {750, 1334};
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    node->AddComponent<engine::GraphicRaycaster>();
    return node;
}

void AdPlaceholder::ShowFullScreen(AdKind kind, double seconds, std::function<void(bool)> closed) {
    // The task holds a shared pointer to this object, so it stays alive until the task has run.
    // That requires the object to be owned by a shared_ptr; otherwise shared_from_this throws.
    engine_.Post([self = shared_from_this(), kind, seconds, closed = std::move(closed)] {
        engine::Node* root = self->MakeCanvas(kNodeName);
        engine::Node* panel = engine::Node::Create("adPanel", root);
        Rect(panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // Opaque, and it takes every touch: the game waits behind the ad.
        panel->AddComponent<engine::Image>()->SetColor(engine::Color(0.08f, 0.08f, 0.12f, 0.94f));
        root->AddComponent<AdPlaceholderView>()->Begin(kind, seconds, closed);
    });
}

void AdPlaceholder::ShowView(AdKind kind, int viewId, std::function<void()> closed) {
    engine_.Post([self = shared_from_this(), kind, viewId, closed = std::move(closed)] {
        engine::Node* root = self->MakeCanvas(std::string(kNodeName) + "View");
        engine::Node* panel = engine::Node::Create("adPanel", root);
        const bool banner = kind == AdKind::Banner;
        // The pivot is in the middle, so a strip 120 high placed at y 60 covers 0 to 120 above the
        // bottom edge.
        if (banner) Rect(panel, {0, 0}, {1, 0}, {0, 60}, {0, 120});        // full width at the bottom
        else Rect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 444});  // centred, a third high
        panel->AddComponent<engine::Image>()->SetColor(engine::Color(0.15f, 0.3f, 0.55f, 0.95f));
        Label(panel, "lb_adTitle", {0, banner ? 0.0f : 80.0f}, {640, 80}, banner ? 32 : 40, Tr(TitleKey(kind)));
        // An empty callback gives a view without a close control. Pressing the control just
        // reports; the view itself stays until RemoveView is called.
        if (closed) {
            engine::Text* label = nullptr;
            CloseButton(panel, {0, -120}, {300, 80}, &label)->onClick.AddListener([closed] { closed(); });
            label->SetText(Tr("^AdSimClose"));
        }
        self->views_[viewId] = root;
    });
}

void AdPlaceholder::RemoveView(int viewId) {
    engine_.Post([self = shared_from_this(), viewId] {
        const auto it = self->views_.find(viewId);
        if (it == self->views_.end()) return;
        // The map holds weak references, so a root destroyed by other means gives null here and
        // its entry is still erased.
        if (engine::Node* node = it->second.Get()) engine::Node::Destroy(node);
        self->views_.erase(it);
    });
}

void AdPlaceholder::ShowExitDialog(std::function<void(bool)> answered) {
    engine_.Post([self = shared_from_this(), answered = std::move(answered)] {
        engine::Node* root = self->MakeCanvas(std::string(kNodeName) + "Exit");
        engine::Node* panel = engine::Node::Create("adPanel", root);
        Rect(panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        panel->AddComponent<engine::Image>()->SetColor(engine::Color(0.08f, 0.08f, 0.12f, 0.85f));
        Label(panel, "lb_exitTitle", {0, 120}, {640, 80}, 44, Tr("^AdSimExitTitle"));
        // Either button answers once and takes the dialog away.
        auto answer = [root = engine::Weak<engine::Node>(root), answered](bool confirmed) {
            engine::Node* node = root.Get();
            // Both buttons hold copies of this lambda, so the "answered" mark is kept on the node
            // they share. Switching it off before Destroy makes a second press return here even
            // while the node still exists.
            if (!node || !node->activeSelf()) return;
            node->SetActive(false);
            engine::Node::Destroy(node);
            if (answered) answered(confirmed);
        };
        struct Choice {
            const char* name;
            const char* key;
            float x;
            bool confirmed;
        };
        for (const Choice& choice : {Choice{"btn_exitConfirm", "^AdSimExitConfirm", -170, true},
                                     Choice{"btn_exitCancel", "^AdSimExitCancel", 170, false}}) {
            engine::Node* node = engine::Node::Create(choice.name, panel);
            // Buttons 300 wide centred at -170 and 170 cover -320 to -20 and 20 to 320, which
            // leaves a gap of 40.
            Rect(node, {0.5f, 0.5f}, {0.5f, 0.5f}, {choice.x, -60}, {300, 90});
            node->AddComponent<engine::Image>()->SetColor(choice.confirmed ? engine::Color(0.85f, 0.35f, 0.25f, 1)
                                                                           : engine::Color(0.3f, 0.6f, 0.35f, 1));
            node->AddComponent<engine::Button>()->onClick.AddListener(
                [answer, confirmed = choice.confirmed] { answer(confirmed); });
            Label(node, "lb_choice", {0, 0}, {300, 90}, 32, Tr(choice.key));
        }
    });
}

}  // namespace app
