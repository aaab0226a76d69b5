/*
 * Writes the frame rate to a label on each update and keeps a list of named callbacks with the
 * arithmetic for placing their buttons. The rate, the target rate and the guide action come from
 * functions installed through static setters, so they are shared by all overlays and may be set
 * before one exists. isOpen and isHide are the state; OnUpdate derives the visibility of the
 * button and the label from them.
 */
#include "game/ui/windows/UIFPS.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
// A static inside a function is built on first use, so a setter called during start-up finds it
// ready whatever the order of initialisation.
UIFPS::FrameRateSource& RateSource() {
    static UIFPS::FrameRateSource source;
    return source;
}
UIFPS::TargetFrameRateSource& TargetSource() {
    static UIFPS::TargetFrameRateSource source;
    return source;
}
UIFPS::GuidePasser& Passer() {
    static UIFPS::GuidePasser passer;
    return passer;
}
}  // namespace

void UIFPS::SetFrameRateSource(FrameRateSource source) { RateSource() = std::move(source); }
void UIFPS::SetTargetFrameRateSource(TargetFrameRateSource source) { TargetSource() = std::move(source); }
void UIFPS::SetGuidePasser(GuidePasser passer) { Passer() = std::move(passer); }

void UIFPS::Awake() {
    if (engine::Node* label = node()->Find("lb_fps")) lb_fps = label->GetComponent<engine::Text>();
    btnOpen = node()->Find("btnOpen");
    // The button joins the listener list before BaseUI::Awake runs, so the base can already find
    // it there.
    if (btnOpen)
        if (auto* button = btnOpen->GetComponent<engine::Button>()) addBtnListenerList.push_back(button);
    BaseUI::Awake();
}

void UIFPS::OnUpdate() {
    float rate = 0;
    // An installed source wins even if it answers 0. Otherwise a frame of 0.02 s gives 50, and a
    // frame time of 0 leaves the rate at 0 instead of dividing by it.
    if (RateSource()) {
        rate = RateSource()();
    } else if (const float dt = engine::Time::unscaledDeltaTime(); dt > 0) {
        rate = 1.0f / dt;
    }
    fpsText = FormatFps(rate, TargetSource() ? TargetSource()() : -1);
    if (lb_fps) {
        lb_fps->node()->SetActive(!isHide);
        lb_fps->SetText(fpsText);
    }
    if (btnOpen) btnOpen->SetActive(!isOpen);
}

void UIFPS::OnClick(const std::string& name) {
    if (name == "btnOpen") {
        isOpen = true;
        // Takes effect at once; the next OnUpdate would do the same from isOpen.
        if (btnOpen) btnOpen->SetActive(false);
        return;
    }
    BaseUI::OnClick(name);
}

std::string UIFPS::FormatFps(float frameRate, int targetFrameRate) {
    // No space parts the two figures: a rate of 50 without a target gives "FPS: 50.0max:-1".
    return "FPS: " + engine::Format(frameRate, "0.0") + "max:" + engine::ToString(targetFrameRate);
}

engine::Vector2 UIFPS::SlotPosition(int index, float screenHeight) const {
    // A column holds the slots that fit below initPosY, less one.
    const int perColumn = std::max(1, static_cast<int>(std::floor((screenHeight - initPosY) / height)) - 1);
    // With the default sizes and a height of 720, 10 slots fit and perColumn is 9, so index 10
    // lands in column 1, row 1, at (280, 70). The minimum of 1 keeps a low screen from causing a
    // division by zero.
    const int column = index / perColumn;
    const int row = index % perColumn;
    return {initPosX + static_cast<float>(column) * width, initPosY + static_cast<float>(row) * height};
}

void UIFPS::AddGMInfo(std::function<void()> callBack, std::string content) {
    // GMInfo has the content first, so the two arguments change places here.
    list.push_back({std::move(content), std::move(callBack)});
}

void UIFPS::PassGuide() {
    if (Passer()) Passer()();
}

}  // namespace game
