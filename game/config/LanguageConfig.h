#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/config/BaseStringConfigurationTable.h"

namespace game {

/// A text of the interface in Chinese and English.
class LanguageConfigInfo : public BaseStringConfig {
public:
    static constexpr std::string_view KeyField = "key";

    std::string key;
    std::string zh;
    std::string en;

    const std::string& GetStrKey() const override { return key; }
    void Read(const RecordReader& r) {
        r.String("key", key);
        r.String("zh", zh);
        r.String("en", en);
    }
};

/// The texts the game code formats (prices, levels, descriptions), in the interface
/// language: the en column while it is English (zh where a row has no en), else zh.
class LanguageConfig : public BaseStringConfigurationTable<LanguageConfigInfo> {
public:
    /// The text in the interface language; a missing key logs the table's missing-record error, warns
    /// "not fin key:<key>" and answers the key itself, so the interface shows something.
    std::string GetStringContent(const std::string& key) const;
    /// The text used as a composite format ("{0}", "{1}") with args. A text that does not
    /// fit its arguments is logged and shown unformatted.
    std::string GetStringContent(const std::string& key, const std::vector<std::string>& args) const;
};

}  // namespace game
