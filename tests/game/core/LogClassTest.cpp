/*
 * Checks the text and level of log lines, written through the static calls or through an object,
 * and what isShowLog silences. The switch is static, so the fixture turns it on again after each
 * test.
 */
#include "game/core/LogClass.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class WorldRecord : public LogClass {};

class LogClassTest : public test::GameTest {
protected:
    ~LogClassTest() override { LogClass::isShowLog = true; }
};

TEST_F(LogClassTest, TheTwoFormats) {
    EXPECT_EQ(LogClass::LogMessage("hello", "Cls"), "[Cls]:hello");
    EXPECT_EQ(LogClass::LogMessage("hello", "Cls", "Node"), "[Cls],[Node]:hello");
    // An empty node name still counts as given and keeps its brackets.
    EXPECT_EQ(LogClass::LogMessage("", "", ""), "[],[]:");
}

TEST_F(LogClassTest, LevelsAndTheSwitch) {
    LogClass::Log("a", "C");
    LogClass::WarnLog("b", "C", "n");
    LogClass::ErrLog("c", "C");
    LogClass::isShowLog = false;
    LogClass::Log("quiet", "C");
    LogClass::WarnLog("loud", "C");
    LogClass::ErrLog("louder", "C");
    // Three lines come before the switch and two after it: "quiet" is dropped, while warnings and
    // errors ignore the switch.
    ASSERT_EQ(log->lines().size(), 5u);
    EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log->lines()[1].message, "[C],[n]:b");
    EXPECT_EQ(log->lines()[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(log->lines()[2].level, engine::LogLevel::Error);
    EXPECT_EQ(log->lines()[3].message, "[C]:loud");
    EXPECT_EQ(log->lines()[4].message, "[C]:louder");
}

TEST_F(LogClassTest, InstanceLogsUseLogNameOrTheFullTypeName) {
    WorldRecord record;
    record.Log("plain");
    EXPECT_EQ(log->lines().back().message, "[game::(anonymous namespace)::WorldRecord]:plain");
    // Once set, logName takes the place of the type name in the brackets.
    record.logName = "World_1";
    record.WarnLog("named");
    EXPECT_EQ(log->lines().back().message, "[World_1]:named");
}

}  // namespace
}  // namespace game
