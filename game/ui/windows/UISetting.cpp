#include "game/ui/windows/UISetting.h"

#include "engine/scene/Node.h"
#include "framework/i18n/I18N.h"
#include "game/economy/PlayerMessages.h"
#include "game/persistence/SaveFileActions.h"
#include "game/sound/SystemManager.h"

namespace game {

void UISetting::Awake() {
    BaseUI::Awake();
    RegEvent(EventEnum::Sound, [this] { RefreshSound(); });
}

void UISetting::OnShow(const UIArgs&) { RefreshSound(); }

const WindowButtons<UISetting>& UISetting::Buttons() {
    static const WindowButtons<UISetting> buttons = {{"btnSound", &UISetting::PressSound},
                                                     {"btnExport", &UISetting::PressExport},
                                                     {"btnImport", &UISetting::PressImport}};
    return buttons;
}

void UISetting::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UISetting::PressSound() {
    SystemManager& settings = SystemManager::Instance();
    settings.SetSound(!settings.Sound());
}

void UISetting::RefreshSound() {
    const bool on = SystemManager::Instance().Sound();
    if (mOn) mOn->SetActive(on);
    if (mOff) mOff->SetActive(!on);
}

}  // namespace game

namespace game {

namespace {

void Tell(const SaveFileActions::Outcome& outcome) {
    PlayerMessages::Show(framework::I18N::Instance().getValue(outcome.key, outcome.detail));
}

}  // namespace

void UISetting::PressExport() { Tell(SaveFileActions::Instance().Export()); }

void UISetting::PressImport() { Tell(SaveFileActions::Instance().Import()); }

}  // namespace game
