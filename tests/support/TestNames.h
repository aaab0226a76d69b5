#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

/// Names for parameterised tests. GoogleTest numbers the cases of a table, and CTest
/// then names each one after its printed parameter, which for a plain struct is its raw
/// bytes (pointers included), so the names change from one build or run to the next.
/// A generator from here gives every case a readable name of its own instead.
namespace test_names {

/// `text` as a test name: letters and digits kept, every other run of characters
/// dropped and the letter after it upper-cased ("broken JSON" -> "BrokenJSON",
/// "-0.5" -> "Minus0_5"). Empty text gives "Empty".
inline std::string Identifier(std::string_view text) {
    std::string out;
    bool upper = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) {
            out += upper ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            upper = false;
        } else if (c == '-' && out.empty()) {
            out += "Minus";
            upper = true;
        } else if (c == '.' && !out.empty() && std::isdigit(static_cast<unsigned char>(out.back())) &&
                   i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            out += '_';  // a decimal point stays visible: 0.7 and 07 differ
        } else {
            upper = true;
        }
    }
    return out.empty() ? "Empty" : out;
}

/// A number as part of a test name: 330 -> "330", -1 -> "Minus1", 0.25 -> "0_25".
inline std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return Identifier(text);
}

/// For tables whose cases carry a `name` (any string type).
struct ByName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return Identifier(info.param.name);
    }
};

}  // namespace test_names
