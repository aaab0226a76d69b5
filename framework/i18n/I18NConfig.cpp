/*
 * Builds an I18NConfig from JSON text and rejects the whole document at the first member that does
 * not fit. FromJson reads the root through an ObjectReader and ReadFonts reads each langFonts
 * entry through another. All readers write to one shared Problem, so a failure inside an entry
 * also stops the outer reading. Reads can therefore follow each other without individual checks,
 * provided NoOthers comes last and its result is tested.
 */
#include "framework/i18n/I18NConfig.h"

#include <set>

#include "engine/json/JsonReader.h"

namespace framework {

namespace {

// Reads the members of one JSON object; the first problem stops it and is kept in `problem`
// (an empty message: none yet).
class ObjectReader {
public:
    // Keeps references to the object and the problem, so both must outlive the reader.
    ObjectReader(const Json::Value& object, std::string place, engine::Problem& problem)
        : object_(object), place_(std::move(place)), problem_(problem) {}

    bool Bool(const char* name, bool& out) {
        const Json::Value* v = Member(name);
        // An absent member leaves the default in place and counts as success. ok() is returned
        // instead of true because Member also gives null after an earlier failure. A member
        // written as null is present and fails the type check.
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
    // The parser must return an optional-like result; the output changes only when the name is
    // known.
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
        // Null covers both absence and failure, so the caller needs ok() or NoOthers to tell them
        // apart.
        if (!v) return nullptr;
        if (!v->isArray()) {
            Fail(name, "must be an array");
            return nullptr;
        }
        return v;
    }
    /// Fails on a member that none of the reads above asked for (a misspelt name).
    bool NoOthers() {
        // Must follow all the reads, since a member not yet asked for would be reported as
        // unknown. After a failure the skipped reads were never recorded in seen_, so the names
        // are not compared.
        if (!ok()) return false;
        for (const std::string& name : object_.getMemberNames())
            if (!seen_.count(name)) return Fail(name, "unknown member");
        return true;
    }
    bool ok() const { return problem_.message.empty(); }
    bool Fail(std::string_view name, std::string_view what) {
        // Later failures must not replace the first one. The constant false lets a read report and
        // leave in one statement.
        if (ok()) {
            problem_.place = place_;
            problem_.field = name;
            problem_.message = what;
        }
        return false;
    }

private:
    const Json::Value* Member(const char* name) {
        if (!ok()) return nullptr;
        // Recorded even when the member is absent. The lookup does not insert anything, and the
        // returned pointer refers into object_.
        seen_.insert(name);
        return object_.find(name, name + std::char_traits<char>::length(name));
    }

    const Json::Value& object_;
    std::string place_;
    engine::Problem& problem_;
    std::set<std::string> seen_;
};

bool ReadFonts(const Json::Value& value, std::string place, I18NFonts& fonts, engine::Problem& problem) {
    // There is no reader yet for a value that is not an object, so the problem is filled in
    // directly, without a field name.
    if (!value.isObject()) {
        problem.place = std::move(place);
        problem.message = "must be an object";
        return false;
    }
    ObjectReader r(value, std::move(place), problem);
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

std::optional<I18NConfig> I18NConfig::FromJson(std::string_view json, const std::string& file,
                                               std::vector<engine::Problem>& problems) {
    const std::optional<Json::Value> root = engine::JsonReader::Read(json, file, problems);
    if (!root) return std::nullopt;
    if (!root->isObject()) {
        problems.push_back({file, {}, {}, "the settings must be a JSON object"});
        return std::nullopt;
    }

    I18NConfig config;
    engine::Problem problem{file, "", "", ""};
    ObjectReader r(*root, "", problem);
    r.Enum("language", config.language, engine::EnumFromName<LanguageCode>);
    r.Bool("useCustomFonts", config.useCustomFonts);
    if (const Json::Value* fonts = r.Array("langFonts")) {
        // Checking r.ok() ends the loop at the first bad entry, because the entries share its
        // problem. An unknown lang in the second entry leaves place "langFonts[1]" and field
        // "lang".
        for (Json::ArrayIndex i = 0; i < fonts->size() && r.ok(); ++i) {
            I18NFonts entry;
            if (ReadFonts((*fonts)[i], "langFonts[" + std::to_string(i) + "]", entry, problem))
                config.langFonts.push_back(std::move(entry));
        }
    }
    // Also catches failures from the reads and entries above; whatever was already stored in
    // config is then discarded.
    if (!r.NoOthers()) {
        problems.push_back(std::move(problem));
        return std::nullopt;
    }
    return config;
}

}  // namespace framework
