#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/BaseMono.h"
#include "framework/i18n/I18NFonts.h"

namespace framework {

/// What the two localized labels share: the key, the parameters, the subscription to
/// the localization's notifications while the label exists, and the text update.
/// I18NText and I18NTMP_Text add the label element and its fonts.
class I18NLabel : public BaseMono {
public:
    /// The text key; a key starting with "^" is a real key. Empty: the label's own text.
    std::string key;
    std::vector<std::string> params;
    /// Keep the label's own font settings whatever the language.
    bool dontOverwrite = false;
    bool initialized = false;
    bool isValidKey = false;

    void Awake() override;
    void OnDestroy() override;

    /// Shows getValue(key, params), taking the key from the label first when it has none.
    void UpdateText();
    /// The language's fonts, or the captured defaults for null; nothing when dontOverwrite.
    void ApplyFont(const I18NFonts* fonts);

protected:
    /// Finds the label element on this object; false when there is none.
    virtual bool FindLabel() = 0;
    /// Remembers the label's font, line spacing, size and alignment.
    virtual void CaptureDefaults() = 0;
    virtual std::string LabelText() const = 0;
    virtual void SetLabelText(std::string text) = 0;
    virtual void RestoreDefaults() = 0;
    virtual void ApplyFonts(const I18NFonts& fonts) = 0;

private:
    int languageListener_ = 0;
    int fontListener_ = 0;
};

}  // namespace framework
