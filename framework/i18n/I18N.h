#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/ui/Event.h"
#include "framework/core/Singleton.h"
#include "framework/i18n/I18NConfig.h"
#include "framework/i18n/I18NFonts.h"
#include "framework/i18n/LanguageCode.h"

namespace framework {

/// A value getValue can take as one parameter: text, a number or a bool.
template <class T>
concept I18NParam = std::convertible_to<const T&, std::string_view> ||
    (std::is_arithmetic_v<T> && !std::same_as<T, char> && !std::same_as<T, signed char> &&
     !std::same_as<T, unsigned char> && !std::same_as<T, long double>);

/// The language-sheet texts of the interface and the fonts of the current language.
///
/// Texts are looked up by key in the language sheet (SheetManager) in the column of the
/// current language (CN or EN); the two characters backslash and n in a text become a
/// line break, and "{0}", "{1}"... are filled with the parameters. A key without a
/// record shows as itself (formatted with the parameters); a record without a text for
/// the language shows "Translation <code> missing for <key>".
class I18N : public Singleton<I18N> {
public:
    /// Loads the settings asset "I18NConfig" and switches to CN.
    I18N();
    /// The notifications die with the instance; labels of a torn-down run stay silent.
    ~I18N();

    I18NConfig config;

    /// Class-wide: labels subscribe while they exist.
    static inline engine::Event<LanguageCode> OnLanguageChanged;
    /// The fonts of the new language, or null for none (labels then restore their defaults).
    /// The pointer is only good during the call.
    static inline engine::Event<const I18NFonts*> OnFontChanged;

    LanguageCode language() const { return config.language; }
    bool useCustomFonts() const { return config.useCustomFonts; }
    /// The fonts of the current language when custom fonts are used, else null.
    const I18NFonts* currentCustomFont() const;

    /// Not saved: every run starts in CN.
    void setLanguage(LanguageCode lang);

    std::string getValue(std::string_view key);
    /// Parameters as text, used as they are.
    std::string getValue(std::string_view key, std::span<const std::string> parameters);
    std::string getValue(std::string_view key, std::span<const int> parameters);
    std::string getValue(std::string_view key, std::span<const std::int64_t> parameters);
    std::string getValue(std::string_view key, std::span<const float> parameters);
    std::string getValue(std::string_view key, std::span<const double> parameters);
    /// Each parameter turned into text by its type (ParamText).
    template <I18NParam... Args>
    requires(sizeof...(Args) > 0) std::string getValue(std::string_view key, const Args&... parameters) {
        const std::vector<std::string> texts{ParamText(parameters)...};
        return getValue(key, std::span<const std::string>(texts));
    }
    /// Translates every parameter first (writing the translations back into the list),
    /// then the key with them.
    std::string getValueI18NParam(std::string_view key, std::vector<std::string>& parameters);

    /// Integers and doubles without decimals ("f0": rounded half away from zero, 2.5 gives
    /// 3); a float above 1 likewise, a float of at most 1 as a percentage (0.25f gives
    /// "25%"); text as it is; bools as "True" or "False".
    static std::string ParamText(int value);
    static std::string ParamText(std::int64_t value);
    static std::string ParamText(double value);
    static std::string ParamText(float value);
    static std::string ParamText(bool value);
    static std::string ParamText(std::string_view value) { return std::string(value); }
    static std::string ParamText(const std::string& value) { return value; }
    // Without it a string literal would take the bool overload.
    static std::string ParamText(const char* value) { return value ? value : ""; }
    template <std::integral T>
    requires(!std::same_as<T, int> && !std::same_as<T, std::int64_t> && !std::same_as<T, bool>) static std::string
        ParamText(T value) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) return std::to_string(value);
        else return ParamText(static_cast<std::int64_t>(value));
    }

private:
    std::string Format(std::string_view key, std::string_view composite, std::span<const std::string> parameters);

    std::string _noTranslationText;
    std::optional<I18NFonts> _currentCustomFont;
};

}  // namespace framework
