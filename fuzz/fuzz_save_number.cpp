/*
 * Checks number parsing and the saved numbers against arbitrary stored text. Each input first goes
 * through the parsers, whose answers must survive being written and read again, and is then stored
 * under two keys and read through the save classes. A broken rule aborts, which the fuzzer reports
 * as a crash.
 */
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "game/core/SingletonRegistry.h"
#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveDoubleData.h"
#include "game/persistence/SaveLongData.h"

namespace {

// Built on the first input and kept for the whole run, with an in-memory store in place of a saved
// file.
engine::Engine& FuzzEngine() {
    static engine::Engine* engine = [] {
        engine::Log::ClearSinks();
        auto* made = new engine::Engine();
        made->SetStore(engine::KeyValueStore::OpenInMemory());
        return made;
    }();
    return *engine;
}

}  // namespace

// The input is a stored text. The engine's parsers answer a value that writes back
// as a text they read again, and the saved values read it without failing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEngine();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto whole = engine::TryParseInt64(text)) {
        if (engine::TryParseInt64(engine::ToString(*whole)) != whole) std::abort();
    }
    if (auto small = engine::TryParseInt32(text)) {
        // The narrow parser may accept only what the wide one also reads, and with the same value.
        if (engine::TryParseInt64(text) != std::int64_t{*small}) std::abort();
    }
    // Infinity and NaN are left out; for the rest the second reading must be finite but need not
    // be equal.
    if (auto real = engine::TryParseDouble(text); real && std::isfinite(*real)) {
        auto again = engine::TryParseDouble(engine::ToString(*real));
        if (!again || !std::isfinite(*again)) std::abort();
    }
    if (auto single = engine::TryParseFloat(text); single && std::isfinite(*single)) {
        if (!engine::TryParseFloat(engine::ToString(*single))) std::abort();
    }
    engine::TryParseBool(text);

    game::LocalSave::SetString("fuzzLong", text);
    game::LocalSave::SetString("fuzzDouble", text);
    {
        game::SaveLongData whole("fuzzLong", 7);
        game::SaveDoubleData real("fuzzDouble", 7);
        // Text that is no whole number must leave the default: "abc" has to read as 7.
        if (auto parsed = engine::TryParseInt64(text); !parsed && whole.data() != 7) std::abort();
        (void)real.data();
    }
    // Comes after the block above, so both saved values are gone before the singletons are
    // destroyed.
    game::SingletonRegistry::DestroyAll();
    return 0;
}
