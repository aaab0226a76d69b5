#include "framework/sheets/SheetManager.h"

#include <utility>

#include <google/protobuf/stubs/logging.h>

#include "engine/resources/Resources.h"
#include "framework/sheets/Language.pb.h"

namespace framework {

namespace {

constexpr std::string_view kSheetFolder = "Sheets/";
constexpr std::string_view kLanguageSheet = "Language";

// What protobuf says while decoding (such as the field whose text is not UTF-8) joins
// our own error line instead of going to standard error on its own.
std::string* gDecodeNotes = nullptr;

void CollectDecodeNote(google::protobuf::LogLevel, const char*, int, const std::string& message) {
    if (!gDecodeNotes) return;
    if (!gDecodeNotes->empty()) *gDecodeNotes += "; ";
    *gDecodeNotes += message;
}

bool Decode(const std::string& bytes, google::protobuf::MessageLite& message, std::string& notes) {
    gDecodeNotes = &notes;
    google::protobuf::LogHandler* previous = google::protobuf::SetLogHandler(&CollectDecodeNote);
    bool ok = message.ParseFromString(bytes);
    google::protobuf::SetLogHandler(previous);
    gDecodeNotes = nullptr;
    return ok;
}

std::optional<std::string> ReadFromResources(std::string_view name) {
    // The byte file by its full name: the sheet's editable source sits beside it under
    // the same name in the resources folder and would be found first.
    auto bytes = engine::Resources::ReadBytes(std::string(name) + ".bytes");
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

SheetManager::SheetManager() = default;
SheetManager::~SheetManager() = default;

void SheetManager::SetByteSource(ByteSource source) { byteSource_ = std::move(source); }

bool SheetManager::LoadSheet(std::string_view fileName, google::protobuf::MessageLite& message) {
    std::string path = std::string(kSheetFolder) + std::string(fileName);
    std::optional<std::string> bytes = byteSource_ ? byteSource_(path) : ReadFromResources(path);
    if (!bytes) {
        LogError("Sheet file not found:", path);
        return false;
    }
    std::string notes;
    if (!Decode(*bytes, message, notes)) {
        message.Clear();
        std::string size = "(" + std::to_string(bytes->size()) + " bytes)";
        if (notes.empty()) LogError("Sheet file could not be decoded as", message.GetTypeName() + ":", path, size);
        else LogError("Sheet file could not be decoded as", message.GetTypeName() + ":", path, size + ":", notes);
        return false;
    }
    return true;
}

void SheetManager::BuildLanguageIndex() {
    if (languageLoaded_) return;
    languageLoaded_ = true;
    auto sheet = GetSheetInfo<sheets::LanguageList>(kLanguageSheet);
    if (!sheet) return;
    mLanguageList.assign(sheet->items().begin(), sheet->items().end());
    for (std::size_t i = 0; i < mLanguageList.size(); ++i)
        mLanguageDict.insert_or_assign(mLanguageList[i].lang(), i);  // a later record wins
}

const sheets::Language* SheetManager::GetLanguage(std::string_view key) {
    BuildLanguageIndex();
    auto it = mLanguageDict.find(key);
    return it == mLanguageDict.end() ? nullptr : &mLanguageList[it->second];
}

const std::vector<sheets::Language>& SheetManager::GetLanguageList() {
    BuildLanguageIndex();
    return mLanguageList;
}

}  // namespace framework
