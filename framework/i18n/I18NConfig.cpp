#include "framework/i18n/I18NConfig.h"

#include <json/json.h>

#include <memory>
#include <set>

namespace framework {

namespace {

// Reads the members of one JSON object; the first problem stops it and is kept in `error`.
class ObjectReader {
public:
    ObjectReader(const Json::Value& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {}

    bool Bool(const char* name, bool& out) {
        const Json::Value* v = Member(name);
        if (!v) return ok();
        if (!v->isBool()) return Fail(name, "must be true or false");
        out = v->asBool();
        return true;
    }
    bool Int(const char* name, int& out) {
        const Json::Value* v = Member(name);
        if (!v) return ok();
        if (!v->isInt()) return Fail(name, "must be a whole number");
        out = v->asInt();
        return true;
    }
    bool Float(const char* name, float& out) {
        const Json::Value* v = Member(name);
        if (!v) return ok();
        if (!v->isNumeric()) return Fail(name, "must be a number");
        out = v->asFloat();
        return true;
    }
    bool String(const char* name, std::string& out) {
        const Json::Value* v = Member(name);
        if (!v) return ok();
        if (!v->isString()) return Fail(name, "must be a string");
        out = v->asString();
        return true;
    }
    template <class E, class Parse>
    bool Enum(const char* name, E& out, Parse parse) {
        const Json::Value* v = Member(name);
        if (!v) return ok();
        if (!v->isString()) return Fail(name, "must be a name in quotes");
        auto parsed = parse(v->asString());
        if (!parsed) return Fail(name, "unknown value \"" + v->asString() + "\"");
        out = *parsed;
        return true;
    }
    /// The member when it is an array; null when absent or (failing) of another type.
    const Json::Value* Array(const char* name) {
        const Json::Value* v = Member(name);
        if (!v) return nullptr;
        if (!v->isArray()) {
            Fail(name, "must be an array");
            return nullptr;
        }
        return v;
    }
    /// Fails on a member that none of the reads above asked for (a misspelt name).
    bool NoOthers() {
        if (!ok()) return false;
        for (const std::string& name : object_.getMemberNames())
            if (!seen_.count(name)) return Fail(name, "unknown member");
        return true;
    }
    bool ok() const { return error_.empty(); }
    bool Fail(std::string_view name, std::string_view what) {
        if (error_.empty()) error_ = where_ + std::string(name) + ": " + std::string(what);
        return false;
    }

private:
    const Json::Value* Member(const char* name) {
        if (!ok()) return nullptr;
        seen_.insert(name);
        return object_.find(name, name + std::char_traits<char>::length(name));
    }

    const Json::Value& object_;
    std::string where_;
    std::string& error_;
    std::set<std::string> seen_;
};

bool ReadFonts(const Json::Value& value, std::string where, I18NFonts& fonts, std::string& error) {
    if (!value.isObject()) {
        error = where + ": must be an object";
        return false;
    }
    ObjectReader r(value, where + ".", error);
    r.Enum("lang", fonts.lang, engine::EnumFromName<LanguageCode>);
    r.String("font", fonts.font);
    r.String("TMPfont", fonts.TMPfont);
    r.Bool("customLineSpacing", fonts.customLineSpacing);
    r.Float("lineSpacing", fonts.lineSpacing);
    r.Bool("customFontSizeOffset", fonts.customFontSizeOffset);
    r.Int("fontSizeOffsetPercent", fonts.fontSizeOffsetPercent);
    r.Bool("customAlignment", fonts.customAlignment);
    r.Enum("alignment", fonts.alignment, engine::EnumFromName<engine::TextAlignment>);
    r.Enum("TMPalignment", fonts.TMPalignment, engine::EnumFromName<engine::TextAlignmentOptions>);
    return r.NoOthers();
}

}  // namespace

std::optional<I18NConfig> I18NConfig::FromJson(std::string_view json, std::string& error) {
    error.clear();
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    builder.settings_["allowComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string parseErrors;
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &parseErrors)) {
        // jsoncpp writes "* Line 3, Column 5\n  Missing '}'..."; keep it on one line.
        std::string line;
        for (char c : parseErrors) {
            if (c == '\n' || c == '*') c = ' ';
            if (c == ' ' && (line.empty() || line.back() == ' ')) continue;
            line += c;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        error = "not valid JSON: " + line;
        return std::nullopt;
    }
    if (!root.isObject()) {
        error = "the settings must be a JSON object";
        return std::nullopt;
    }

    I18NConfig config;
    ObjectReader r(root, "", error);
    r.Enum("language", config.language, engine::EnumFromName<LanguageCode>);
    r.Bool("useCustomFonts", config.useCustomFonts);
    if (const Json::Value* fonts = r.Array("langFonts")) {
        for (Json::ArrayIndex i = 0; i < fonts->size(); ++i) {
            I18NFonts entry;
            if (!ReadFonts((*fonts)[i], "langFonts[" + std::to_string(i) + "]", entry, error)) return std::nullopt;
            config.langFonts.push_back(std::move(entry));
        }
    }
    if (!r.NoOthers()) return std::nullopt;
    return config;
}

}  // namespace framework
