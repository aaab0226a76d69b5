#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/json/JsonReader.h"

namespace fuzz {

// Reads `data` in `mode`: either a document or exactly one problem, never both, and a
// document read once reads the same when written out and read again.
inline void ReadJson(const std::uint8_t* data, std::size_t size, engine::JsonReader::Mode mode) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::Problem> problems;
    auto doc = engine::JsonReader::Read(text, "Fuzz/Input.json", problems, mode);
    if (doc.has_value() == !problems.empty() || problems.size() > 1) std::abort();
    if (!doc) return;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    const std::string again = Json::writeString(writer, *doc);
    std::vector<engine::Problem> reread;
    auto second = engine::JsonReader::Read(again, "Fuzz/Again.json", reread, engine::JsonReader::Mode::Strict);
    if (!second || !(*second == *doc)) std::abort();
}

}  // namespace fuzz
