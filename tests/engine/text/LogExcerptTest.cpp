/*
 * Pins down how LogExcerpt shortens text: the limit counts characters, while the length it appends
 * counts bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text/LogExcerpt.h"

namespace {

TEST(LogExcerptTest, ShortTextsStayWholeAndLongOnesAreCutWithTheirLength) {
    // Each Chinese character here takes three bytes in UTF-8, hence 12 for four of them.
    const struct {
        std::string text;
        std::size_t max;
        std::string expected;
    } cases[] = {
        {"", 40, ""},
        {"nan", 40, "nan"},
        {std::string(40, '7'), 40, std::string(40, '7')},
        {std::string(41, '7'), 40, std::string(40, '7') + "…(41 bytes)"},
        {std::string(1'000'000, '9'), 40, std::string(40, '9') + "…(1000000 bytes)"},
        {"abcdef", 3, "abc…(6 bytes)"},
        // Characters, not bytes, are counted, and a character is never split.
        {"金币金币", 2, "金币…(12 bytes)"},
        {"a金币", 2, "a金…(7 bytes)"},
        {"金币", 2, "金币"},
    };
    for (const auto& c : cases) {
        // Cut short so that the million-digit case does not flood a failure message.
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(engine::LogExcerpt(c.text, c.max), c.expected);
    }
}

}  // namespace
