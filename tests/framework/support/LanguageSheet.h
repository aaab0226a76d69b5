#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/sheets/Language.pb.h"
#include "framework/sheets/SheetManager.h"

namespace framework::test {

struct LanguageRecord {
    std::string lang, cn, en;
};

/// The byte file of a language sheet holding `records`, as sheetc writes it.
inline std::string LanguageSheetBytes(const std::vector<LanguageRecord>& records) {
    sheets::LanguageList sheet;
    for (const LanguageRecord& r : records) {
        sheets::Language* item = sheet.add_items();
        item->set_lang(r.lang);
        item->set_cn(r.cn);
        item->set_en(r.en);
    }
    return sheet.SerializeAsString();
}

/// Makes SheetManager read `bytes` as every sheet.
inline void UseSheetBytes(std::string bytes) {
    SheetManager::Instance().SetByteSource(
        [bytes = std::move(bytes)](std::string_view) -> std::optional<std::string> { return bytes; });
}

inline void UseLanguageSheet(const std::vector<LanguageRecord>& records) { UseSheetBytes(LanguageSheetBytes(records)); }

}  // namespace framework::test
