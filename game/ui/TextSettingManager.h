#pragma once

#include "framework/i18n/LanguageCode.h"
#include "game/core/Singleton.h"
#include "game/economy/NumberNotation.h"
#include "game/persistence/SaveEnumData.h"
#include "game/persistence/SaveString.h"

namespace game {

/// The player's two saved text settings: the number notation of every money text and
/// the interface language. A change takes effect at once: the notation emits
/// NotationChange, the language switches the localisation (its labels follow) and
/// emits LanguageChange, on which windows and scene labels write their texts anew.
class TextSettingManager : public Singleton<TextSettingManager> {
public:
    /// The languages the settings offer; the game's texts exist in these two.
    static bool Offered(framework::LanguageCode language) {
        return language == framework::LanguageCode::CN || language == framework::LanguageCode::EN;
    }
    /// The language shown before the player chooses one and when the system's is
    /// neither of the offered.
    static constexpr framework::LanguageCode kDefaultLanguage = framework::LanguageCode::CN;

    SaveEnumData<NumberNotation> numberNotation{"NumberNotation", NumberNotation::Units};
    /// The chosen language by name ("CN", "EN"); empty until the player chooses.
    SaveString language{"Language", ""};

    NumberNotation Notation() const { return numberNotation.data(); }
    void SetNotation(NumberNotation notation);

    /// The saved choice when there is one, else the system's language when offered,
    /// else kDefaultLanguage.
    framework::LanguageCode StartLanguage() const;
    /// Saves the choice and switches to it; a language not offered is logged and ignored.
    void SetLanguage(framework::LanguageCode code);

    /// Start-up: money texts in the saved notation, the interface in StartLanguage.
    void Apply();

private:
    friend class Singleton<TextSettingManager>;
    TextSettingManager() = default;
    /// Money texts of a later run in the same process start from the default again.
    ~TextSettingManager() override;
};

}  // namespace game
