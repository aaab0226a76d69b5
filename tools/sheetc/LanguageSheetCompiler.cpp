#include "tools/sheetc/LanguageSheetCompiler.h"

#include <json/json.h>

#include <algorithm>
#include <map>
#include <memory>

#include "framework/sheets/Language.pb.h"

namespace tools {

namespace {

constexpr const char* kColumns[] = {"Lang", "CN", "EN"};

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t extra;
        char32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) return false;
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

/// jsoncpp's "* Line 3, Column 5\n  Missing ','..." on one line.
std::string OneLine(const std::string& errors) {
    std::string out;
    for (std::size_t i = 0; i < errors.size(); ++i) {
        char c = errors[i];
        if (c == '*' && (i == 0 || errors[i - 1] == '\n')) continue;
        if (c == '\n') {
            // The first line is the position, the next the problem.
            if (!out.empty() && out.find(':') == std::string::npos) out += ':';
            c = ' ';
        }
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

LanguageSheetCompiler::Result LanguageSheetCompiler::Compile(std::string_view json, std::string_view sourceName) {
    Result result;
    const std::string source(sourceName);

    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);  // also refuses a column given twice
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string parseErrors;
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &parseErrors)) {
        result.error = source + ": not valid JSON: " + OneLine(parseErrors);
        return result;
    }
    if (!root.isArray()) {
        result.error = source + ": the sheet must be a JSON array of records";
        return result;
    }

    sheets::LanguageList sheet;
    std::map<std::string, Json::ArrayIndex> firstIndex;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& record = root[i];
        const std::string where =
            source + ":" + std::to_string(LineAt(json, record.getOffsetStart())) + ": record " + std::to_string(i);
        if (!record.isObject()) {
            result.error = where + ": must be an object with \"Lang\", \"CN\" and \"EN\"";
            return result;
        }
        for (const std::string& name : record.getMemberNames()) {
            if (std::find(std::begin(kColumns), std::end(kColumns), name) == std::end(kColumns)) {
                result.error = where + ": unknown member \"" + name + "\" (a record has \"Lang\", \"CN\" and \"EN\")";
                return result;
            }
            if (!record[name].isString()) {
                result.error = where + ": \"" + name + "\" must be a string";
                return result;
            }
            if (!IsValidUtf8(record[name].asString())) {
                result.error = where + ": \"" + name + "\" is not valid UTF-8";
                return result;
            }
        }
        const std::string key = record.get("Lang", "").asString();
        if (key.empty()) {
            result.error = where + ": missing or empty \"Lang\"";
            return result;
        }
        auto [it, fresh] = firstIndex.try_emplace(key, i);
        if (!fresh)
            result.warnings.push_back(where + ": duplicate \"Lang\" \"" + key + "\" (first at record " +
                                      std::to_string(it->second) + "); the later record wins");

        result.keys.push_back(key);
        sheets::Language* item = sheet.add_items();
        item->set_lang(key);
        item->set_cn(record.get("CN", "").asString());
        item->set_en(record.get("EN", "").asString());
    }

    if (!sheet.SerializeToString(&result.bytes)) {
        result.error = source + ": the sheet could not be serialized";
        return result;
    }
    result.records = sheet.items_size();
    result.ok = true;
    return result;
}

}  // namespace tools
