#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/IFactoryView.h"
#include "game/ui/main/MainInterfaceTestSupport.h"

namespace game::test {
namespace {

/// A factory's scenery that only stands somewhere in the scene.
class StandingFactory : public engine::Component, public IFactoryView {
public:
    int GetFactoryID() const override { return 0; }
    void LoadData(FactoryInfo*) override {}
    void InitData() override {}
    void RefreshInfo() override {}
    void ShowValueLevelInfo(bool) override {}
    void ShowSpeedLevelInfo() override {}
    void OnUpdate() override {}
};

// The arrow toward the next affordable factory, with factories standing in a scene
// seen by an orthographic main camera (about ±2.8 units wide on screen).
class UIMainArrowTest : public MainInterfaceTest {
protected:
    UIMainArrowTest() {
        engine::Node* cameraNode = engine::Node::Create(*engine, "Main Camera");
        cameraNode->SetTag(engine::Camera::kMainCameraTag);
        cameraNode->SetLocalPosition({0, 0, -10});
        engine::Camera* camera = cameraNode->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
    }

    /// The locked factories of world 1 in list order, each standing at its x.
    std::vector<FactoryInfo*> PlaceLocked(std::initializer_list<float> xs) {
        std::vector<FactoryInfo*> placed;
        auto x = xs.begin();
        for (const auto& f : world(1).FactoryList) {
            if (f->IsUnlock() || x == xs.end()) continue;
            engine::Node* n = engine::Node::Create(*engine, "Factory");
            n->SetLocalPosition({*x++, 0, 0});
            f->component = n->AddComponent<StandingFactory>();
            placed.push_back(f.get());
        }
        return placed;
    }
    ~UIMainArrowTest() override {
        for (const auto& f : world(1).FactoryList) f->component = nullptr;
    }
};

TEST_F(UIMainArrowTest, TheArrowStandsAtTheEdgeOnTheFactorySide) {
    const struct {
        float x;
        bool shown;
        float side;
    } cases[] = {{0, false, 1}, {2, false, 1}, {10, true, 1}, {-10, true, -1}};
    for (const auto& c : cases) {
        StartWorlds(1e15);
        UIMain& main = ShowMain();
        PlaceLocked({c.x});
        Frame();
        engine::Node* arrow = main.newFloor->node();
        EXPECT_EQ(arrow->activeSelf(), c.shown) << c.x;
        if (!c.shown) continue;
        EXPECT_EQ(arrow->localScale().x, c.side) << c.x;
        EXPECT_EQ(arrow->GetChild(0)->localScale().x, c.side) << c.x;  // the content is not mirrored
        EXPECT_NEAR(arrow->localPosition().x, c.side * 375, 1e-3) << c.x;
    }
}

TEST_F(UIMainArrowTest, OnlyTheFirstLockedFactoryCounts) {
    StartWorlds(1e15);
    UIMain& main = ShowMain();
    ASSERT_EQ(PlaceLocked({0, 10}).size(), 2u);
    Frame();
    EXPECT_FALSE(main.newFloor->node()->activeSelf());  // the first is on screen, the second is ignored
}

TEST_F(UIMainArrowTest, AnUnaffordableFactoryGetsNoArrow) {
    StartWorlds(0);
    UnlockFactories(1);  // the first factory may be free
    UIMain& main = ShowMain();
    const std::vector<FactoryInfo*> placed = PlaceLocked({10});
    ASSERT_EQ(placed.size(), 1u);
    ASSERT_GT(placed[0]->GetUnlockCost(), purse().Gold());
    Frame();
    EXPECT_FALSE(main.newFloor->node()->activeSelf());
}

}  // namespace
}  // namespace game::test
