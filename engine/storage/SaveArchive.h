#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace engine {

/// The save as one text file a player can keep, mail or move to another machine: JSON
/// with the format's name, its version, every value by key with its kind, and a
/// checksum over the canonical form of the three (docs/save-archive.md).
class SaveArchive {
public:
    static constexpr std::string_view kFormat = "tycoon-save";
    static constexpr int kVersion = 1;

    /// The whole of `store` as archive text, keys sorted.
    static std::string Write(const KeyValueStore& store);

    struct ReadResult {
        std::unique_ptr<KeyValueStore> values;  // a store with no file; null when refused
        std::string error;                      // what is wrong with the text; empty when read
    };
    /// The values of archive `text`; refused, naming what is wrong, when the text is not
    /// JSON, is another format, a newer version, lacks or breaks a field, or its checksum
    /// does not match its content.
    static ReadResult Read(std::string_view text);

    /// FNV-1a (64-bit) of `bytes` as 16 lowercase hex digits.
    static std::string Checksum(std::string_view bytes);
};

}  // namespace engine
