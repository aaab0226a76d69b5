/*
 * Checks how ConfigLoader turns configuration JSON into either a table object or a list of
 * problems. The loader tests hand their text straight to LoadText, and the path passed beside it
 * comes back as the file of a problem. Two parameterized suites cover the refusals: one puts a bad
 * record behind a good one, the other spoils the file around or outside the record fields. Both
 * expect a null asset, so a file with a problem yields no partial table. The Range test checks the
 * limits on their own, without any JSON.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "game/config/CEOConfig.h"
#include "game/config/ConfigLoader.h"
#include "game/config/General.h"
#include "game/config/UpgradeConfig.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using ConfigLoaderTest = test::GameTest;

// The list mixes the name "Profits" with the number 3, and the 3 must come back as
// CEOSkillType::UpgradePrice1, so both spellings may stand side by side in one list.
TEST_F(ConfigLoaderTest, ReadsEveryKindOfFieldWithEnumerationsByNameOrNumber) {
    ConfigLoadResult result = ConfigLoader::LoadText(R"({"type": "CEOConfig", "records": [
        {"Index": 100, "SkillTypeList": ["Profits", 3], "Probability": 40, "Cost": 10.5, "Icon": "iconBuiliding01",
         "Desc": "d", "BuildingID": 0, "BuildingName": "n"}]})",
                                                     "Config/CEOConfig.json");
    // The message after << is evaluated only when the assertion fails, and then problems holds at
    // least one entry, so front() is valid there.
    ASSERT_TRUE(result.problems.empty()) << result.problems.front().ToString();
    EXPECT_EQ(result.type, "CEOConfig");
    // The asset comes back through a base pointer, so the cast also proves which table was built.
    // It gives null for an absent asset as well as for one of another type. The result keeps
    // ownership, so table and row stay valid only while it lives.
    const auto* table = dynamic_cast<const CEOConfig*>(result.asset.get());
    ASSERT_NE(table, nullptr);
    const CEOConfigInfo* row = table->GetConfigInfoByKey(100);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SkillTypeList, (std::vector<CEOSkillType>{CEOSkillType::Profits, CEOSkillType::UpgradePrice1}));
    EXPECT_EQ(row->Probability, 40);
    EXPECT_DOUBLE_EQ(row->Cost, 10.5);
    EXPECT_EQ(row->Icon, "iconBuiliding01");

    // General is a single object and not a table: its fields sit under "data", where the table
    // types have a "records" list.
    ConfigLoadResult general = ConfigLoader::LoadText(R"({"type": "General", "data": {
        "LbText": "Prefabs/LbText", "Finger": "f", "Worker": "w", "Walker": "wk", "WorkerProgress": "wp",
        "ShowAnimation": "a", "TouchMaterial": "t", "CantTouchMaterial": "c", "Material": "m",
        "FarmDecorationLockUI": "l", "Farm": "Prefabs/Farm"}})",
                                                      "Config/General.json");
    ASSERT_TRUE(general.problems.empty()) << general.problems.front().ToString();
    const auto* g = dynamic_cast<const General*>(general.asset.get());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->LbText, "Prefabs/LbText");
    EXPECT_EQ(g->Farm, "Prefabs/Farm");
}

// One faulty record together with the single problem it must cause. The test places it after a
// valid record, so its index in the file is 1.
struct RecordCase {
    const char* what;
    const char* record;  // one UpgradeConfig record
    // The index followed by the record's key, as in "records[1] ResearchType=ProductPrize". A
    // record that is no object has no key to show, and the index stands alone.
    const char* expectedRecord;
    // Empty when the problem concerns the record as a whole. For a list element the zero-based
    // position is added, as in "RateList[1]" for the second rate.
    const char* expectedField;
    const char* expectedMessage;  // part of the message
};

// GoogleTest finds this overload through the namespace of RecordCase, so it has to stay beside the
// type. Without it a failing case would be printed as raw bytes instead of by its description.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.what; }

class RecordProblemTest : public ConfigLoaderTest, public ::testing::WithParamInterface<RecordCase> {};

// Runs once for each RecordCase and checks file, place, field and message separately, so a failure
// shows which part of the report changed.
TEST_P(RecordProblemTest, NamesTheFileTheRecordAndTheFieldAndYieldsNoTable) {
    const RecordCase& c = GetParam();
    // The literal ends after the comma that follows the valid AnimationSpeed record. Adding
    // c.record and "]}" completes the list, so each case supplies just one record, without a
    // separator or closing brackets.
    const std::string text = std::string(R"({"type": "UpgradeConfig", "records": [
        {"ResearchType": "AnimationSpeed", "MaxLevel": 20, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 100, "PrizeCost": "Gold"},
        )") + c.record + "]}";
    ConfigLoadResult result = ConfigLoader::LoadText(text, "Config/UpgradeConfig.json");
    // The first record is valid, yet no asset comes back: one bad record is enough to withhold the
    // whole table.
    EXPECT_EQ(result.asset, nullptr);
    // Exactly one problem is required, so one mistake must not set off a second report. The
    // assertion also has to come before problems[0] is read, since indexing an empty vector is
    // undefined.
    ASSERT_EQ(result.problems.size(), 1u) << c.what;
    const engine::Problem& p = result.problems[0];
    EXPECT_EQ(p.file, "Config/UpgradeConfig.json");
    EXPECT_EQ(p.place, c.expectedRecord);
    EXPECT_EQ(p.field, c.expectedField);
    // Only a part of the message is compared, so a case can leave out the rest of the wording. On
    // a mismatch the full problem text is printed.
    EXPECT_NE(p.message.find(c.expectedMessage), std::string::npos) << p.ToString();
}

// Apart from the last case, each record is a complete ProductPrize record with one thing wrong,
// which keeps the expected count at one. The misspelt case carries "Proft" and also a correct
// "Profit"; without the latter a missing field would be reported too. 1e40 is a valid JSON number
// but exceeds the largest float, about 3.4e38. The values 1.01 and -0.01 lie just outside the
// range 0 to 1. A new case needs a description that is still unique after the name conversion
// below.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordProblemTest,
    ::testing::Values(
        RecordCase{
            "missing field",
            R"({"ResearchType": "ProductPrize", "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "MaxLevel", "missing required field"},
        RecordCase{
            "text for a number",
            R"({"ResearchType": "ProductPrize", "MaxLevel": "30", "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "MaxLevel", "expected a whole number, found the string \"30\""},
        RecordCase{
            "fraction for a whole number",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 2.5, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "MaxLevel", "found the number 2.5"},
        RecordCase{
            "misspelt field",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Proft": 0.05, "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "Proft", "unknown field"},
        RecordCase{
            "unknown enumerator",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gld"})",
            "records[1] ResearchType=ProductPrize", "PrizeCost", "\"Gld\" is not one of: None, Gold, Diamond"},
        RecordCase{
            "undeclared enumerator number",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": 9})",
            "records[1] ResearchType=ProductPrize", "PrizeCost", "the number 9 is not one of"},
        RecordCase{
            "bad list element",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, "x", 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "RateList[1]", "expected a number"},
        RecordCase{
            "list expected",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": 1, "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "RateList", "expected a list"},
        RecordCase{
            "beyond single precision",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": 1e40, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "Profit", "within single precision"},
        RecordCase{
            "rate of 0 in a list of divisors",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 0, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "RateList[1]", "must be above 0, found 0"},
        RecordCase{
            "share above 1",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": 1.01, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "Profit", "must be between 0 and 1, found 1.01"},
        RecordCase{
            "share below 0",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": -0.01, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "Profit", "must be between 0 and 1, found -0.01"},
        RecordCase{
            "negative cost",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 30, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": -0.5, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "InitCost", "must be at least 0, found -0.5"},
        RecordCase{
            "no level",
            R"({"ResearchType": "ProductPrize", "MaxLevel": 0, "RateList": [1, 1, 1], "Profit": 0.05, "InitCost": 10, "PrizeCost": "Gold"})",
            "records[1] ResearchType=ProductPrize", "MaxLevel", "must be at least 1, found 0"},
        RecordCase{"record that is not an object", R"([1, 2])", "records[1]", "", "a record must be an object"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "missing
        // field" becomes "missing_field". The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// A whole file text that fails before its record fields are checked: either the JSON cannot be
// parsed or the top-level object has the wrong shape.
struct FileCase {
    const char* what;
    const char* text;
    // Line and column, both counted from 1, for JSON that cannot be parsed. Empty for a problem
    // with the top-level object, where the field alone tells the spot.
    const char* expectedPlace;
    const char* expectedField;
    const char* expectedMessage;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.what; }

class FileProblemTest : public ConfigLoaderTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(FileProblemTest, NamesTheFileAndYieldsNoTable) {
    const FileCase& c = GetParam();
    ConfigLoadResult result = ConfigLoader::LoadText(c.text, "Config/SpinConfig.json");
    EXPECT_EQ(result.asset, nullptr);
    // Unlike the record suite, this one allows further problems after the first, and only the
    // first is compared.
    ASSERT_FALSE(result.problems.empty());
    const engine::Problem& p = result.problems[0];
    EXPECT_EQ(p.file, "Config/SpinConfig.json");
    EXPECT_EQ(p.place, c.expectedPlace);
    EXPECT_EQ(p.field, c.expectedField);
    EXPECT_NE(p.message.find(c.expectedMessage), std::string::npos) << p.ToString();
}

// The positions can be counted in the text. In the broken JSON the second line starts with a
// space, which is column 1, and the second of the two commas after "ID": 1 is column 24. In the
// duplicate case column 46 is the opening quote of the second "ID", so a repeated field is refused
// while parsing and not as a record problem.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileProblemTest,
    ::testing::Values(FileCase{"broken JSON", "{\"type\": \"SpinConfig\",\n \"records\": [ {\"ID\": 1,, } ]}",
                               "line 2, column 24", "", "not valid JSON: Missing '}' or object member name"},
                      FileCase{"duplicate field", R"({"type": "SpinConfig", "records": [{"ID": 1, "ID": 2}]})",
                               "line 1, column 46", "", "not valid JSON: Duplicate key: 'ID'"},
                      FileCase{"not an object", R"([1, 2, 3])", "", "", "expected an object holding \"type\""},
                      FileCase{"no type", R"({"records": []})", "", "type", "missing required field"},
                      FileCase{"unknown type", R"({"type": "SpinConfg", "records": []})", "", "type",
                               "unknown configuration type \"SpinConfg\""},
                      FileCase{"no records", R"({"type": "SpinConfig"})", "", "records", "missing required field"},
                      FileCase{"records not a list", R"({"type": "SpinConfig", "records": {}})", "", "records",
                               "expected a list, found an object"},
                      FileCase{"unknown top-level field", R"({"type": "SpinConfig", "records": [], "record": []})", "",
                               "record", "unknown field"}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
        std::string name = info.param.what;
        // The same conversion as for the record cases; here it also replaces the hyphen of
        // "top-level" and the space in "broken JSON".
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The first record has one mistake and the second has two, so loading must continue both past a
// bad field and past a bad record to reach three problems.
TEST_F(ConfigLoaderTest, ReportsEveryProblemOfAFileNotOnlyTheFirst) {
    ConfigLoadResult result = ConfigLoader::LoadText(R"({"type": "SpinConfig", "records": [
        {"ID": 1, "RewardEnum": "Diamond", "RewardValue": "5", "Angle": 0},
        {"ID": 2, "RewardEnum": "Diamond", "Angle": 45, "Extra": true}]})",
                                                     "Config/SpinConfig.json");
    EXPECT_EQ(result.asset, nullptr);
    ASSERT_EQ(result.problems.size(), 3u);
    // ToString joins file, place, field and message with ": ". The order is part of the check:
    // problems follow the records, and within the second record the missing field comes before the
    // unknown one.
    EXPECT_EQ(result.problems[0].ToString(),
              "Config/SpinConfig.json: records[0] ID=1: RewardValue: expected a whole number, found the string \"5\"");
    EXPECT_EQ(result.problems[1].ToString(),
              "Config/SpinConfig.json: records[1] ID=2: RewardValue: missing required field");
    EXPECT_EQ(result.problems[2].ToString(), "Config/SpinConfig.json: records[1] ID=2: Extra: unknown field");
}

// The bounds of a range are values it takes: a share of exactly 0 or 1, a cost of 0,
// one level, the smallest rate above 0.
TEST_F(ConfigLoaderTest, TheBoundsOfARangeAreTaken) {
    // 1e-30 is tiny but far above the smallest float, so it does not round to 0 and still counts
    // as above 0. The two records take Profit at 0 and at 1, the two ends of its range.
    ConfigLoadResult result = ConfigLoader::LoadText(R"({"type": "UpgradeConfig", "records": [
        {"ResearchType": "AnimationSpeed", "MaxLevel": 1, "RateList": [1e-30, 1, 1], "Profit": 0, "InitCost": 0, "PrizeCost": "Gold"},
        {"ResearchType": "ProductPrize", "MaxLevel": 1, "RateList": [1, 1, 1], "Profit": 1, "InitCost": 0, "PrizeCost": "Gold"}]})",
                                                     "Config/UpgradeConfig.json");
    // Each problem becomes a failure of its own, so a refused bound is named before the null check
    // below ends the test.
    for (const auto& p : result.problems) ADD_FAILURE() << p.ToString();
    const auto* upgrades = dynamic_cast<const UpgradeConfig*>(result.asset.get());
    ASSERT_NE(upgrades, nullptr);
    EXPECT_FLOAT_EQ(upgrades->tableList[1].Profit, 1.0f);
}

// Uses plain TEST because Range is exercised by itself and needs nothing from the fixture.
TEST(RangeTest, SaysWhyAValueIsRefused) {
    struct Case {
        Range range;
        double value;
        const char* refusal;  // empty when taken
    };
    // AtLeast includes its bound and Above does not: 0 passes the first and is refused by the
    // second. A default Range has no bounds and takes even -1e300. The refused values also fix the
    // number format of the message, with -1e-9 written as -1e-09.
    const Case cases[] = {
        {Range::AtLeast(0), 0, ""},
        {Range::AtLeast(0), -1e-9, "must be at least 0, found -1e-09"},
        {Range::Above(0), 0, "must be above 0, found 0"},
        {Range::Above(0), 1e-9, ""},
        {Range::Fraction(), 1, ""},
        {Range::Fraction(), 0, ""},
        {Range::Fraction(), 1.5, "must be between 0 and 1, found 1.5"},
        {Range::Between(1, 5), 0.5, "must be between 1 and 5, found 0.5"},
        {Range{}, -1e300, ""},
    };
    for (const Case& c : cases) {
        // All rows share one assertion, so the trace adds the value that was being tried to a
        // failure.
        SCOPED_TRACE(c.value);
        // No value means the number was accepted. value_or turns that into the empty text which
        // the table uses for accepted rows, so one comparison serves both outcomes.
        const std::optional<std::string> refusal = c.range.Refuses(c.value);
        EXPECT_EQ(refusal.value_or(""), c.refusal);
    }
}

// The record leaves out "Explain", which other SpriteConfig records may carry. Leaving it out must
// not raise the "missing required field" problem.
TEST_F(ConfigLoaderTest, AnOptionalFieldMayBeLeftOut) {
    ConfigLoadResult result = ConfigLoader::LoadText(
        R"({"type": "SpriteConfig", "records": [{"ImageName": "Gold", "ImageSprite": "Sprites/Gold.png"}]})",
        "Config/SpriteConfig.json");
    EXPECT_TRUE(result.problems.empty());
    EXPECT_NE(result.asset, nullptr);
}

}  // namespace
}  // namespace game
