/*
 * Checks a label that shows device, memory and frame rate figures, using made-up sources for the
 * numbers. The device source is set when Overlay builds the node, while the memory source reads a
 * fixture field that a test may change between samples. Sample stores its results in static
 * fields, and Content turns them into the text. The last test reads the real machine.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DebugLog.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class DebugLogTest : public test::GameTest {
protected:
    DebugLogTest() {
        // These statics outlive a test; a late _lastCalculateTime would hold back the next sample.
        DebugLog::_uiSize = 1;
        DebugLog::_lastCalculateTime = 0;
        DebugLog::SetMemorySource([this] { return memory; });
    }
    ~DebugLogTest() override {
        // Replaces both sources, because the memory one captures this fixture.
        DebugLog::SetDeviceSource({});
        DebugLog::SetMemorySource({});
    }

    // Sets the device source and adds the RectTransform and Text while the node is inactive, so
    // they are in place when DebugLog wakes.
    DebugLog* Overlay(DebugLog::DeviceFigures device) {
        DebugLog::SetDeviceSource([device] { return device; });
        engine::Node* node = engine::Node::Create(*engine, "DebugLog");
        node->SetActive(false);
        node->AddComponent<engine::RectTransform>();
        node->AddComponent<engine::Text>();
        auto* overlay = node->AddComponent<DebugLog>();
        node->SetActive(true);
        return overlay;
    }

    DebugLog::MemoryFigures memory{300ll << 20, (1200ll << 20) + 12345};
};

TEST_F(DebugLogTest, AMobileScreenScalesTheFieldAndTheFontByItsDpi) {
    DebugLog* overlay = Overlay({512, 4096, 8, 442.5f, true});
    EXPECT_FLOAT_EQ(DebugLog::_uiSize, 1.5f);
    // The scale reaches the font as well: 14 at a scale of 1 becomes 14 * 1.5 = 21.
    EXPECT_EQ(DebugLog::_fontSize, 21);
    auto* label = overlay->GetComponent<engine::Text>();
    EXPECT_EQ(label->fontSize(), 21);
    EXPECT_EQ(label->color(), (engine::Color{0.6f, 0, 0, 1}));
    auto* rect = overlay->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->sizeDelta, (engine::Vector2{375, 105}));
    EXPECT_EQ(rect->anchorMin, (engine::Vector2{0, 1}));
    EXPECT_EQ(rect->pivot, (engine::Vector2{0, 1}));
    EXPECT_EQ(DebugLog::_gms, 512);
    EXPECT_EQ(DebugLog::_sms, 4096);
    EXPECT_EQ(DebugLog::_pc, 8);
}

TEST_F(DebugLogTest, ADesktopScreenKeepsTheSizeOfOne) {
    Overlay({0, 8192, 4, 96, false});
    EXPECT_FLOAT_EQ(DebugLog::_uiSize, 1);
    EXPECT_EQ(DebugLog::_fontSize, 14);
}

TEST_F(DebugLogTest, SamplesMemoryAndFrameRateTwiceASecondOfRealTime) {
    // The half second is inclusive: 0.49 is too early and 0.5 samples. The rate is the inverse of
    // the frame time, 1 / 0.02 = 50.
    EXPECT_FALSE(DebugLog::Sample(0.49f, 0.02f));
    EXPECT_TRUE(DebugLog::Sample(0.5f, 0.02f));
    EXPECT_EQ(DebugLog::_tam, 300);
    EXPECT_EQ(DebugLog::_trm, 1200);  // shifted right by 20: the bytes beyond whole megabytes drop
    EXPECT_FLOAT_EQ(DebugLog::_fps, 50);
    memory.totalAllocated = 10ll << 20;
    // Just 0.49 seconds after the last sample, so the changed memory and frame time do not show
    // until 1.0.
    EXPECT_FALSE(DebugLog::Sample(0.99f, 0.04f));
    EXPECT_EQ(DebugLog::_tam, 300);
    EXPECT_TRUE(DebugLog::Sample(1.0f, 0.04f));
    EXPECT_EQ(DebugLog::_tam, 10);
    EXPECT_FLOAT_EQ(DebugLog::_fps, 25);
}

TEST_F(DebugLogTest, TheLabelShowsEveryFigure) {
    DebugLog* overlay = Overlay({512, 4096, 8, 442.5f, true});
    DebugLog::_lastCalculateTime = -1;  // the next frame samples
    engine->Step(1 / 30.0f);
    EXPECT_EQ(overlay->GetComponent<engine::Text>()->text(),
              "系统显存:512 系统内存:4096 核心数:8\n总内存:300 总保留内存:1200\nFPS: " +
                  engine::Format(DebugLog::_fps, "f2") + "\ndpi:442.5");
    EXPECT_GT(DebugLog::_fps, 0);
    // Two decimals round 59.996 up to 60.00. The dpi keeps a fraction if it has one, as in 442.5,
    // and 96 is written without a point.
    DebugLog::_fps = 59.996f;
    EXPECT_EQ(DebugLog::Content(96),
              "系统显存:512 系统内存:4096 核心数:8\n总内存:300 总保留内存:1200\nFPS: 60.00\ndpi:96");
}

// Uses no fixture, so no made-up source is involved; the figures differ by machine and just their
// ranges can be checked.
TEST(DebugLogDevice, ThisMachineReportsItsMemoryAndProcessors) {
    const DebugLog::DeviceFigures device = DebugLog::ReadDevice();
    EXPECT_GT(device.systemMemorySize, 0);
    EXPECT_GT(device.processorCount, 0);
    const DebugLog::MemoryFigures memory = DebugLog::ReadMemory();
    EXPECT_GT(memory.totalAllocated, 0);
    EXPECT_GE(memory.totalReserved, memory.totalAllocated);
}

}  // namespace
}  // namespace game
