/*
 * Checks how a material's colour is read from a JSON resource and what comes back when that fails.
 * Each case writes one file into a fresh temporary resources folder and loads it by its name
 * without extension. Good files must give the exact colour; bad or absent ones must give a white
 * material and a warning that names the cause.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/MaterialLibrary.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using tpltest::LogCapture;
using tpltest::TempResources;

namespace {

struct ColourCase {
    const char* file;
    Color want;
};

// Covers both notations, hex text and a list of numbers. Hex pairs are divided by 255, so "80" is
// 128 / 255, about 0.5, and a colour without alpha gets alpha 1.
TEST(MaterialLibraryTest, ReadsTheColourOfTheNamedMaterial) {
    const ColourCase cases[] = {
        {R"({"color": "#FF8000"})", Color{1, 128.0f / 255.0f, 0, 1}},
        {R"({"color": "#00FF0080"})", Color{0, 1, 0, 128.0f / 255.0f}},
        {R"({"color": [0.25, 0.5, 0.75]})", Color{0.25f, 0.5f, 0.75f, 1}},
        {R"({"color": [0.25, 0.5, 0.75, 0.5]})", Color{0.25f, 0.5f, 0.75f, 0.5f}},
    };
    for (const ColourCase& c : cases) {
        TempResources res;
        res.Write("Materials/Paint.json", c.file);
        const Material material = MaterialLibrary::Load("Materials/Paint");
        EXPECT_EQ(material.name, "Materials/Paint") << c.file;
        EXPECT_FLOAT_EQ(material.color.r, c.want.r) << c.file;
        EXPECT_FLOAT_EQ(material.color.g, c.want.g) << c.file;
        EXPECT_FLOAT_EQ(material.color.b, c.want.b) << c.file;
        EXPECT_FLOAT_EQ(material.color.a, c.want.a) << c.file;
    }
}

TEST(MaterialLibraryTest, AMissingOrBadFileIsNamedAndDrawsWhite) {
    struct BadCase {
        const char* file;  // null: no file at all
        const char* reason;
    };
    // A misspelt key counts as a missing colour, and a list of two numbers gets the same message
    // as bad hex digits.
    const BadCase cases[] = {
        {nullptr, "Materials/Paint.json: no such resource"},
        {"{not json", "Materials/Paint.json: line 1, column 2: not valid JSON"},
        {R"({"colour": "#FFFFFF"})", "Materials/Paint.json: color: missing"},
        {R"({"color": "#GG0000"})", "Materials/Paint.json: color: expected \"#RRGGBB\""},
        {R"({"color": [1, 0]})", "Materials/Paint.json: color: expected \"#RRGGBB\""},
    };
    for (const BadCase& c : cases) {
        TempResources res;
        // A new capture per case, so a warning from an earlier case cannot satisfy the checks
        // below.
        LogCapture log;
        if (c.file) res.Write("Materials/Paint.json", c.file);
        const Material material = MaterialLibrary::Load("Materials/Paint");
        // The requested name is kept even when nothing could be read.
        EXPECT_EQ(material.name, "Materials/Paint");
        EXPECT_EQ(material.color, Color::white()) << c.reason;
        EXPECT_TRUE(log->Contains(LogLevel::Warning, "material 'Materials/Paint'")) << c.reason;
        EXPECT_TRUE(log->Contains(LogLevel::Warning, c.reason)) << c.reason;
    }
}

}  // namespace
