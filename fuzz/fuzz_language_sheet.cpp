#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "framework/core/SingletonRegistry.h"
#include "framework/sheets/Language.pb.h"
#include "framework/sheets/SheetManager.h"

// The input is the bytes of the language sheet. Whatever decodes must be indexed so
// that every key finds a record holding that key; whatever does not reads as a sheet
// without records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::ClearSinks(), true);
    (void)quiet;
    framework::SingletonRegistry::DestroyAll();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    framework::SheetManager& sheets = framework::SheetManager::Instance();
    sheets.SetByteSource([&bytes](std::string_view) -> std::optional<std::string> { return bytes; });
    for (const sheets::Language& record : sheets.GetLanguageList()) {
        const sheets::Language* found = sheets.GetLanguage(record.lang());
        if (!found || found->lang() != record.lang()) std::abort();
    }
    auto sheet = sheets.GetSheetInfo<sheets::LanguageList>("Language");
    if (sheet && sheet->items_size() < static_cast<int>(sheets.GetLanguageList().size())) std::abort();
    framework::SingletonRegistry::DestroyAll();
    return 0;
}
