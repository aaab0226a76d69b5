/*
 * Checks how JSON text is read in the strict and the lenient mode, and which place is reported
 * when a text is refused. One table drives most of the checks: each row is read afresh and yields
 * either a value and no problem, or no value and exactly one problem, whose line and column count
 * from 1 and in bytes. Small helpers build the deep and the wide rows. Separate tests cover the
 * values and offsets of an accepted lenient text, and the UTF-8 check by itself.
 */
#include "engine/json/JsonReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Mode = JsonReader::Mode;

// Nested(2) gives `[[]]`, so the bracket that opens level n of such a text stands in column n.
std::string Nested(int depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

/// An array of `count` empty objects and arrays: many brackets, two levels deep.
std::string Siblings(int count) {
    // Siblings(2) gives `[[],{},{}]`: the closing `{}` is added after the loop, so no comma is
    // left before the last bracket.
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += i % 2 ? "{}," : "[],";
    return text + "{}]";
}

struct Case {
    const char* what;
    // Owned by the row, because the generated texts are temporaries that a plain pointer would
    // outlive.
    std::string text;
    Mode mode;
    const char* place;    // expected problem's place; null: the text reads
    const char* message;  // expected problem's message (start)
};

TEST(JsonReaderTest, AppliesOneRuleSetAndNamesTheFileAndPlaceOfEachBreach) {
    const Case cases[] = {
        {"plain object", R"({"a": 1})", Mode::Strict, nullptr, nullptr},
        {"any root", "42", Mode::Strict, nullptr, nullptr},
        {"line comment", "// note\n{\"a\": 1} // after", Mode::Strict, nullptr, nullptr},
        {"block comment", "/* a [ { note */ {\"a\": /* inline */ 1}", Mode::Strict, nullptr, nullptr},
        {"byte-order mark", "\xEF\xBB\xBF{\"a\": 1}", Mode::Strict, nullptr, nullptr},
        {"brackets inside strings", R"({"a": "[[[[{{{{", "b": "\"]"})", Mode::Strict, nullptr, nullptr},
        {"as deep as allowed", Nested(JsonReader::kMaxDepth), Mode::Strict, nullptr, nullptr},
        {"more siblings than the depth limit", Siblings(JsonReader::kMaxDepth + 1), Mode::Strict, nullptr, nullptr},
        {"duplicate key", "{\"a\": 1,\n \"a\": 2}", Mode::Strict, "line 2, column 2",
         "not valid JSON: Duplicate key: 'a'"},
        {"trailing text", R"({"a": 1} x)", Mode::Strict, "line 1, column 10",
         "not valid JSON: Extra non-whitespace after JSON value."},
        {"second value", R"({"a": 1} {})", Mode::Strict, "line 1, column 10", "not valid JSON"},
        {"missing comma", "{\"a\": 1\n\"b\": 2}", Mode::Strict, "line 2, column 1", "not valid JSON: Missing ','"},
        {"one level too deep", Nested(JsonReader::kMaxDepth + 1), Mode::Strict, "line 1, column 201",
         "objects and arrays nest deeper than 200 levels"},
        {"100000 arrays", Nested(100000), Mode::Strict, "line 1, column 201", "objects and arrays nest deeper"},
        {"100000 objects", std::string(100000, '{'), Mode::Strict, "line 1, column 201",
         "objects and arrays nest deeper"},
        {"deep on a later line", "{\"a\":\n  " + Nested(300), Mode::Strict, "line 2, column 202",
         "objects and arrays nest deeper"},
        {"invalid byte", "{\"a\": \"x\xFFy\"}", Mode::Strict, "line 1, column 9", "not valid UTF-8"},
        {"overlong form", "{\"a\": \"\xC0\xAF\"}", Mode::Strict, "line 1, column 8", "not valid UTF-8"},
        {"surrogate", "{\"a\": \"\xED\xA0\x80\"}", Mode::Strict, "line 1, column 8", "not valid UTF-8"},
        {"cut sequence at the end", "{}\xE7\x94", Mode::Strict, "line 1, column 3", "not valid UTF-8"},
        {"invalid byte in a comment", "// \xFF\n{}", Mode::Strict, "line 1, column 4", "not valid UTF-8"},
        {"columns count bytes", "{\"\xE7\x94\xB2\": [\xFF]}", Mode::Strict, "line 1, column 10", "not valid UTF-8"},
        {"the library counts alike", "{\"\xE7\x94\xB2\": x}", Mode::Strict, "line 1, column 9", "not valid JSON"},
        {"empty file", "", Mode::Strict, "line 1, column 1", "the file is empty"},
        {"only whitespace and comments", " \n// nothing\n/* here */ ", Mode::Strict, "line 3, column 12",
         "the file is empty"},
        {"single quotes", R"({'a': 1})", Mode::Strict, "line 1, column 2", "not valid JSON"},
        {"hash remark", "{\"a\": 1} # remark", Mode::Strict, "line 1, column 10", "not valid JSON"},
        {"trailing comma", R"({"a": 1,})", Mode::Strict, "line 1, column 9", "not valid JSON"},
        {"lenient single quotes", R"({'a': 'it''s', "b": 'say "hi"'})", Mode::Lenient, "line 1, column 11",
         "not valid JSON"},
        {"lenient single-quoted strings", R"({'a': 'say "hi" ]]'})", Mode::Lenient, nullptr, nullptr},
        {"lenient hash remarks", "# server settings\n{\"a\": 1, # the first\n \"b\": \"#2\"} # end", Mode::Lenient,
         nullptr, nullptr},
        {"lenient brackets in a remark", "{\"a\": 1} # [[[[", Mode::Lenient, nullptr, nullptr},
        {"lenient keeps the other rules", "{'a': 1, 'a': 2}", Mode::Lenient, "line 1, column 10",
         "not valid JSON: Duplicate key: 'a'"},
        {"lenient depth", Nested(100000), Mode::Lenient, "line 1, column 201", "objects and arrays nest deeper"},
        {"lenient empty", "# only a remark\n", Mode::Lenient, "line 2, column 1", "the file is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New for each row, so the count of one below can't include a problem from an earlier row.
        std::vector<Problem> problems;
        const std::optional<Json::Value> value = JsonReader::Read(c.text, "Data/Probe.json", problems, c.mode);
        if (!c.place) {
            EXPECT_TRUE(value.has_value());
            // The streamed text is evaluated only when the check fails, so `front()` isn't called
            // on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front().ToString();
            continue;
        }
        EXPECT_FALSE(value.has_value());
        // Ends the test when the count is wrong, since the lines below index the first problem.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].file, "Data/Probe.json");
        EXPECT_EQ(problems[0].place, c.place) << problems[0].ToString();
        EXPECT_EQ(problems[0].field, "");
        // `rfind` from position 0 can match only at the start, so the row's message is a prefix
        // and any wording after it doesn't matter.
        EXPECT_EQ(problems[0].message.rfind(c.message, 0), 0u) << problems[0].ToString();
    }
}

TEST(JsonReaderTest, ReadsTheValuesAndKeepsOffsetsOfTheFile) {
    std::vector<Problem> problems;
    const std::string text = "\xEF\xBB\xBF# remark\n{'name': 'A#1', \"list\": [1, 2]}";
    const auto value = JsonReader::Read(text, "Remote.json", problems, Mode::Lenient);
    ASSERT_TRUE(value) << problems.front().ToString();
    EXPECT_EQ((*value)["name"].asString(), "A#1");
    ASSERT_EQ((*value)["list"].size(), 2u);
    EXPECT_EQ((*value)["list"][1].asInt(), 2);
    // The `[` is at offset 36 when the 3-byte mark and the 9-byte remark line are counted; offsets
    // into a text stripped of the mark would give 33.
    EXPECT_EQ(static_cast<std::size_t>((*value)["list"].getOffsetStart()), text.find('['));
}

TEST(JsonReaderTest, KnowsWellFormedUtf8) {
    EXPECT_TRUE(JsonReader::IsValidUtf8(""));
    EXPECT_TRUE(JsonReader::IsValidUtf8("plain"));
    EXPECT_TRUE(JsonReader::IsValidUtf8("\xE7\x94\xB2 \xF0\x9F\x98\x80 \xC3\xA9"));
    EXPECT_TRUE(JsonReader::IsValidUtf8("\xF4\x8F\xBF\xBF"));   // U+10FFFF
    EXPECT_FALSE(JsonReader::IsValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
    // Decodes to U+DFFF, the last surrogate.
    EXPECT_FALSE(JsonReader::IsValidUtf8("\xED\xBF\xBF"));      // a surrogate
    // Three bytes for U+002F, which fits in one.
    EXPECT_FALSE(JsonReader::IsValidUtf8("\xE0\x80\xAF"));      // overlong
    EXPECT_FALSE(JsonReader::IsValidUtf8("\xC3"));              // cut short
    EXPECT_FALSE(JsonReader::IsValidUtf8("\xC3\x28"));          // not a continuation
    EXPECT_FALSE(JsonReader::IsValidUtf8("\x80"));              // a lone continuation
}

}  // namespace
}  // namespace engine
