/*
 * Connects the settings buttons to the managers that own the settings; the window keeps no copy of
 * any value. A press changes a manager, and the display is read back from there: the sound nodes
 * on show and on the Sound event, the notation and language marks on show. Export and import run
 * through SaveFileActions, and their outcome is told to the player as a translated message.
 */
#include "game/ui/windows/UISetting.h"

#include "engine/scene/Node.h"
#include "framework/i18n/I18N.h"
#include "game/economy/PlayerMessages.h"
#include "game/persistence/SaveFileActions.h"
#include "game/sound/SystemManager.h"
#include "game/ui/TextSettingManager.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UIStatistics.h"

namespace game {

void UISetting::Awake() {
    BaseUI::Awake();
    // PressSound does not touch mOn or mOff itself, so this event is what brings them up to date
    // while the window is open, whoever changed the sound.
    RegEvent(EventEnum::Sound, [this] { RefreshSound(); });
}

void UISetting::OnShow(const UIArgs&) {
    RefreshSound();
    RefreshTextSettings();
}

const WindowButtons<UISetting>& UISetting::Buttons() {
    // The table is built once, on the first call, and shared by all instances; it holds member
    // functions, and OnClick supplies the window to call them on.
    static const WindowButtons<UISetting> buttons = {
        {"btnSound", &UISetting::PressSound},
        {"btnNotationUnits", &UISetting::PressNotationUnits},
        {"btnNotationScientific", &UISetting::PressNotationScientific},
        {"btnNotationEngineering", &UISetting::PressNotationEngineering},
        {"btnLanguageCN", &UISetting::PressLanguageCN},
        {"btnLanguageEN", &UISetting::PressLanguageEN},
        {"btnStatistics", &UISetting::PressStatistics},
        {"btnExport", &UISetting::PressExport},
        {"btnImport", &UISetting::PressImport},
    };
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

// One method per choice, because a table entry pairs a name with a member function and has no
// place for an argument.
void UISetting::PressNotationUnits() { TextSettingManager::Instance().SetNotation(NumberNotation::Units); }
void UISetting::PressNotationScientific() { TextSettingManager::Instance().SetNotation(NumberNotation::Scientific); }
void UISetting::PressNotationEngineering() { TextSettingManager::Instance().SetNotation(NumberNotation::Engineering); }
void UISetting::PressLanguageCN() { TextSettingManager::Instance().SetLanguage(framework::LanguageCode::CN); }
void UISetting::PressLanguageEN() { TextSettingManager::Instance().SetLanguage(framework::LanguageCode::EN); }

void UISetting::RefreshTextSettings() {
    // The two choices have different sources: the notation comes from TextSettingManager, the
    // language from I18N.
    const NumberNotation notation = TextSettingManager::Instance().Notation();
    const framework::LanguageCode language = framework::I18N::Instance().language();
    // The paths start at the window's node and must match the template's hierarchy; a mark that is
    // not found is skipped. Every mark is set, on or off, so the former choice is cleared too.
    // With Scientific and EN chosen, the second and the last are shown and the other three hidden.
    const std::pair<const char*, bool> marks[] = {
        {"panel/notationPanel/btnNotationUnits/mSelected", notation == NumberNotation::Units},
        {"panel/notationPanel/btnNotationScientific/mSelected", notation == NumberNotation::Scientific},
        {"panel/notationPanel/btnNotationEngineering/mSelected", notation == NumberNotation::Engineering},
        {"panel/languagePanel/btnLanguageCN/mSelected", language == framework::LanguageCode::CN},
        {"panel/languagePanel/btnLanguageEN/mSelected", language == framework::LanguageCode::EN},
    };
    for (const auto& [path, chosen] : marks)
        if (engine::Node* mark = node()->Find(path)) mark->SetActive(chosen);
}

}  // namespace game

namespace game {

namespace {

// The outcome carries a text key and a detail, not a finished sentence, so the message is looked
// up in the language in use at that moment.
void Tell(const SaveFileActions::Outcome& outcome) {
    PlayerMessages::Show(framework::I18N::Instance().getValue(outcome.key, outcome.detail));
}

}  // namespace

void UISetting::PressExport() { Tell(SaveFileActions::Instance().Export()); }

void UISetting::PressImport() { Tell(SaveFileActions::Instance().Import()); }

}  // namespace game
