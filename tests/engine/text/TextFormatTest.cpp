/*
 * Checks FormatString, which replaces numbered items such as {0,6:f1} in a composite string with
 * its arguments and returns a text together with an error. Good composites must give Ok and the
 * exact text. Bad ones must give an error and hand back the composite unchanged. Arguments travel
 * as FormatArg values, whose kind decides which formats apply and how many hexadecimal digits a
 * negative number takes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/TextFormat.h"

using namespace engine;

namespace {

struct CompositeCase {
    const char* composite;
    // Plain literals convert to FormatArg here, and the list stays empty for a composite without
    // items.
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(TextFormatTest, FillsItemsWithFormatsAndAlignment) {
    // A positive width pads on the left, a negative one on the right, and longer text is never
    // cut. Width counts characters, not bytes: the two-character, six-byte text gets one space at
    // width 3. Halves round away from zero, so 0.125 as p0 is 13%. Doubled braces are literal, so
    // {{{0}}} is a brace, an item and a brace. 9007199254740993 is 2^53 + 1, which would be lost
    // on a trip through double.
    const CompositeCase cases[] = {
        {"plain text", {}, "plain text"},
        {"{0}", {"abc"}, "abc"},
        {"+{0}", {"1.23K"}, "+1.23K"},
        {"{1}{0}", {"a", "b"}, "ba"},
        {"{0} {0}", {7}, "7 7"},
        {"LV {0}", {12}, "LV 12"},
        {"{0}", {0.1 + 0.2}, "0.3"},
        {"{0}", {1e16}, "1E+16"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {std::int64_t{9007199254740993}}, "9007199254740993"},
        {"{0}", {true}, "True"},
        {"{0}", {false}, "False"},
        {"{0:f2}", {59.94}, "59.94"},
        {"FPS: {0:f2}", {59.999f}, "FPS: 60.00"},
        {"{1:f2}", {"x", 3.14159}, "3.14"},
        {"{0:00}:{1:00}", {1, 15}, "01:15"},
        {"{0:00}:{1:00}", {59, 5}, "59:05"},
        {"{0}d{1:D2}h{2:D2}m{3:D2}s", {1, 2, 3, 4}, "1d02h03m04s"},
        {"{0:p0}", {0.05f}, "5%"},
        {"{0:p0}", {0.125}, "13%"},
        {"{0:0%}", {0.3}, "30%"},
        {"{0}%", {0.5f * 100.0f}, "50%"},
        {"{0}s", {2.5f}, "2.5s"},
        {"{0}s", {30.0f}, "30s"},
        {"{0:f0}", {1.5f}, "2"},
        {"{0,5}", {42}, "   42"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0,6:f1}", {3.14159}, "   3.1"},
        {"{0,-6:f1}|", {3.14159}, "3.1   |"},
        {"{0,2}", {"long"}, "long"},
        {"[{0,3}]", {"\xE9\x87\x91\xE5\xB8\x81"}, "[ \xE9\x87\x91\xE5\xB8\x81]"},  // two characters
        {"{0 }", {1}, "1"},
        {"{0 , 3 :00}", {1}, " 01"},
        {"{0:True}", {true}, "True"},
        {"{0:f2}", {"text"}, "text"},
        {"{{0}}", {5}, "{0}"},
        {"{{{0}}}", {7}, "{7}"},
        {"}}{{", {}, "}{"},
        {"{0:0'}}'}", {5}, "5}"},
        {"Translation {0} missing for {1}", {"JP", "Start"}, "Translation JP missing for Start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.composite);
        const FormatResult result = FormatString(c.composite, c.args);
        EXPECT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(result.text, c.expected);
    }
}

TEST(TextFormatTest, VariadicFormConvertsEachArgument) {
    const std::string name = "Factory";
    // 2.25 is exact in binary, so 2.3 shows that the half is rounded up rather than to the even
    // digit 2.2.
    const FormatResult result = FormatString("{0} {1} {2:f1} {3} {4} {5:x}", name, 3, 2.25, 1.5f, false, 255L);
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.text, "Factory 3 2.3 1.5 False ff");
    EXPECT_EQ(FormatString("no items").text, "no items");
}

TEST(TextFormatTest, ArgumentsKeepTheirKind) {
    EXPECT_EQ(FormatArg(1).GetKind(), FormatArg::Kind::Int32);
    EXPECT_EQ(FormatArg(static_cast<short>(1)).GetKind(), FormatArg::Kind::Int32);
    EXPECT_EQ(FormatArg(std::int64_t{1}).GetKind(), FormatArg::Kind::Int64);
    // An unsigned 32-bit value may not fit Int32, so it takes the wider signed kind.
    EXPECT_EQ(FormatArg(1u).GetKind(), FormatArg::Kind::Int64);
    EXPECT_EQ(FormatArg(1.0).GetKind(), FormatArg::Kind::Double);
    EXPECT_EQ(FormatArg(1.0f).GetKind(), FormatArg::Kind::Float);
    EXPECT_EQ(FormatArg(true).GetKind(), FormatArg::Kind::Bool);
    EXPECT_EQ(FormatArg("x").GetKind(), FormatArg::Kind::String);
    // A 32-bit argument writes its own two's complement in hexadecimal.
    EXPECT_EQ(FormatString("{0:X}", -1).text, "FFFFFFFF");
    EXPECT_EQ(FormatString("{0:X}", std::int64_t{-1}).text, "FFFFFFFFFFFFFFFF");
}

TEST(TextFormatTest, BadCompositesReportAnErrorAndKeepTheRawText) {
    // A sign or a blank before the index counts as a missing index, though blanks after the index
    // are accepted. D2 is refused for a double and R for an int, so a format must suit the
    // argument's kind.
    const struct {
        const char* composite;
        std::vector<FormatArg> args;
        // Only this part of the message is searched for, so the words around it may change.
        const char* errorPart;
    } cases[] = {
        {"{1}", {"only one"}, "refers to argument 1 but 1 argument was given"},
        {"{0}", {}, "refers to argument 0 but 0 arguments were given"},
        {"value {0", {1}, "not closed"},
        {"{", {}, "no argument index"},
        {"{}", {1}, "no argument index"},
        {"{x}", {1}, "no argument index"},
        {"{ 0}", {1}, "no argument index"},
        {"{-1}", {1}, "no argument index"},
        {"}", {}, "unmatched '}'"},
        {"a}b", {}, "unmatched '}' at position 1"},
        {"{0:f2", {1.0}, "not closed"},
        {"{0:a{b}", {1.0}, "unescaped '{'"},
        {"{0,}", {1}, "no alignment width"},
        {"{0,-}", {1}, "no alignment width"},
        {"{0 x}", {1}, "not closed"},
        {"{0:D2}", {1.5}, "format \"D2\" at position 0 does not apply to argument 0"},
        {"ok {0:R}", {3}, "does not apply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.composite);
        const FormatResult result = FormatString(c.composite, c.args);
        EXPECT_FALSE(result.Ok());
        // Nothing half filled comes back: "ok {0:R}" returns whole, although the text before the
        // bad item was fine.
        EXPECT_EQ(result.text, c.composite);
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
    }
}

}  // namespace
