/*
 * Tests the saved values, typed objects that each keep one entry of the key-value store in memory.
 * A value loads its entry or falls back to its default when built; SetValue changes only the
 * memory and marks it as changed, and LocalSave's update then writes the changed values in one
 * commit. Text that cannot be read and numbers outside their range give the default, while the
 * stored entry stays as it was until the value is set. The fixture can end a run and start another
 * on the same file, and the last part checks that leaving the program writes what is still
 * pending.
 */
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "game/persistence/LocalSave.h"
#include "game/persistence/SaveBoolData.h"
#include "game/persistence/SaveDoubleData.h"
#include "game/persistence/SaveEnumData.h"
#include "game/persistence/SaveFloatData.h"
#include "game/persistence/SaveIntData.h"
#include "game/persistence/SaveLongData.h"
#include "game/persistence/SaveString.h"
#include "game/startup/GameManager.h"
#include "game/support/GameTest.h"
#include "support/TestNames.h"

namespace game {

enum class Progress { Lock, Unlocking, Unlocked };
// These names are what the store holds for a Progress value, so renaming one would make entries
// already saved under the old name unreadable.
inline constexpr EnumEntry<Progress> kProgressEntries[] = {
    {Progress::Lock, "Lock"}, {Progress::Unlocking, "Unlocking"}, {Progress::Unlocked, "Unlocked"}};
// The parameter only selects the overload for this enumeration; its value is not used.
constexpr std::span<const EnumEntry<Progress>> EnumEntries(Progress) { return kProgressEntries; }

namespace {

// Each "run" is a fresh engine and fresh singletons over the same store file, as a
// new process would see it.
class SaveDataTest : public test::GameTest {
protected:
    SaveDataTest() {
        // The test's name is part of the path, so tests of one run do not share a store. A
        // parameterised test has a slash in its name, which gives a nested directory;
        // create_directories makes both levels.
        dir = std::filesystem::temp_directory_path() /
              ("tycoon-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed can be the same in another run, so anything left there by an earlier one is
        // removed before the store is opened.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        OpenStore();
    }
    ~SaveDataTest() override {
        // The store file goes only after the engine that holds it.
        engine->DestroyAll();
        SingletonRegistry::DestroyAll();
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    void OpenStore() { engine->SetStore(engine::KeyValueStore::Open(dir / "save.db")); }
    engine::KeyValueStore& store() { return engine->store(); }
    // Ends this run the way the program does and starts the next one on the same file.
    void Restart() {
        // Quitting comes first, while the nodes and the singletons still exist, so that what
        // reacts to it can still save. The engine goes last, and with it the store, before the
        // same file is opened again.
        engine->Quit();
        engine->DestroyAll();
        SingletonRegistry::DestroyAll();
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        OpenStore();
    }
    std::filesystem::path dir;
};

TEST_F(SaveDataTest, ValuesComeBackInANewRunAndUntouchedKeysStayMissing) {
    {
        // The values are held in this block so that they are gone before Restart destroys the
        // singletons, LocalSave among them.
        auto gold = std::make_unique<SaveDoubleData>("Player_Gold_World_0", 0.0);
        auto level = std::make_unique<SaveIntData>("lvl", 1);
        auto tick = std::make_unique<SaveLongData>("SaveLastLoginTime", 0);
        auto name = std::make_unique<SaveString>("name", "none");
        auto sound = std::make_unique<SaveBoolData>("isSound", true);
        auto speed = std::make_unique<SaveFloatData>("speed", 1.0f);
        auto step = std::make_unique<SaveEnumData<Progress>>("unlock_UnlockProgress", Progress::Lock);
        auto untouched = std::make_unique<SaveIntData>("never", 7);
        // The sum is 0.30000000000000004 as a double. Written with 15 significant digits it
        // becomes 0.3, and that is what the next run reads.
        gold->SetValue(0.1 + 0.2);
        level->SetValue(12);
        // Far beyond 32 bits; the store keeps it as text, as the check below shows.
        tick->SetValue(638400000000000000LL);
        // Non-ASCII characters and quotation marks have to come back unchanged.
        name->SetValue("工厂 \"A\"");
        sound->SetValue(false);
        speed->SetValue(2.5f);
        step->SetValue(Progress::Unlocking);
        EXPECT_FALSE(store().HasKey("lvl"));  // written by the frame step, not by SetValue
        LocalSave::Instance().OnUpdate();
        EXPECT_EQ(store().GetString("Player_Gold_World_0"), "0.3");
        EXPECT_EQ(store().GetString("SaveLastLoginTime"), "638400000000000000");
        // A missing key would return 5, so the 0 shows that false was really written.
        EXPECT_EQ(store().GetInt("isSound", 5), 0);
        EXPECT_EQ(store().GetString("unlock_UnlockProgress"), "Unlocking");
        EXPECT_FALSE(store().HasKey("never"));
    }
    Restart();
    // The defaults differ from the values saved in the first run, so a value that failed to load
    // would be noticed.
    SaveDoubleData gold("Player_Gold_World_0", 0.0);
    SaveIntData level("lvl", 1);
    SaveLongData tick("SaveLastLoginTime", 0);
    SaveString name("name", "none");
    SaveBoolData sound("isSound", true);
    SaveFloatData speed("speed", 1.0f);
    SaveEnumData<Progress> step("unlock_UnlockProgress", Progress::Lock);
    SaveIntData untouched("never", 7);
    EXPECT_EQ(gold.data(), 0.3);
    EXPECT_EQ(level.data(), 12);
    EXPECT_EQ(tick.data(), 638400000000000000LL);
    EXPECT_EQ(name.data(), "工厂 \"A\"");
    EXPECT_FALSE(sound.data());
    EXPECT_EQ(speed.data(), 2.5f);
    EXPECT_EQ(step.data(), Progress::Unlocking);
    EXPECT_EQ(untouched.data(), 7);
    // Building a value on a missing key gives its default without writing it.
    EXPECT_FALSE(store().HasKey("never"));
}

TEST_F(SaveDataTest, DoublesAreWrittenWithFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // From 1e16 on the text has an exponent, with a capital E and a plus sign. The digits
    // 1.2345678901234567 are rounded at the fifteenth, giving 1.23456789012346.
    const Case cases[] = {{1234.5, "1234.5"}, {1.2345678901234567e20, "1.23456789012346E+20"},
                          {0, "0"},           {-2.5, "-2.5"},
                          {1e16, "1E+16"},    {1.82e34, "1.82E+34"}};
    // The value starts at 0, and setting an equal value writes nothing. The case for 0 works
    // because it comes after another number.
    SaveDoubleData value("d", 0.0);
    for (const auto& c : cases) {
        value.SetValue(c.value);
        LocalSave::Instance().OnUpdate();
        EXPECT_EQ(store().GetString("d"), c.text);
    }
}

TEST_F(SaveDataTest, ABoolReadsTrueOnlyFromOne) {
    // The stored 2 wins over the default of true and reads as false. The default counts only when
    // the key is missing.
    store().SetInt("flag", 2);
    EXPECT_FALSE(SaveBoolData("flag", true).data());
    store().SetInt("flag", 1);
    EXPECT_TRUE(SaveBoolData("flag", false).data());
    EXPECT_TRUE(SaveBoolData("missing", true).data());
}

TEST_F(SaveDataTest, SettingTheSameValueWritesAndEmitsNothing) {
    int events = 0;
    EventManager::Instance().RegisterEvent(EventEnum::GoldChange,
                                           MakeHandler(this, [&](const std::string&, double, double) { ++events; }));
    // The default is 5, so setting 5 is no change even though the store has no entry for the key.
    SaveDoubleData gold("g", 5.0, EventEnum::GoldChange);
    gold.SetValue(5.0);
    EXPECT_FALSE(gold.isNeedSave);
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(store().HasKey("g"));
}

TEST_F(SaveDataTest, ChangeEventsCarryTheKeyAndBothValues) {
    std::vector<std::string> seen;
    EventManager::Instance().RegisterEvent(
        EventEnum::DiamondChange, MakeHandler(this, [&](const std::string& key, int before, int after) {
            seen.push_back(key + " " + std::to_string(before) + " " + std::to_string(after));
        }));
    SaveIntData diamonds("Player_Diamond_World_0", 10, EventEnum::DiamondChange);
    diamonds.SetValue(15);
    // The event arrives during SetValue itself; no frame step has run.
    EXPECT_EQ(seen, (std::vector<std::string>{"Player_Diamond_World_0 10 15"}));
}

TEST_F(SaveDataTest, AValueChangedThreeTimesInAFrameIsWrittenOnce) {
    SaveIntData a("a", 0);
    SaveIntData b("b", 0);
    a.SetValue(1);
    a.SetValue(2);
    a.SetValue(3);
    LocalSave::Instance().OnUpdate();
    // Three changes lead to one write of the last value, and b, which never changed, adds none.
    EXPECT_EQ(store().lastCommitWrites(), 1u);
    EXPECT_EQ(store().GetInt("a"), 3);
    LocalSave::Instance().OnUpdate();
    // Writing clears the mark, so a second step has nothing to do.
    EXPECT_EQ(store().lastCommitWrites(), 0u);
}

// The frame step visits the values that changed, and writes them in the order they
// were registered: of two values under one key, the later one's value is kept.
TEST_F(SaveDataTest, ChangedValuesAreWrittenInTheOrderTheyWereRegistered) {
    SaveIntData first("shared", 0);
    SaveIntData second("shared", 0);
    SaveIntData other("other", 0);
    // The changes are made in a different order from the registration. Written in the order of
    // change, the 1 from first would land last and replace the 2.
    second.SetValue(2);
    other.SetValue(3);
    first.SetValue(1);
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetInt("shared"), 2);
    EXPECT_EQ(store().GetInt("other"), 3);
    // Three values changed, but two of them share a key, so the commit counts two writes.
    EXPECT_EQ(store().lastCommitWrites(), 2u);
}

// A value its owner wrote early and then destroyed, within one frame, is neither
// written again nor visited once gone.
TEST_F(SaveDataTest, AValueWrittenEarlyAndDestroyedInItsFrameIsLeftOut) {
    SaveIntData kept("kept", 0);
    auto early = std::make_unique<SaveIntData>("early", 0);
    early->SetValue(5);
    kept.SetValue(1);
    early->OnUpdate();  // as a guide step does before it goes
    // The value leaves before the frame step. LocalSave must have dropped its pointer by then, or
    // the step would touch a destroyed object.
    early.reset();
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetInt("early"), 5);
    EXPECT_EQ(store().GetInt("kept"), 1);
    // Another round shows that a remaining value is still tracked after its neighbour was removed.
    kept.SetValue(2);
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetInt("kept"), 2);
}

TEST_F(SaveDataTest, ResetAllDataEmptiesTheStoreAndRestoresEveryDefault) {
    SaveIntData level("lvl", 1);
    SaveString name("name", "none");
    level.SetValue(9);
    name.SetValue("x");
    LocalSave::Instance().OnUpdate();
    LocalSave::SetInt("agreeUserAgreement", 1);  // a key no saved value owns
    // Empties the whole store, including keys that no value object owns, and sets the live values
    // back to their defaults.
    LocalSave::Instance().ResetAllData();
    LocalSave::Instance().OnUpdate();
    // The update after the reset must not write the restored defaults back, or the store would no
    // longer be empty.
    EXPECT_EQ(store().size(), 0u);
    EXPECT_EQ(level.data(), 1);
    EXPECT_EQ(name.data(), "none");
    Restart();
    EXPECT_FALSE(store().HasKey("agreeUserAgreement"));
    EXPECT_FALSE(store().HasKey("lvl"));
}

TEST_F(SaveDataTest, AnUnknownEnumerationNameFallsBackAndKeepsTheStoredText) {
    store().SetString("p", "Finished");
    SaveEnumData<Progress> p("p", Progress::Lock);
    EXPECT_EQ(p.data(), Progress::Lock);
    // The Chinese message reports a failed enumeration conversion and quotes the text that was
    // found.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "枚举转换发送错误 stringValue:Finished"));
    LocalSave::Instance().OnUpdate();
    // Falling back does not count as a change, so the frame step leaves the unknown name in the
    // store.
    EXPECT_EQ(store().GetString("p"), "Finished");
    // A number is not a name.
    store().SetString("q", "2");
    EXPECT_EQ(SaveEnumData<Progress>("q", Progress::Unlocked).data(), Progress::Unlocked);
}

TEST_F(SaveDataTest, NumberTextThatDoesNotParseFallsBackAndIsLeftAlone) {
    // A decimal comma is not accepted, and the part before it is not taken as 12 either.
    store().SetString("gold", "12,5");
    store().SetString("tick", "soon");
    SaveDoubleData gold("gold", 3.0);
    SaveLongData tick("tick", 4);
    EXPECT_EQ(gold.data(), 3.0);
    EXPECT_EQ(tick.data(), 4);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'12,5'"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'soon'"));
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetString("gold"), "12,5");
    // A real change replaces the unreadable text.
    gold.SetValue(8.0);
    LocalSave::Instance().OnUpdate();
    EXPECT_EQ(store().GetString("gold"), "8");
}

TEST_F(SaveDataTest, AStoredNumberOutsideItsRangeIsLoggedWithItsKeyAndTheDefaultUsed) {
    // A million nines are well-formed number text, but the number is far larger than a double can
    // hold.
    const std::string megabyte(1'000'000, '9');
    // The last case is the largest double in 15 digits. Rounding makes that text slightly larger
    // than the maximum, 1.79769313486232 against 1.7976931348623157, and it must still load as the
    // maximum and not be rejected as too large.
    const struct {
        std::string text;
        bool notNegative;  // the range gold has; otherwise any finite value
        double expected;   // the default is 7
    } cases[] = {
        {"nan", false, 7},
        {"NaN", true, 7},
        {"Infinity", false, 7},
        {"-Infinity", false, 7},
        {"1e5000", true, 7},
        {megabyte, true, 7},
        {"-5", true, 7},
        {"-0.001", true, 7},
        // Inside the range: loaded as stored.
        {"-5", false, -5},
        {"0", true, 0},
        {"12.5", true, 12.5},
        {"1.79769313486232E+308", true, std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30) + (c.notNegative ? " (not negative)" : ""));
        // The log is shared by the cases; an old line with the same key would pass for a new
        // rejection.
        log->Clear();
        store().SetString("Player_Gold_World_0", c.text);
        SaveDoubleData gold("Player_Gold_World_0", 7.0, EventEnum::None,
                            c.notNegative ? SaveRange<double>::NotNegative() : SaveRange<double>::Finite());
        EXPECT_EQ(gold.data(), c.expected);
        // No valid case expects 7, so that result identifies the rejected ones.
        const bool rejected = c.expected == 7;
        EXPECT_EQ(log->Contains(engine::LogLevel::Error, "under Player_Gold_World_0"), rejected);
        for (const auto& line : log->lines()) EXPECT_LT(line.message.size(), 200u) << "the whole text went to the log";
        // The stored text is left as it is until the value changes.
        LocalSave::Instance().WriteChanged();
        // Comparing lengths keeps a million characters out of the message if the check fails.
        EXPECT_EQ(store().GetString("Player_Gold_World_0").size(), c.text.size());
    }
}

TEST_F(SaveDataTest, RangesHoldForEveryKindOfStoredNumber) {
    store().SetInt("Player_Diamond_World_0", -5);
    store().SetInt("level", std::numeric_limits<int>::max());
    store().SetString("PendingOfflineTime", "-60");
    // Twenty nines exceed the 64-bit maximum of about 9.2e18, so the text fails for a value that
    // was given no range.
    store().SetString("tick", "99999999999999999999");
    // The float is given no range here either, and infinity is still refused in favour of the
    // default.
    store().SetFloat("speed", std::numeric_limits<float>::infinity());
    SaveIntData diamonds("Player_Diamond_World_0", 3, EventEnum::None, SaveRange<int>::NotNegative());
    SaveIntData level("level", 1, EventEnum::None, SaveRange<int>::NotNegative());
    SaveLongData pending("PendingOfflineTime", 0, EventEnum::None, SaveRange<std::int64_t>::NotNegative());
    SaveLongData tick("tick", 4);
    SaveFloatData speed("speed", 1.0f);
    EXPECT_EQ(diamonds.data(), 3);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "stored value -5 under Player_Diamond_World_0 is outside 0 .. "));
    EXPECT_EQ(level.data(), std::numeric_limits<int>::max());  // within its type
    EXPECT_EQ(pending.data(), 0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "under PendingOfflineTime"));
    EXPECT_EQ(tick.data(), 4);  // beyond a 64-bit integer
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'99999999999999999999' under tick"));
    EXPECT_EQ(speed.data(), 1.0f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "under speed"));
}

TEST_F(SaveDataTest, ABadTextIsLoggedByItsStartAndLength) {
    // The final x makes the text unreadable as a number, unlike the plain row of nines above,
    // which is a number out of range. The length is 1000001 bytes, of which the log shows the
    // first 40.
    store().SetString("gold", std::string(1'000'000, '9') + "x");
    SaveDoubleData gold("gold", 0.0);
    EXPECT_EQ(gold.data(), 0.0);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "'" + std::string(40, '9') + "…(1000001 bytes)' under gold"));
    for (const auto& line : log->lines()) EXPECT_LT(line.message.size(), 200u);
}

// The two ways the program leaves the foreground; each must leave the store's main
// file holding every value, with nothing left only in the write-ahead log.
struct Leaving {
    const char* name;
    // A plain function pointer, so the lambdas given below cannot capture anything.
    void (*leave)(engine::Engine&);
    // GoogleTest finds this function by argument lookup and prints the name instead of the raw
    // bytes.
    friend void PrintTo(const Leaving& l, std::ostream* os) { *os << l.name; }
};

class SaveDataLeavingTest : public SaveDataTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(SaveDataLeavingTest, AValueChangedSinceTheLastFrameIsInTheMainFileAlone) {
    engine::Node::Create(*engine, "GameManager")->AddComponent<GameManager>();
    SaveDoubleData gold("Player_Gold_World_0", 0.0);
    gold.SetValue(1234.5);
    LocalSave::Instance().OnUpdate();
    // Changed after this frame's save step: only the leaving itself can write it.
    gold.SetValue(9876.5);
    // Confirms that the newer value is not in the store yet, so that finding 9876.5 afterwards
    // proves the leaving wrote it.
    ASSERT_EQ(store().GetString("Player_Gold_World_0"), "1234.5");

    GetParam().leave(*engine);

    EXPECT_EQ(store().GetString("Player_Gold_World_0"), "9876.5");
    const auto wal = dir / "save.db-wal";
    // The log file may be gone or may be there with no content; either way no value is held in it
    // alone.
    if (std::filesystem::exists(wal)) {
        EXPECT_EQ(std::filesystem::file_size(wal), 0u) << "values left in the write-ahead log only";
    }
    // What a power cut right now would leave: the main file without its log.
    const auto copy = dir / "copy";
    std::filesystem::create_directories(copy);
    std::filesystem::copy_file(dir / "save.db", copy / "save.db");
    // The copy has no log file beside it, so what is read here comes from the main file alone.
    auto alone = engine::KeyValueStore::Open(copy / "save.db");
    EXPECT_EQ(alone->openReport().status, engine::StoreOpenStatus::Opened);
    EXPECT_EQ(alone->GetString("Player_Gold_World_0"), "9876.5");
}

INSTANTIATE_TEST_SUITE_P(Leaving, SaveDataLeavingTest,
                         ::testing::Values(Leaving{"GoingToTheBackground",
                                                   [](engine::Engine& e) { e.SetApplicationPaused(true); }},
                                           Leaving{"Quitting", [](engine::Engine& e) { e.Quit(); }}),
                         test_names::ByName{});

TEST_F(SaveDataTest, RebindingToAnotherKeyReloads) {
    store().SetInt("k2", 42);
    SaveIntData v("k1", 5);
    // The object now follows k2, whose stored 42 wins over the new default of 6. The name used in
    // the log changes with the key.
    v.SetDefault("k2", 6);
    EXPECT_EQ(v.data(), 42);
    EXPECT_EQ(v.saveKey(), "k2");
    EXPECT_EQ(v.logName, "k2");
}

}  // namespace
}  // namespace game
