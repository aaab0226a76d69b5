/*
 * Shows a short message that removes itself. OnShow sets the text and starts the Toast routine
 * under a fixed name, by which a newer message or OnClose can stop it. Toast then runs fade-in,
 * stay and fade-out in order, and ends by closing the window.
 */
#include "game/ui/windows/UIMessage.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/BuiltInCurve.h"

namespace game {

namespace {
constexpr const char* kToastRoutine = "Toast";
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void UIMessage::OnShow(const UIArgs& args) {
    // Both string types are accepted. With neither, or a null C string, the error is logged and
    // the toast still runs with an empty text.
    std::string text;
    if (const auto* s = UIArg<std::string>(args)) text = *s;
    else if (const auto* c = UIArg<const char*>(args); c && *c) text = *c;
    else ErrLog("没有消息内容");
    if (lb_message) lb_message->SetText(text);
    // The newest message restarts the toast from its fade-in.
    StopRoutine(kToastRoutine);
    StartRoutine(Toast(), kToastRoutine);
}

// Without this, a toast closed from elsewhere could run on and close the window again later.
void UIMessage::OnClose() { StopRoutine(kToastRoutine); }

engine::Routine UIMessage::Toast() {
    const ICurve& curve = BuiltInCurve::GetCurve(EaseCurve::InOutSine);
    float t = 0;
    while (true) {
        t += engine::Time::deltaTime();
        const float p = Clamp01(curve.Evaluate(Clamp01(t / ToastFadeTime)));
        SetOpacity(p);
        if (bg) bg->node()->SetLocalScale({p, p, p});
        // The wait comes before the end test, so the fully grown state gets its own frame before
        // the stay begins.
        co_await engine::NextFrame{};
        if (t >= ToastFadeTime) break;
    }
    co_await engine::WaitForSeconds{ToastStayTime};
    t = 0;
    while (true) {
        t += engine::Time::deltaTime();
        const float p = curve.Evaluate(Clamp01(t / ToastFadeTime));
        // Only the opacity runs back; the scale stays full. Halfway, at 0.1 s of 0.2 s, the curve
        // gives 0.5 and so does the opacity.
        SetOpacity(1 - Clamp01(p));
        if (t >= ToastFadeTime) {
            CloseForm();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace game
