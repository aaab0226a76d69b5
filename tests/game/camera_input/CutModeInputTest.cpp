#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "game/camera_input/CutMode.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

using engine::InputQueue;
using engine::Vector2;

/// The cutter's swipe comes from the frame's input. No camera stands in the scene, so
/// each release only reports that nothing can be cut; the swipe ends are what counts here.
class CutModeInputTest : public test::GameTest {
protected:
    CutModeInputTest() {
        input = &engine->input();
        cutter = engine::Node::Create("CutMode")->AddComponent<CutMode>();
    }
    void Frame(const std::function<void(InputQueue&)>& push) {
        push(input->queue());
        engine->Step(0.02f);
    }
    engine::Input* input = nullptr;
    CutMode* cutter = nullptr;
};

TEST_F(CutModeInputTest, SwipeEndsComeFromThePointer) {
    struct Case {
        const char* name;
        std::function<void(InputQueue&)> press, release;
        Vector2 start, end;
    };
    const Case cases[] = {
        {"left button",
         [](InputQueue& q) {
             q.PushMouseDown(0, {100, 200});
         },
         [](InputQueue& q) {
             q.PushMouseUp(0, {300, 400});
         },
         {100, 200},
         {300, 400}},
        {"finger",
         [](InputQueue& q) {
             q.PushTouchDown(3, {50, 60});
         },
         [](InputQueue& q) {
             q.PushTouchMove(3, {70, 80});
             q.PushTouchUp(3, {90, 100});
         },
         {50, 60},
         {90, 100}},
    };
    for (const Case& c : cases) {
        log->Clear();
        Frame(c.press);
        EXPECT_EQ(cutter->_startPos, c.start) << c.name;
        EXPECT_FALSE(log->Contains("MainCamera")) << c.name;  // a press alone does not cut
        Frame(c.release);
        EXPECT_EQ(cutter->_endPos, c.end) << c.name;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "MainCamera")) << c.name;  // the release tried to cut
    }
}

TEST_F(CutModeInputTest, OtherButtonsAndHeldPointersDoNotSwipe) {
    Frame([](InputQueue& q) { q.PushMouseDown(1, {10, 10}); });
    Frame([](InputQueue& q) { q.PushMouseUp(1, {20, 20}); });
    Frame([](InputQueue& q) { q.PushMouseDown(0, {30, 30}); });
    Frame([](InputQueue& q) { q.PushMouseMove({40, 40}); });
    EXPECT_EQ(cutter->_startPos, (Vector2{30, 30}));
    EXPECT_EQ(cutter->_endPos, (Vector2{0, 0}));
    EXPECT_FALSE(log->Contains("MainCamera"));
}

}  // namespace
}  // namespace game
