/*
 * Saves the player's notation and language and passes them on to the money texts and the
 * localisation. Apply sets both from the saved values at start-up without an event; the two
 * setters save, switch and then emit one.
 */
#include "game/ui/TextSettingManager.h"

#include "framework/i18n/I18N.h"
#include "framework/i18n/SystemLanguage.h"
#include "game/core/EventManager.h"
#include "game/economy/BigNumber.h"

namespace game {

TextSettingManager::~TextSettingManager() { BigNumber::SetNotation(NumberNotation::Units); }

void TextSettingManager::SetNotation(NumberNotation notation) {
    numberNotation.SetValue(notation);
    BigNumber::SetNotation(notation);
    // Emitted last, so listeners that rewrite their texts already get the new notation.
    EventManager::Instance().EmitEvent(EventEnum::NotationChange);
}

framework::LanguageCode TextSettingManager::StartLanguage() const {
    if (!language.data().empty()) {
        if (auto saved = EnumFromName<framework::LanguageCode>(language.data()); saved && Offered(*saved))
            return *saved;
        // A saved name that does not parse or is not offered is logged and falls through to the
        // system's language.
        ErrLog("the saved language \"" + language.data() + "\" is not offered; the system's is used");
    }
    if (auto system = framework::SystemLanguage(); system && Offered(*system)) return *system;
    return kDefaultLanguage;
}

void TextSettingManager::SetLanguage(framework::LanguageCode code) {
    if (!Offered(code)) {
        ErrLog("the language " + std::string(EnumName(code)) + " is not offered");
        return;
    }
    language.SetValue(std::string(EnumName(code)));
    framework::I18N::Instance().setLanguage(code);
    EventManager::Instance().EmitEvent(EventEnum::LanguageChange);
}

void TextSettingManager::Apply() {
    BigNumber::SetNotation(Notation());
    // The result is not saved: until the player chooses, each start asks the system again.
    framework::I18N::Instance().setLanguage(StartLanguage());
}

}  // namespace game
