#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"

namespace google::protobuf {
class MessageLite;
}

namespace sheets {
class Language;
}

namespace framework {

/// Reads data sheets: byte files under "Sheets/" holding one protocol-buffers message
/// each. It keeps the language sheet's records and their index by key, both built on
/// first use; a missing or undecodable sheet is logged once, naming the file, and then
/// reads as a sheet without records.
class SheetManager : public Singleton<SheetManager> {
public:
    /// Bytes of a resource by name ("Sheets/Language"), or nothing when there is none.
    using ByteSource = std::function<std::optional<std::string>(std::string_view name)>;

    SheetManager();
    ~SheetManager();

    /// Where sheets come from; empty restores the default, the engine's resources.
    void SetByteSource(ByteSource source);

    /// The sheet "Sheets/" + fileName decoded as T, or nothing (logged) when the file
    /// is missing or its bytes are not a T.
    template <class T>
    std::optional<T> GetSheetInfo(std::string_view fileName) {
        T message;
        if (!LoadSheet(fileName, message)) return std::nullopt;
        return message;
    }

    /// The language record of `key`; null when there is none.
    const sheets::Language* GetLanguage(std::string_view key);
    /// The language records in file order.
    const std::vector<sheets::Language>& GetLanguageList();

    /// Reads "Sheets/" + fileName into `message`; false (logged) when missing or undecodable.
    bool LoadSheet(std::string_view fileName, google::protobuf::MessageLite& message);

private:
    void BuildLanguageIndex();

    ByteSource byteSource_;
    bool languageLoaded_ = false;
    std::vector<sheets::Language> mLanguageList;
    std::map<std::string, std::size_t, std::less<>> mLanguageDict;  // key -> index in mLanguageList
};

}  // namespace framework
