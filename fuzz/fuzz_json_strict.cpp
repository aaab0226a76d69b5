/*
 * Runs each fuzz input through the shared JSON check in strict mode.
 */
#include "JsonReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadJson(data, size, engine::JsonReader::Mode::Strict);
    return 0;
}
