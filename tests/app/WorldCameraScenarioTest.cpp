#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>

#include "app/GameApp.h"
#include "app/ScriptActions.h"
#include "app/ScriptRunner.h"
#include "app/support/ScriptedScenarioTest.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/camera_input/CameraMgr.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIUnlockShow.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/ISceneWindowInterface.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/TouchItemComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/startup/GameStateMgr.h"
#include "game/ui/UI.h"

namespace app {
namespace {

// The world camera's zoom sizes as resources/Scenes/Main.json sets them: the whole
// world row at rest, a building when focused.
constexpr float kNormalSize = 24.0f;
constexpr float kWatchSize = 10.0f;

using engine::Vector2;
using engine::Vector3;

class RecordingWindows : public game::ISceneWindowInterface {
public:
    void ShowFactoryInfo(int sortID) override { opened.push_back("factory " + std::to_string(sortID)); }
    void ShowUnlockFactory(int sortID) override { opened.push_back("unlock factory " + std::to_string(sortID)); }
    void ShowUnlockWorld(int worldID) override { opened.push_back("unlock world " + std::to_string(worldID)); }
    void ShowResetWorld(int worldID) override { opened.push_back("reset world " + std::to_string(worldID)); }
    std::vector<std::string> opened;
};

// The world camera through the real start-up, moved by the player's drags and wheel.
class WorldCameraScenarioTest : public test::ScriptedScenarioTest {
protected:
    ~WorldCameraScenarioTest() override { game::LoadComponent::SetWindowInterface(nullptr); }
    void PlayToBattle() {
        ScriptedScenarioTest::PlayToBattle();
        if (HasFatalFailure()) return;
        // After the start-up, which installs the game's own windows.
        game::LoadComponent::SetWindowInterface(&windows);
        root = game::LoadComponent::Current();
        ASSERT_NE(root, nullptr);
        camera = root->cameraMoveComponent;
        ASSERT_NE(camera, nullptr);
        world = dynamic_cast<game::WorldComponent*>(camera->LookTarget());
        ASSERT_NE(world, nullptr);
        const engine::Input& input = game->engine().input();
        // Script points are design points; the tests reason in pixels.
        ASSERT_EQ(input.screenWidth(), engine::Input::kDesignWidth);
        ASSERT_EQ(input.screenHeight(), engine::Input::kDesignHeight);
    }
    void Settle() { game->Advance(1.0); }
    engine::Camera& Main() { return *engine::Camera::main(); }
    // Where the pixel's ray meets the ground of the watched world.
    Vector3 Ground(Vector2 pixel) {
        const engine::Ray ray = Main().ScreenPointToRay({pixel.x, pixel.y, 0});
        const float groundY = world->node()->position().y;
        const float t = (groundY - ray.origin.y) / ray.direction.y;
        return ray.origin + ray.direction * t;
    }
    // The four screen corners seen on the ground lie inside the world's area.
    void ExpectViewInsideWorld(const std::string& when) {
        const game::CameraArea area = world->GetCameraArea();
        const float w = static_cast<float>(Main().pixelWidth());
        const float h = static_cast<float>(Main().pixelHeight());
        for (Vector2 corner : {Vector2{0, 0}, Vector2{0, h}, Vector2{w, h}, Vector2{w, 0}}) {
            const Vector3 g = Ground(corner);
            EXPECT_LE(std::fabs(g.x - area.centre.x), area.Width / 2 + 0.05f)
                << when << " corner " << corner.x << "," << corner.y;
            EXPECT_LE(std::fabs(g.z - area.centre.z), area.Height / 2 + 0.05f)
                << when << " corner " << corner.x << "," << corner.y;
        }
    }
    Vector3 LookPoint() { return Ground({Main().pixelWidth() / 2.0f, Main().pixelHeight() / 2.0f}); }
    Vector2 PixelOf(Vector3 worldPoint) {
        const Vector3 s = Main().WorldToScreenPoint(worldPoint);
        return {s.x, s.y};
    }
    // A screen pixel (origin bottom left) as a script point (origin top left).
    std::string Drag(Vector2 from, Vector2 to) { return "drag " + ScriptPoint(from) + " " + ScriptPoint(to); }
    void Wheel(float notches, int frames) {
        for (int i = 0; i < frames; ++i) {
            game->engine().input().queue().PushWheel({0, notches});
            game->Step(options.step);
        }
    }
    engine::Node* FactoryNode(int sortID) {
        game::FactoryInfo* factory = game::WorldManager::Instance().GetWorldInfo(1)->GetFactory(sortID);
        return dynamic_cast<game::FactoryComponent*>(factory->component)->node();
    }
    // The touch item a press at the pixel would pick, if any.
    game::TouchItemComponent* ItemAt(Vector2 pixel) {
        const auto hit = engine::Physics::Raycast(Main().ScreenPointToRay({pixel.x, pixel.y, 0}));
        return hit && hit->node ? hit->node->GetComponent<game::TouchItemComponent>() : nullptr;
    }

    RecordingWindows windows;
    game::LoadComponent* root = nullptr;
    game::CameraMoveComponent* camera = nullptr;
    game::WorldComponent* world = nullptr;
};

TEST_F(WorldCameraScenarioTest, StartUpRegistersTheMainCameraAndWatchesTheCurrentWorld) {
    PlayToBattle();
    for (const auto& line : log->lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
        EXPECT_NE(line.level, engine::LogLevel::Warning) << line.message;
    }
    EXPECT_EQ(game::CameraMgr::Instance().GetCamera(game::BattleType::Factory), &Main());
    EXPECT_EQ(camera->node(), Main().node());
    EXPECT_TRUE(camera->isInit);
    EXPECT_EQ(camera->worldSource, root);
    EXPECT_EQ(world, game::WorldManager::Instance().CurrentWorldInfo->component);
    EXPECT_EQ(camera->watchType, game::WatchType::Move);
    EXPECT_NEAR(Main().orthographicSize, kNormalSize, 1e-3f);
    const Vector3 look = LookPoint();
    EXPECT_NEAR(look.x, world->GetCameraArea().centre.x, 1e-2f);
    EXPECT_NEAR(look.z, world->GetCameraArea().centre.z, 1e-2f);
    ExpectViewInsideWorld("at start");
}

TEST_F(WorldCameraScenarioTest, DragsPanTheViewButNeverPastTheWorldsEdges) {
    PlayToBattle();
    const float x0 = LookPoint().x;
    // Leftwards across 60% of the screen: the view moves right by 6 units.
    ASSERT_TRUE(Line(Drag({600, 667}, {150, 667}))) << out.str();
    Settle();
    EXPECT_NEAR(LookPoint().x - x0, 6.0f, 0.05f);
    ExpectViewInsideWorld("after one drag");
    const Vector2 strokes[] = {{-450, 0}, {450, 0}, {0, -900}, {0, 900}};
    for (Vector2 stroke : strokes) {
        const Vector2 from{375 - stroke.x / 2, 667 - stroke.y / 2};
        for (int i = 0; i < 6; ++i) {
            ASSERT_TRUE(Line(Drag(from, {from.x + stroke.x, from.y + stroke.y}))) << out.str();
            Settle();
            ExpectViewInsideWorld("dragging " + std::to_string(stroke.x) + "," + std::to_string(stroke.y));
        }
    }
    // The last strokes went up the screen, which pulls the view towards the near edge.
    const game::CameraArea area = world->GetCameraArea();
    EXPECT_NEAR(Ground({375, 0}).z, area.centre.z - area.Height / 2, 0.05f);
}

TEST_F(WorldCameraScenarioTest, TheWheelZoomsBetweenTheTwoSizesAndTheViewStaysInside) {
    PlayToBattle();
    Wheel(1, 30);  // 20 notches reach the closest size; more do nothing
    Settle();
    EXPECT_NEAR(Main().orthographicSize, kWatchSize, 1e-3f);
    // Pushed against the far right corner while close, then widened again.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Line(Drag({700, 1200}, {50, 200}))) << out.str();
        Settle();
        ExpectViewInsideWorld("close and dragged");
    }
    const game::CameraArea area = world->GetCameraArea();
    EXPECT_NEAR(Ground({750, 1334}).x, area.centre.x + area.Width / 2, 0.05f);
    Wheel(-1, 30);
    Settle();
    EXPECT_NEAR(Main().orthographicSize, kNormalSize, 1e-3f);
    ExpectViewInsideWorld("widened in the corner");
    EXPECT_NEAR(Ground({750, 1334}).x, area.centre.x + area.Width / 2, 0.05f);
}

TEST_F(WorldCameraScenarioTest, TappingAFactoryFocusesOnItAndClosingItsWindowFreesTheView) {
    PlayToBattle();
    game::FactoryInfo* factory = game::WorldManager::Instance().GetWorldInfo(1)->GetFactory(1);
    ASSERT_TRUE(factory->UnlockFactory(false));             // the first factory is free
    game::UI::Existing()->CloseForm<game::UIUnlockShow>();  // its celebration
    engine::Node* building = FactoryNode(1);
    camera->SetWatchPos(building->position());
    Settle();
    const Vector2 at = PixelOf(building->position() + Vector3{0, 1, 0});
    ASSERT_NE(ItemAt(at), nullptr);
    ASSERT_TRUE(Line("tap " + ScriptPoint(at))) << out.str();
    EXPECT_EQ(windows.opened, std::vector<std::string>{"factory 1"});
    Settle();
    EXPECT_EQ(camera->watchType, game::WatchType::Focus);
    EXPECT_NEAR(Main().orthographicSize, kWatchSize, 1e-3f);
    // The building stands a little above the centre of the closer view.
    const Vector2 seen = PixelOf(building->position());
    EXPECT_NEAR(seen.x, 375.0f, 1.0f);
    EXPECT_GT(seen.y, 667.0f);
    EXPECT_LT(seen.y, 1334.0f * 0.75f);
    // Drags are ignored while focused.
    const Vector3 focused = LookPoint();
    ASSERT_TRUE(Line(Drag({600, 400}, {100, 400}))) << out.str();
    Settle();
    EXPECT_NEAR(LookPoint().x, focused.x, 1e-3f);

    camera->SetWatchType(game::WatchType::Move, nullptr);  // as the window closes
    Settle();
    EXPECT_EQ(camera->watchType, game::WatchType::Move);
    EXPECT_NEAR(Main().orthographicSize, kNormalSize, 1e-3f);
    ExpectViewInsideWorld("back to free panning");
    const Vector3 before = LookPoint();
    ASSERT_TRUE(Line(Drag({600, 400}, {300, 400}))) << out.str();
    Settle();
    EXPECT_GT(LookPoint().x, before.x + 1.0f);
}

TEST_F(WorldCameraScenarioTest, APressThatBeginsOnAButtonNeverPicksTheWorldBehindIt) {
    PlayToBattle();
    // A visible button of the main interface with a factory brought behind it.
    engine::EventSystem* events = engine::EventSystem::Of(game->engine());
    ASSERT_NE(events, nullptr);
    Vector2 press;
    bool found = false;
    for (engine::Button* button : game->engine().FindObjectsOfType<engine::Button>()) {
        if (!button->IsInteractable()) continue;
        // Buttons of the world-space panels move with the view.
        if (engine::Canvas::RootCanvasOf(button->node())->renderMode == engine::RenderMode::WorldSpace) continue;
        const Vector2 c = engine::RectTransform::ScreenRectOf(button->node()).center();
        if (c.x < 0 || c.y < 0 || c.x > 750 || c.y > 1334 || events->RaycastAll(c).empty()) continue;
        for (int sortID = 1; sortID <= 10 && !found; ++sortID) {
            camera->SetWatchPos(LookPoint() + (FactoryNode(sortID)->position() - Ground(c)));
            Settle();
            if (ItemAt(c)) {
                press = c;
                found = true;
            }
        }
        if (found) break;
    }
    ASSERT_TRUE(found) << "no button could be brought over a factory";
    ASSERT_TRUE(Line("tap " + ScriptPoint(press))) << out.str();
    EXPECT_TRUE(windows.opened.empty());
    // Pressed on the button, released over a factory out in the open: still nothing,
    // and the view does not pan.
    const Vector2 open = PixelOf(FactoryNode(5)->position() + Vector3{0, 1, 0});
    const Vector3 before = LookPoint();
    ASSERT_TRUE(Line(Drag(press, open))) << out.str();
    Settle();
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_NEAR(LookPoint().x, before.x, 1e-3f);
    EXPECT_NEAR(LookPoint().z, before.z, 1e-3f);
}

TEST_F(WorldCameraScenarioTest, APressMovedHalfAPixelBeforeReleasePicksNothing) {
    PlayToBattle();
    camera->SetWatchPos(FactoryNode(1)->position());
    Settle();
    // Whole pixels, so the offsets below are exact.
    const Vector2 seen = PixelOf(FactoryNode(1)->position() + Vector3{0, 1, 0});
    const Vector2 at{std::floor(seen.x), std::floor(seen.y)};
    ASSERT_NE(ItemAt(at), nullptr);
    engine::InputQueue& queue = game->engine().input().queue();
    for (Vector2 offset : {Vector2{0.5f, 0}, Vector2{0, -0.5f}, Vector2{-0.5f, 0.5f}}) {
        queue.PushTouchDown(0, at);
        game->Step(options.step);
        queue.PushTouchUp(0, {at.x + offset.x, at.y + offset.y});
        game->Step(options.step);
        EXPECT_TRUE(windows.opened.empty()) << offset.x << "," << offset.y;
    }
    // Moved less than half a pixel, the press is a tap and picks the factory.
    queue.PushTouchDown(0, at);
    game->Step(options.step);
    queue.PushTouchUp(0, {at.x + 0.4f, at.y});
    game->Step(options.step);
    EXPECT_EQ(windows.opened, std::vector<std::string>{"unlock factory 1"});
}

}  // namespace
}  // namespace app
