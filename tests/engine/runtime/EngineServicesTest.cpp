/*
 * Checks that two engines alive at once keep their raycasters, event systems and input apart.
 * Build puts the same pair of nodes into each engine, and the assertions compare what an engine
 * finds with the pointers Build returned. The static lookups, EventSystem::current() and
 * Input::Current(), follow another rule: here they answer for the later engine while it lives and
 * for the earlier one once it is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

struct Scene {
    Node* canvas;
    GraphicRaycaster* receiver;
    Node* events;
    EventSystem* eventSystem;
};

Scene Build(Engine& engine) {
    Scene s{};
    // The engine is named explicitly, so the node lands in that engine even while another one is
    // alive.
    s.canvas = Node::Create(engine, "Canvas");
    s.canvas->AddComponent<Canvas>();
    s.receiver = s.canvas->AddComponent<GraphicRaycaster>();
    s.events = Node::Create(engine, "EventSystem");
    s.eventSystem = s.events->AddComponent<EventSystem>();
    return s;
}

TEST(EngineServicesTest, EachEngineFindsOnlyItsOwnReceiversEventSystemAndInput) {
    Engine first;
    const Scene one = Build(first);
    // Held by pointer so that the test can end this engine halfway through while the first one
    // lives on.
    auto second = std::make_unique<Engine>();
    const Scene two = Build(*second);

    EXPECT_EQ(first.activeGraphicRaycasters(), std::vector<GraphicRaycaster*>{one.receiver});
    EXPECT_EQ(second->activeGraphicRaycasters(), std::vector<GraphicRaycaster*>{two.receiver});
    EXPECT_EQ(EventSystem::Of(first), one.eventSystem);
    EXPECT_EQ(EventSystem::Of(*second), two.eventSystem);
    EXPECT_EQ(EventSystem::current(), two.eventSystem);
    EXPECT_NE(&first.input(), &second->input());
    EXPECT_EQ(&first.input(), &first.input());

    // Switching one engine's objects off leaves the other's lists alone.
    two.canvas->SetActive(false);
    two.events->SetActive(false);
    EXPECT_TRUE(second->activeGraphicRaycasters().empty());
    EXPECT_EQ(EventSystem::Of(*second), nullptr);
    EXPECT_EQ(first.activeGraphicRaycasters(), std::vector<GraphicRaycaster*>{one.receiver});
    EXPECT_EQ(EventSystem::Of(first), one.eventSystem);

    second.reset();
    EXPECT_EQ(EventSystem::current(), one.eventSystem);
    EXPECT_EQ(Input::Current(), &first.input());
    first.Step(0.02f);  // the first engine's input and event hooks still run

    one.canvas->SetActive(false);
    EXPECT_TRUE(first.activeGraphicRaycasters().empty());
}

TEST(EngineServicesTest, TheFirstEnabledEventSystemIsTheScenesUntilItIsSwitchedOff) {
    Engine engine;
    Node* a = Node::Create(engine, "A");
    auto* first = a->AddComponent<EventSystem>();
    Node* b = Node::Create(engine, "B");
    auto* later = b->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Of(engine), first);
    a->SetActive(false);
    EXPECT_EQ(EventSystem::Of(engine), later);
    // By now b has been enabled longer than a, so a queues behind it. Having been created first
    // does not win the place back.
    a->SetActive(true);
    EXPECT_EQ(EventSystem::Of(engine), later) << "enable order decides";
}

}  // namespace
}  // namespace engine
