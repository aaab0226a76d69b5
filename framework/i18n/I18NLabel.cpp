/*
 * Keeps a label's text and fonts in step with I18N. Awake prepares the label and subscribes, the
 * notifications lead to UpdateText and ApplyFont, and OnDestroy unsubscribes. Until Awake has
 * found a label element, the other methods do nothing.
 */
#include "framework/i18n/I18NLabel.h"

#include "engine/scene/Node.h"
#include "framework/i18n/I18N.h"

namespace framework {

namespace {
bool IsKey(std::string_view key) { return key.starts_with('^'); }
}  // namespace

void I18NLabel::Awake() {
    if (initialized) return;
    if (!FindLabel()) {
        LogWarning(node()->name() + " (" + ShortTypeName() + "): Text component was not found!");
        return;
    }
    // Must precede ApplyFont, which overwrites the values captured here.
    CaptureDefaults();
    if (key.empty()) key = LabelText();
    initialized = true;
    // Fetched before subscribing, so notifications from the constructor of a new I18N cannot reach
    // this half-prepared label.
    I18N& i18n = I18N::Instance();
    if (i18n.useCustomFonts()) ApplyFont(i18n.currentCustomFont());
    languageListener_ = I18N::OnLanguageChanged.AddListener([this](LanguageCode) { UpdateText(); });
    fontListener_ = I18N::OnFontChanged.AddListener([this](const I18NFonts* fonts) { ApplyFont(fonts); });
    isValidKey = IsKey(key);
    UpdateText();
}

void I18NLabel::OnDestroy() {
    if (!initialized) return;
    // The listeners capture this, so they must not outlive the label.
    I18N::OnLanguageChanged.RemoveListener(languageListener_);
    I18N::OnFontChanged.RemoveListener(fontListener_);
}

void I18NLabel::UpdateText() {
    if (!initialized) return;
    if (!isValidKey) {
        if (key.empty()) key = LabelText();
        if (IsKey(key)) isValidKey = true;
    }
    SetLabelText(I18N::Instance().getValue(key, std::span<const std::string>(params)));
}

void I18NLabel::ApplyFont(const I18NFonts* fonts) {
    if (dontOverwrite || !initialized) return;
    if (fonts) ApplyFonts(*fonts);
    else RestoreDefaults();
}

}  // namespace framework
