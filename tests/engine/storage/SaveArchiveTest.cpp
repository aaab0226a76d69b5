/*
 * Checks that a key-value store written as JSON text reads back with the same keys, kinds and
 * values, and that damaged text is refused with a fitting message. The round-trip tests pass a
 * store through Write and Read and compare the two stores. The damage tests start from one good
 * archive, let a case alter its text and look for a phrase in the error. Some cases leave the old
 * checksum in place, while others go through Rewritten, which computes a new one so that a fault
 * in the content itself is what gets reported.
 */
#include "engine/storage/SaveArchive.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// Holds values that a text format easily loses: the ends of the int and float ranges, negative
// zero, NaN, both infinities, escapes, non-ASCII text and an empty string. The damage cases below
// search the archive for "Level_1"'s value 7 and for the keys "Player_Gold_World_0" and "Quoted",
// so changing those here breaks them.
std::unique_ptr<KeyValueStore> Sample() {
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("Level_1", 7);
    store->SetInt("Min", std::numeric_limits<std::int32_t>::min());
    store->SetInt("Max", std::numeric_limits<std::int32_t>::max());
    store->SetFloat("Tenth", 0.1f);
    store->SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
    store->SetFloat("Big", std::numeric_limits<float>::max());
    store->SetFloat("NegativeZero", -0.0f);
    store->SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("Inf", std::numeric_limits<float>::infinity());
    store->SetFloat("MinusInf", -std::numeric_limits<float>::infinity());
    store->SetString("Player_Gold_World_0", "1.2345678901234567e+30");
    store->SetString("Quoted", "a \"b\"\n\\c\t");
    store->SetString("Unicode", "金币 ✓");
    store->SetString("Empty", "");
    // The length 3 is given because a string built from the bare literal would end at the NUL and
    // hold just "a".
    store->SetString("WithNul", std::string("a\0b", 3));
    return store;
}

// The key lists are compared first, so each key read below exists in both stores and KindOf has a
// value to dereference. A failed ASSERT leaves this helper but not the test that called it.
void ExpectSameValues(const KeyValueStore& a, const KeyValueStore& b) {
    ASSERT_EQ(a.Keys(), b.Keys());
    for (const std::string& key : a.Keys()) {
        SCOPED_TRACE(key);
        ASSERT_EQ(a.KindOf(key), b.KindOf(key));
        switch (*a.KindOf(key)) {
            case KeyValueStore::Kind::Int: EXPECT_EQ(a.GetInt(key), b.GetInt(key)); break;
            case KeyValueStore::Kind::Float: {
                const float x = a.GetFloat(key), y = b.GetFloat(key);
                // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct round trip.
                if (std::isnan(x)) {
                    EXPECT_TRUE(std::isnan(y));
                } else {
                    // -0.0f == 0.0f is true, so a lost minus sign shows up only in the sign bit.
                    EXPECT_EQ(std::signbit(x), std::signbit(y)) << x << " " << y;
                    EXPECT_EQ(x, y);
                }
                break;
            }
            case KeyValueStore::Kind::String: EXPECT_EQ(a.GetString(key), b.GetString(key)); break;
        }
    }
}

// The archive with its checksum made to match whatever `change` did to its content, as a
// careful forger or a different program would write it.
std::string Rewritten(const std::string& text, const std::function<void(Json::Value&)>& change) {
    Json::Value root;
    Json::Reader().parse(text, root);
    // The change has to come before the checksum is computed, or the checksum would describe the
    // old content.
    change(root);
    // The checksum is taken over these three fields and not over itself. JsonCpp keeps object
    // members sorted by name, so the order of these assignments does not affect the text.
    Json::Value content(Json::objectValue);
    content["format"] = root["format"];
    content["version"] = root["version"];
    content["values"] = root["values"];
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    compact["precision"] = 9;
    compact["emitUTF8"] = true;
    root["checksum"] = SaveArchive::Checksum(Json::writeString(compact, content));
    return Json::writeString(Json::StreamWriterBuilder(), root);
}

TEST(SaveArchiveTest, EveryValueComesBackWithItsKindExactly) {
    auto store = Sample();
    SaveArchive::ReadResult back = SaveArchive::Read(SaveArchive::Write(*store));
    ASSERT_TRUE(back.values) << back.error;
    ExpectSameValues(*store, *back.values);
}

TEST(SaveArchiveTest, TheFileIsReadableJsonWithFormatVersionKindsAndChecksum) {
    auto store = KeyValueStore::OpenInMemory();
    // "b" is set before "a" so that finding "a" at index 0 shows sorting and not insertion order.
    store->SetInt("b", 3);
    store->SetString("a", "x");
    const std::string text = SaveArchive::Write(*store);
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(text, root));
    EXPECT_EQ(root["format"].asString(), "tycoon-save");
    EXPECT_EQ(root["version"].asInt(), 1);
    EXPECT_EQ(root["checksum"].asString().size(), 16u);
    ASSERT_EQ(root["values"].size(), 2u);
    EXPECT_EQ(root["values"][0]["key"].asString(), "a");  // sorted by key
    EXPECT_EQ(root["values"][0]["type"].asString(), "string");
    EXPECT_EQ(root["values"][1]["type"].asString(), "int");
    EXPECT_EQ(root["values"][1]["value"].asInt(), 3);
    EXPECT_NE(text.find("\n  \"format\""), std::string::npos) << "one field a line:\n" << text;
}

TEST(SaveArchiveTest, TheChecksumCoversTheContentNotItsLayout) {
    const std::string text = SaveArchive::Write(*Sample());
    Json::Value root;
    ASSERT_TRUE(Json::Reader().parse(text, root));
    Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    compact["precision"] = 9;
    SaveArchive::ReadResult back = SaveArchive::Read(Json::writeString(compact, root));
    EXPECT_TRUE(back.values) << back.error;
}

TEST(SaveArchiveTest, AnEmptySaveMakesAnEmptyArchive) {
    auto empty = KeyValueStore::OpenInMemory();
    SaveArchive::ReadResult back = SaveArchive::Read(SaveArchive::Write(*empty));
    // An empty save still yields a store; a missing one would mean that reading failed.
    ASSERT_TRUE(back.values) << back.error;
    EXPECT_EQ(back.values->size(), 0u);
}

// One way to spoil an archive: `damage` turns the good text into the bad one, `says` is a phrase
// the error must contain, and `name` becomes the test's suffix, so it must be unique and valid in
// a GoogleTest name.
struct DamagedCase {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    const char* says;
};

// Replaces the first match only. If `from` is not found, the test is marked as failed and the text
// comes back unchanged, which the ASSERT_NE in the damage test then stops.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class DamagedArchiveTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedArchiveTest, IsRefusedSayingWhatIsWrong) {
    const std::string good = SaveArchive::Write(*Sample());
    const std::string bad = GetParam().damage(good);
    // A case that changed nothing would otherwise be testing the good archive.
    ASSERT_NE(bad, good);
    SaveArchive::ReadResult read = SaveArchive::Read(bad);
    EXPECT_FALSE(read.values);
    EXPECT_NE(read.error.find(GetParam().says), std::string::npos) << read.error;
}

// Plain edits leave the old checksum behind, so most of them end in a mismatch. "NewerVersion" is
// such an edit too, yet expects the version message: the version has to be judged before the
// checksum, so that a newer archive is not reported as damaged.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedArchiveTest,
    ::testing::Values(
        DamagedCase{"Truncated", [](const std::string& t) { return t.substr(0, t.size() / 2); },
                    "not a complete JSON file"},
        DamagedCase{"LastByteGone", [](const std::string& t) { return t.substr(0, t.size() - 2); },
                    "not a complete JSON file"},
        DamagedCase{"Empty", [](const std::string&) { return std::string(); }, "not a complete JSON file"},
        DamagedCase{"FlippedDigit", [](const std::string& t) { return Replaced(t, "\"value\" : 7", "\"value\" : 6"); },
                    "checksum does not match"},
        DamagedCase{"FlippedLetter",
                    [](const std::string& t) { return Replaced(t, "Player_Gold_World_0", "Player_Gold_World_1"); },
                    "checksum does not match"},
        DamagedCase{"FlippedBitInAString",
                    [](const std::string& t) {
                        std::string s = t;
                        // Flips the lowest bit of the third letter, 'o' (0x6F) to 'n' (0x6E),
                        // giving "Qunted". The text is still valid JSON, so the checksum has to
                        // catch it.
                        s[s.find("Quoted") + 2] ^= 0x01;
                        return s;
                    },
                    "checksum does not match"},
        DamagedCase{"ChecksumGone",
                    [](const std::string& t) {
                        Json::Value root;
                        Json::Reader().parse(t, root);
                        root.removeMember("checksum");
                        return Json::writeString(Json::StreamWriterBuilder(), root);
                    },
                    "\"checksum\" is missing"},
        DamagedCase{"NewerVersion",
                    [](const std::string& t) { return Replaced(t, "\"version\" : 1", "\"version\" : 2"); },
                    "newer version of the game (archive version 2"},
        DamagedCase{"NewerVersionWithItsChecksum",
                    [](const std::string& t) { return Rewritten(t, [](Json::Value& r) { r["version"] = 5; }); },
                    "newer version"},
        DamagedCase{"VersionZero",
                    [](const std::string& t) { return Rewritten(t, [](Json::Value& r) { r["version"] = 0; }); },
                    "not a whole number from 1"},
        DamagedCase{
            "ForeignFormat",
            [](const std::string& t) { return Rewritten(t, [](Json::Value& r) { r["format"] = "other-game"; }); },
            "its format is \"other-game\""},
        DamagedCase{"NotOurJson",
                    [](const std::string&) { return std::string("{\"name\": \"a list\", \"items\": []}"); },
                    "no \"format\" field"},
        DamagedCase{"AnArray", [](const std::string&) { return std::string("[1, 2]"); }, "no \"format\" field"},
        DamagedCase{"ABinaryFile", [](const std::string&) { return std::string("SQLite format 3\0\x10\x00", 19); },
                    "not a complete JSON file"},
        DamagedCase{"KeyTwice",
                    [](const std::string& t) {
                        // The copy goes to the end of the list, so the two equal keys are not
                        // neighbours.
                        return Rewritten(t, [](Json::Value& r) { r["values"].append(r["values"][0]); });
                    },
                    "is given twice"},
        DamagedCase{"UnknownType",
                    [](const std::string& t) {
                        return Rewritten(t, [](Json::Value& r) { r["values"][0]["type"] = "double"; });
                    },
                    "not int, float or string"},
        DamagedCase{"IntOutOfRange",
                    [](const std::string& t) {
                        // 1 << 40 is 1099511627776, far above the 32-bit maximum of 2147483647.
                        // The shift is done in Int64 because a 32-bit int cannot be shifted by 40.
                        return Rewritten(t, [](Json::Value& r) {
                            for (auto& v : r["values"])
                                if (v["type"] == "int") v["value"] = Json::Int64(1) << 40;
                        });
                    },
                    "not a 32-bit whole number"},
        DamagedCase{"FloatAsText",
                    [](const std::string& t) {
                        // "1.5" would parse as a number, but it is a JSON string here, and its
                        // content must not make up for the wrong type.
                        return Rewritten(t, [](Json::Value& r) {
                            for (auto& v : r["values"])
                                if (v["type"] == "float") v["value"] = "1.5";
                        });
                    },
                    "not a float"},
        DamagedCase{"NoKey",
                    [](const std::string& t) {
                        // The message counts from 1, so the entry at index 0 is reported as value
                        // 1.
                        return Rewritten(t, [](Json::Value& r) { r["values"][0].removeMember("key"); });
                    },
                    "value 1 has no key"},
        DamagedCase{"ValuesNotAList",
                    [](const std::string& t) { return Rewritten(t, [](Json::Value& r) { r["values"] = 3; }); },
                    "not a list"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
