#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "game/ui/BaseUI.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

/// The message toast: fades and grows in, stays 2 s, fades out and closes itself.
class UIMessage : public BaseUI {
public:
    static std::string getPath() { return "UI/UIMessage"; }
    static constexpr float ToastFadeTime = 0.2f;
    static constexpr float ToastStayTime = 2.0f;

    engine::Text* lb_message = nullptr;
    engine::RectTransform* bg = nullptr;

    void OnShow(const UIArgs& args) override;
    /// The toast keeps its text and its timing.
    void OnTextsChanged() override {}
    void OnClose() override;

private:
    engine::Routine Toast();
};

}  // namespace game
