/*
 * Turns a text key into display text: getValue finds the key's record through SheetManager, picks
 * the column for config.language, converts escaped line breaks and fills the placeholders in
 * Format. Typed parameter lists go through ParamText first, so the lookup itself deals only with
 * strings. setLanguage switches the column and notifies subscribers. The events are class-wide,
 * while the settings and the chosen fonts belong to the instance.
 */
#include "framework/i18n/I18N.h"

#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextFormat.h"
#include "framework/sheets/Language.pb.h"
#include "framework/sheets/SheetManager.h"

namespace framework {

namespace {

constexpr std::string_view kConfigResource = "I18NConfig";

// Converts each number with ParamText and continues in the string overload, so ints 3 and 12
// arrive as "3" and "12". An empty span stays empty, and Format then leaves any braces alone.
template <class T>
std::string TranslateAll(I18N& i18n, std::string_view key, std::span<const T> parameters) {
    std::vector<std::string> texts;
    texts.reserve(parameters.size());
    for (const T& p : parameters) texts.push_back(I18N::ParamText(p));
    return i18n.getValue(key, std::span<const std::string>(texts));
}

/// The text of `record` in `lang`; the sheet has columns for CN and EN only.
std::string_view Column(const sheets::Language& record, LanguageCode lang) {
    switch (lang) {
        case LanguageCode::CN: return record.cn();
        case LanguageCode::EN: return record.en();
        default: return {};
    }
}

/// The sheet writes line breaks as the two characters backslash and n.
std::string WithLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash before any other character is copied as it is. The size check keeps a
        // backslash at the very end from reading past the text.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// A missing or invalid asset is logged and config keeps its defaults, which leaves custom fonts
// off.
I18N::I18N() {
    _noTranslationText = "Translation {0} missing for {1}";
    std::string error;
    if (std::optional<std::string> json = engine::Resources::ReadText(kConfigResource)) {
        std::vector<engine::Problem> problems;
        if (auto loaded = I18NConfig::FromJson(*json, std::string(kConfigResource), problems))
            config = std::move(*loaded);
        else if (!problems.empty()) error = problems.front().ToString();
    } else {
        error = "resource \"" + std::string(kConfigResource) + "\" not found in " + engine::Resources::Root().string();
    }
    if (!error.empty()) LogError("Error getting Settings in InitAPI: " + error);
    // Replaces the language read from the asset, and has to follow the load because it searches
    // config.langFonts.
    setLanguage(LanguageCode::CN);
}

// The events are static and outlive the instance, so their listeners must be dropped explicitly.
I18N::~I18N() {
    OnLanguageChanged.RemoveAllListeners();
    OnFontChanged.RemoveAllListeners();
}

// Points into the instance's own copy, which the next setLanguage resets, so callers should not
// keep it.
const I18NFonts* I18N::currentCustomFont() const {
    return config.useCustomFonts && _currentCustomFont ? &*_currentCustomFont : nullptr;
}

void I18N::setLanguage(LanguageCode lang) {
    // Set before the event because labels call getValue from inside the notification, and that
    // reads this field.
    config.language = lang;
    OnLanguageChanged.Invoke(lang);
    _currentCustomFont.reset();
    if (!config.useCustomFonts) return;
    // The first entry for the language wins if there are duplicates. Without a match the copy
    // stays empty and subscribers receive null.
    for (const I18NFonts& fonts : config.langFonts) {
        if (fonts.lang == lang) {
            _currentCustomFont = fonts;
            break;
        }
    }
    OnFontChanged.Invoke(currentCustomFont());
}

std::string I18N::getValue(std::string_view key) { return getValue(key, std::span<const std::string>()); }

std::string I18N::getValue(std::string_view key, std::span<const std::string> parameters) {
    if (key.empty()) return {};
    const sheets::Language* record = SheetManager::Instance().GetLanguage(key);
    // The key doubles as the composite text: an unlisted "Lv {0}" with parameter "5" shows "Lv 5".
    if (!record) return Format(key, key, parameters);
    std::string_view text = Column(*record, config.language);
    if (text.empty()) {
        // The message takes the language name and the key as its arguments; the caller's
        // parameters are not used here.
        const std::string args[] = {engine::EnumName(config.language), std::string(key)};
        return Format(key, _noTranslationText, args);
    }
    return Format(key, WithLineBreaks(text), parameters);
}

std::string I18N::getValue(std::string_view key, std::span<const int> parameters) {
    return TranslateAll(*this, key, parameters);
}
std::string I18N::getValue(std::string_view key, std::span<const std::int64_t> parameters) {
    return TranslateAll(*this, key, parameters);
}
std::string I18N::getValue(std::string_view key, std::span<const float> parameters) {
    return TranslateAll(*this, key, parameters);
}
std::string I18N::getValue(std::string_view key, std::span<const double> parameters) {
    return TranslateAll(*this, key, parameters);
}

std::string I18N::getValueI18NParam(std::string_view key, std::vector<std::string>& parameters) {
    // A parameter without a record comes back as itself, so ordinary text passes through. Reusing
    // the list for a second call looks up the translations, not the original keys.
    for (std::string& p : parameters) p = getValue(p);
    return getValue(key, std::span<const std::string>(parameters));
}

std::string I18N::Format(std::string_view key, std::string_view composite, std::span<const std::string> parameters) {
    // Without parameters a text is shown as it stands, braces included.
    if (parameters.empty()) return std::string(composite);
    std::vector<engine::FormatArg> args(parameters.begin(), parameters.end());
    engine::FormatResult result = engine::FormatString(composite, args);
    // A formatting problem is only logged; the text the formatter returned is still shown.
    if (!result.Ok()) LogWarning("Text of key", std::string(key), "cannot be formatted:", result.error);
    return std::move(result.text);
}

std::string I18N::ParamText(int value) { return engine::Format(value, "F0"); }
std::string I18N::ParamText(std::int64_t value) { return engine::Format(value, "F0"); }
std::string I18N::ParamText(double value) { return engine::Format(value, "F0"); }
std::string I18N::ParamText(float value) {
    // Exactly 1.0f falls on the percentage side and gives "100%", while 1.5f gives "2". Negative
    // floats also become percentages.
    if (value > 1.0f) return engine::Format(value, "F0");
    return engine::ToString(value * 100.0f) + "%";
}
std::string I18N::ParamText(bool value) { return value ? "True" : "False"; }

}  // namespace framework
