/*
 * Reads the platform settings from a JSON resource into one record that the process shares.
 * Instance() fills the record on first use by passing the resource text to Parse() and logging the
 * problems found. Parse() starts from the built-in values and overwrites just the fields that are
 * present and well typed, so one bad entry does not spoil the rest. Reset() drops the record, and
 * the next Instance() reads again.
 */
#include "publisher/platform/PlatformConfig.h"

#include <memory>
#include <optional>

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace publisher {

namespace {

// An empty pointer means that the settings have not been read yet; Instance() and Reset() both
// work on this one slot.
std::unique_ptr<PlatformConfig>& Current() {
    static std::unique_ptr<PlatformConfig> current;
    return current;
}

}  // namespace

PlatformConfig PlatformConfig::Parse(const std::string& text, const std::string& file,
                                     std::vector<engine::Problem>& problems) {
    PlatformConfig config;
    std::optional<Json::Value> root = engine::JsonReader::Read(text, file, problems);
    if (!root) return config;
    if (!root->isObject()) {
        problems.push_back({file, "", "", "the platform settings must be one JSON object"});
        return config;
    }
    // Returns whether the key is present, not whether its value was good. A mistyped value
    // therefore gives one problem here and is not also reported as an unknown field.
    auto text_ = [&](const char* key, std::string& out) -> bool {
        if (!root->isMember(key)) return false;
        const Json::Value& v = (*root)[key];
        if (v.isString()) out = v.asString();
        else problems.push_back({file, "", key, "expected a text"});
        return true;
    };
    // Takes a list whole or not at all: one entry that is not a text leaves `out` untouched. An
    // empty array is valid and clears the list.
    auto list = [&](const char* key, std::vector<std::string>& out) -> bool {
        if (!root->isMember(key)) return false;
        const Json::Value& v = (*root)[key];
        bool good = v.isArray();
        for (const Json::Value& item : v)
            if (!item.isString()) good = false;
        if (!good) {
            problems.push_back({file, "", key, "expected a list of texts"});
            return true;
        }
        out.clear();
        for (const Json::Value& item : v) out.push_back(item.asString());
        return true;
    };
    struct TextField {
        const char* key;
        // Pointers to members let one table drive the reading, so a further text setting needs a
        // member and a row in kTexts.
        std::string PlatformConfig::* member;
    };
    static const TextField kTexts[] = {
        {"ProjectID", &PlatformConfig::ProjectID},
        {"ProjectName", &PlatformConfig::ProjectName},
        {"ProjectNameEn", &PlatformConfig::ProjectNameEn},
        {"VersionName", &PlatformConfig::VersionName},
        {"OperatingCompany", &PlatformConfig::OperatingCompany},
        {"OperatingCompanyEmail", &PlatformConfig::OperatingCompanyEmail},
        {"OperatingCompanyAddr", &PlatformConfig::OperatingCompanyAddr},
        {"Author", &PlatformConfig::Author},
        {"AuthorNumber", &PlatformConfig::AuthorNumber},
        {"PackageName", &PlatformConfig::PackageName},
        {"AppId", &PlatformConfig::AppId},
        {"AppKey", &PlatformConfig::AppKey},
        {"AppSecret", &PlatformConfig::AppSecret},
        {"AdAppId", &PlatformConfig::AdAppId},
    };
    struct ListField {
        const char* key;
        std::vector<std::string> PlatformConfig::* member;
    };
    static const ListField kLists[] = {
        {"RewardedId", &PlatformConfig::RewardedId},
        {"BannerId", &PlatformConfig::BannerId},
        {"InterstitialId", &PlatformConfig::InterstitialId},
        {"CustomId", &PlatformConfig::CustomId},
    };
    // Walks the keys of the file and not the tables, which is how misspelt or surplus keys come to
    // be reported.
    for (const std::string& key : root->getMemberNames()) {
        bool known = false;
        for (const TextField& f : kTexts)
            if (key == f.key) known = text_(f.key, config.*(f.member));
        for (const ListField& f : kLists)
            if (key == f.key) known = list(f.key, config.*(f.member));
        if (key == "VersionCode") {
            known = true;
            const Json::Value& v = (*root)[key];
            // isInt() also turns down whole numbers outside the range of int, so asInt() can't
            // fail here.
            if (v.isInt()) config.VersionCode = v.asInt();
            else problems.push_back({file, "", key, "expected a whole number"});
        }
        if (!known) problems.push_back({file, "", key, "unknown field"});
    }
    return config;
}

const PlatformConfig& PlatformConfig::Instance() {
    std::unique_ptr<PlatformConfig>& current = Current();
    if (current) return *current;
    // The record is created before the resource is read, so the early return for a missing file
    // already has the built-in values to hand out.
    current = std::make_unique<PlatformConfig>();
    std::optional<std::string> text = engine::Resources::ReadText(kResource);
    if (!text) {
        engine::Log::Error(std::string("the platform settings ") + kResource +
                           " are missing; the built-in settings are used");
        return *current;
    }
    std::vector<engine::Problem> problems;
    // Unreadable text or a root that is not an object gives back a record of built-in values, so
    // the assignment below needs no separate failure path.
    PlatformConfig parsed = Parse(*text, kResource, problems);
    for (const engine::Problem& problem : problems) engine::Log::Error(problem.ToString());
    // A field with a problem keeps its built-in value; the others are read.
    *current = std::move(parsed);
    return *current;
}

// Destroys the record, so references obtained from Instance() earlier must not be used after this
// call.
void PlatformConfig::Reset() { Current().reset(); }

}  // namespace publisher
