#include "game/ui/windows/UISetting.h"

#include "engine/scene/Node.h"
#include "game/ui/UISettingsModel.h"

namespace game {

void UISetting::Awake() {
    BaseUI::Awake();
    RegEvent(EventEnum::Sound, [this] { RefreshSound(); });
}

void UISetting::OnShow(const UIArgs&) { RefreshSound(); }

void UISetting::OnClick(const std::string& name) {
    if (name == "btnSound") {
        UISettingsModel& settings = UISettingsModel::Instance();
        settings.SetSound(!settings.Sound());
        return;
    }
    BaseUI::OnClick(name);
}

void UISetting::RefreshSound() {
    const bool on = UISettingsModel::Instance().Sound();
    if (mOn) mOn->SetActive(on);
    if (mOff) mOff->SetActive(!on);
}

}  // namespace game
