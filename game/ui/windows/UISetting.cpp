#include "game/ui/windows/UISetting.h"

#include "engine/scene/Node.h"
#include "game/sound/SystemManager.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UIStatistics.h"

namespace game {

void UISetting::Awake() {
    BaseUI::Awake();
    RegEvent(EventEnum::Sound, [this] { RefreshSound(); });
}

void UISetting::OnShow(const UIArgs&) { RefreshSound(); }

const WindowButtons<UISetting>& UISetting::Buttons() {
    static const WindowButtons<UISetting> buttons = {{"btnSound", &UISetting::PressSound},
                                                     {"btnStatistics", &UISetting::PressStatistics}};
    return buttons;
}

void UISetting::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UISetting::PressSound() {
    SystemManager& settings = SystemManager::Instance();
    settings.SetSound(!settings.Sound());
}

void UISetting::PressStatistics() {
    if (UI* ui = UI::Existing()) ui->ShowForm<UIStatistics>();
}

void UISetting::RefreshSound() {
    const bool on = SystemManager::Instance().Sound();
    if (mOn) mOn->SetActive(on);
    if (mOff) mOff->SetActive(!on);
}

}  // namespace game
