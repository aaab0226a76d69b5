/*
 * Checks how the publisher's settings record is read and how Java objects are reached through a
 * bridge of callbacks. Parse starts from the built-in values, replaces those the text gives in the
 * right type and adds a Problem for what it can't use, which is why the tests compare against a
 * fresh PlatformConfig{}. The bridge is static state shared by the whole program, so its test
 * clears it before and after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Problem.h"
#include "engine/resources/Resources.h"
#include "publisher/platform/PlatformConfig.h"
#include "publisher/platform/SDKUtil.h"

namespace publisher {
namespace {

TEST(PlatformConfigTest, TheShippedRecordReadsWithoutProblems) {
    // The root has to be set before ReadText, which finds the resource beneath it.
    engine::Resources::SetRoot(TYCOON_RESOURCES_DIR);
    std::vector<engine::Problem> problems;
    const auto text = engine::Resources::ReadText(PlatformConfig::kResource);
    ASSERT_TRUE(text.has_value());
    const PlatformConfig config = PlatformConfig::Parse(*text, PlatformConfig::kResource, problems);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front().ToString();
    EXPECT_EQ(config.VersionName, "1.0.1");
    EXPECT_FALSE(config.PackageName.empty());
    ASSERT_EQ(config.RewardedId.size(), 1u);
    EXPECT_EQ(config.RewardedId[0].size(), 32u);
    EXPECT_EQ(config.AdAppId.size(), 32u);
}

TEST(PlatformConfigTest, FieldsNotWrittenKeepTheirValuesAndBadOnesAreNamed) {
    std::vector<engine::Problem> problems;
    // One good field and three bad ones: VersionCode is a text here, BannerId mixes a text with a
    // number, and Colour is no field of the record.
    const PlatformConfig config = PlatformConfig::Parse(
        R"({"ProjectName": "Mine", "VersionCode": "20260101", "BannerId": ["a", 3], "Colour": "red"})", "t.json",
        problems);
    EXPECT_EQ(config.ProjectName, "Mine");
    EXPECT_EQ(config.VersionName, "1.0.1") << "not written: the built-in value";
    EXPECT_EQ(config.VersionCode, PlatformConfig{}.VersionCode) << "a mistyped value keeps the built-in one";
    // One wrong entry rejects the whole list; the valid "a" before it is not kept.
    EXPECT_TRUE(config.BannerId.empty());
    ASSERT_EQ(problems.size(), 3u);
    std::vector<std::string> fields;
    for (const auto& p : problems) fields.push_back(p.field);
    // The problems come sorted by field name, not in the order of the text, where VersionCode
    // stands before BannerId. That puts the unknown field at index 1.
    EXPECT_EQ(fields, (std::vector<std::string>{"BannerId", "Colour", "VersionCode"}));
    EXPECT_EQ(problems[1].message, "unknown field");
}

TEST(PlatformConfigTest, ABrokenFileIsAProblemAndTheDefaultsStand) {
    std::vector<engine::Problem> problems;
    // The text is valid JSON but an array, so the record as a whole is refused with a single
    // problem.
    const PlatformConfig config = PlatformConfig::Parse("[1, 2]", "t.json", problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(config.PackageName, PlatformConfig{}.PackageName);
}

TEST(SDKUtilTest, WithoutABridgeNothingIsAnsweredAndWithOneTheActivityIsAsked) {
    SDKUtil::SetBridge({});
    EXPECT_FALSE(SDKUtil::HasBridge());
    EXPECT_EQ(SDKUtil::GetCurrentActivity(), nullptr);
    EXPECT_EQ(SDKUtil::GetApplication(), nullptr);
    auto activity = std::make_shared<int>(1);
    std::vector<std::string> calls;
    // The first callback supplies the activity, the second calls a named method on a target. The
    // second writes to the local calls list, so the bridge must be cleared before this test
    // returns.
    SDKUtil::SetBridge({[activity] { return JavaObject(activity); },
                        [&calls, activity](const JavaObject& target, const std::string& method) -> JavaObject {
                            calls.push_back(method);
                            // Answers only for the activity itself, so a non-null result below
                            // shows that the right target was asked.
                            return target == activity ? std::make_shared<int>(2) : nullptr;
                        }});
    EXPECT_EQ(SDKUtil::GetCurrentActivity(), activity);
    EXPECT_NE(SDKUtil::GetApplicationContext(), nullptr);
    EXPECT_NE(SDKUtil::GetApplication(), nullptr);
    // Asking for the current activity calls no method, so just the two later questions appear.
    EXPECT_EQ(calls, (std::vector<std::string>{"getApplicationContext", "getApplication"}));
    SDKUtil::SetBridge({});
}

}  // namespace
}  // namespace publisher
