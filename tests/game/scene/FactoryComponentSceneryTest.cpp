/*
 * Checks what a factory's scenery shows as levels, gold and camera change: decorations with their
 * clip and effect, gold tip, add marker, output items, guide position and clicks. The fixture
 * writes a configuration and two clips into its own folder, points the resource root there and
 * loads the configuration before it starts the worlds. A test builds nodes with MakeFactory, links
 * them to a model with Bind, changes gold or levels, and calls the component's refresh directly.
 * The models belong to the worlds and outlive a scenery, so table cases that share one inherit its
 * unlocked state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/WorldTest.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/ISceneWindowInterface.h"
#include "game/scene/LoadComponent.h"

namespace game {
namespace {

constexpr const char* kShowClip = "Animations/TestShow";
constexpr const char* kPulseClip = "Animations/TestPulse";
constexpr const char* kTouchMaterial = "Materials/TestTouch";
constexpr const char* kCantTouchMaterial = "Materials/TestCantTouch";

// A request is recorded as a window name plus the ID it was given. The entries keep call order and
// repeats, so one vector comparison shows which windows were opened, how often and with which ID.
class RecordingWindows : public ISceneWindowInterface {
public:
    void ShowFactoryInfo(int sortID) override { opened.push_back("UIResearch " + std::to_string(sortID)); }
    void ShowUnlockFactory(int sortID) override { opened.push_back("UIUnlock " + std::to_string(sortID)); }
    void ShowUnlockWorld(int worldID) override { opened.push_back("UIUnlockWorld " + std::to_string(worldID)); }
    void ShowResetWorld(int worldID) override { opened.push_back("UIReset " + std::to_string(worldID)); }
    std::vector<std::string> opened;
};

// A factory's decorations, gold tip and "add" marker over a resources folder of its own
// holding the general configuration and the two clips it names.
class FactoryComponentSceneryTest : public test::WorldTest {
protected:
    // previousRoot is taken in the initializer list because the body replaces the root. The files
    // must exist and the root must point at them before LoadConfig runs, or the show clip and the
    // touch materials would not come from this General.json.
    FactoryComponentSceneryTest() : previousRoot(engine::Resources::Root()) {
        resources.Write("General.json", std::string(R"({"type": "General", "data": {
            "LbText": "Prefabs/LbText", "Finger": "Prefabs/Finger", "Worker": "Prefabs/Worker",
            "Walker": "Prefabs/Walker", "WorkerProgress": "Prefabs/WorkerProgress",
            "ShowAnimation": ")") + kShowClip +
                                            R"(", "TouchMaterial": ")" + kTouchMaterial +
                                            R"(", "CantTouchMaterial": ")" + kCantTouchMaterial + R"(",
            "Material": "Prefabs/Material", "FarmDecorationLockUI": "Prefabs/FarmDecorationLockUI",
            "Farm": "Prefabs/Farm"}})");
        WriteClip(kShowClip, "Once");
        WriteClip(kPulseClip, "Loop");
        engine::Resources::SetRoot(resources.dir());
        ConfigManager::Instance().LoadConfig();
        StartWorlds();
    }
    // Both settings are static and outlive the fixture. The window interface may point at a
    // RecordingWindows local to the test body, which is gone by now, so it is cleared; the root
    // goes back for the tests that follow.
    ~FactoryComponentSceneryTest() override {
        LoadComponent::SetWindowInterface(nullptr);
        engine::Resources::SetRoot(previousRoot);
    }

    void WriteClip(const std::string& name, const std::string& wrap) const {
        const std::filesystem::path file = resources.dir() / (name + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the clip is
        // complete on disk before the caller goes on to load anything.
        std::ofstream(file) << R"({"type": "AnimationClip", "length": 0.5, "wrapMode": ")" << wrap
                            << R"(", "curves": [{"path": "", "property": "localScale",
                               "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 1, 1]}]}]})";
    }

    /// A factory's scenery with one bench, `decorations` decorations (a renderer with
    /// its outline on and an effect each, shown or hidden as given), `items` output items
    /// and the "add" marker under Lock; the root wakes once every field is set.
    FactoryComponent* MakeFactory(int decorations, bool decorationsShown, int items = 0) {
        engine::Node* root = engine::Node::Create("Factory");
        root->SetActive(false);
        engine::Node* unlock = engine::Node::Create("Unlock", root);
        engine::Node::Create("WorkPos_1", unlock)->AddComponent<FactoryWorkPosComponent>();
        engine::Node* decorate = engine::Node::Create("DecorateList", unlock);
        for (int j = 0; j < decorations; ++j) {
            engine::Node* decoration = engine::Node::Create("Decorate_" + std::to_string(j + 1), decorate);
            decoration->SetActive(decorationsShown);
            decoration->AddComponent<engine::MeshRenderer>()->outline.enabled = true;
            auto* effect = engine::Node::Create("Effect", decoration)->AddComponent<engine::ParticleSystem>();
            effect->playOnAwake = false;
            effect->loop = false;
        }
        engine::Node* output = engine::Node::Create("OutPut", unlock);
        for (int j = 0; j < items; ++j) engine::Node::Create("Item_" + std::to_string(j + 1), output);
        engine::Node* goldTip = engine::Node::Create("GoldTip", unlock);
        goldTip->SetActive(false);
        engine::Node* lock = engine::Node::Create("Lock", root);
        engine::Node* addNode = engine::Node::Create("Add", lock);
        auto* pulse = addNode->AddComponent<engine::Animation>();
        pulse->clipNames = {kPulseClip};
        pulse->playAutomatically = false;
        addNode->AddComponent<engine::MeshRenderer>();

        auto* component = root->AddComponent<FactoryComponent>();
        component->FactoryID = 1;
        component->Unlock = unlock;
        component->Lock = lock;
        component->DecorateList = decorate;
        component->OutPut = output;
        component->GoldTip = goldTip;
        component->add = pulse;
        root->SetActive(true);
        return component;
    }
    // Links both directions: the model gets the scenery it refreshes when it is unlocked, and
    // LoadData hands the scenery its model. Without the first link, UnlockFactory would change the
    // model and leave the nodes as they were.
    static void Bind(FactoryComponent* scenery, FactoryInfo& model) {
        model.component = scenery;
        scenery->LoadData(&model);
    }
    static engine::Animation* ShowAnimation(engine::Node* decoration) {
        return decoration->GetComponent<engine::Animation>();
    }
    // The true argument includes inactive children; without it the effect under a hidden
    // decoration would not be found.
    static engine::ParticleSystem* Effect(engine::Node* decoration) {
        return decoration->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    void InstallCamera(WatchType watchType) {
        auto* root = engine::Node::Create("WorldRoot")->AddComponent<LoadComponent>();
        root->cameraMoveComponent = engine::Node::Create("WorldCamera")->AddComponent<CameraMoveComponent>();
        root->cameraMoveComponent->watchType = watchType;
        worlds().component = root;
    }
    /// The purse holding exactly `gold` (emptied first: a huge balance would swallow the difference).
    void SetGold(double gold) {
        // Removing the whole balance gives exactly zero, and zero plus gold is exactly gold.
        // Adding the difference in one go would not do: near 1e30, which one gold tip case uses,
        // neighbouring doubles lie about 1.4e14 apart, so a small cost would be rounded away.
        purse().AddGold(-purse().Gold());
        purse().AddGold(gold);
    }
    static std::string MaterialName(const engine::MeshRenderer* renderer) {
        return renderer && renderer->material() ? renderer->material()->name : std::string("(none)");
    }

    std::filesystem::path previousRoot;
};

TEST_F(FactoryComponentSceneryTest, AtLoadEveryDecorationHasItsOutlineOffAndAShowAnimationThatWaitsToBePlayed) {
    FactoryComponent* scenery = MakeFactory(3, true);
    // One decoration brings its own animation, set to play by itself.
    scenery->DecorateList->GetChild(1)->AddComponent<engine::Animation>()->playAutomatically = true;
    Bind(scenery, factory(1, 1));
    for (std::size_t j = 0; j < 3; ++j) {
        engine::Node* decoration = scenery->DecorateList->GetChild(j);
        EXPECT_FALSE(decoration->GetComponent<engine::MeshRenderer>()->outline.enabled) << j;
        // One animation on the second decoration too: the load reuses the one it brought along and
        // turns its automatic play off rather than adding another.
        ASSERT_EQ(decoration->GetComponents<engine::Animation>().size(), 1u) << j;
        engine::Animation* animation = ShowAnimation(decoration);
        EXPECT_FALSE(animation->playAutomatically) << j;
        const engine::AnimationClip* clip = animation->GetClip(FactoryComponent::kShowAnimationName);
        ASSERT_NE(clip, nullptr) << j;
        EXPECT_EQ(animation->clip.get(), clip) << j;  // the default clip
        EXPECT_FALSE(animation->isPlaying()) << j;
    }
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "not found"));
}

TEST_F(FactoryComponentSceneryTest, ADecorationPlaysItsAnimationAndEffectOnlyWhenItTurnsFromHiddenToShown) {
    struct Case {
        const char* name;
        int decorations;
        bool shownAtLoad;
        // One entry per decoration in child order, so its length has to equal decorations.
        std::vector<bool> playingAfterUnlock;  // speed level 1
    };
    const Case cases[] = {
        {"a single decoration, hidden at load, appears at once", 1, false, {true}},
        {"a single decoration already shown stays still", 1, true, {false}},
        {"three decorations wait for levels 8, 16 and 25", 3, false, {false, false, false}},
        {"three shown decorations are hidden without playing", 3, true, {false, false, false}},
    };
    for (const Case& c : cases) {
        FactoryComponent* scenery = MakeFactory(c.decorations, c.shownAtLoad);
        FactoryInfo& model = factory(1, 1);
        Bind(scenery, model);
        // The cases share one model. Once it has been unlocked, which refreshes the scenery by
        // itself, later cases find it open already and have to call the refresh directly.
        if (!model.IsUnlock()) {
            ASSERT_TRUE(model.UnlockFactory(false));
        } else {
            scenery->RefreshInfo();
        }
        for (int j = 0; j < c.decorations; ++j) {
            engine::Node* decoration = scenery->DecorateList->GetChild(static_cast<std::size_t>(j));
            const bool playing = c.playingAfterUnlock[static_cast<std::size_t>(j)];
            // A lone decoration has the threshold 0 and is visible as soon as the factory is open.
            // With three, the first threshold is 8 and the level is still 1, so they stay hidden,
            // or get hidden if they were shown at load.
            EXPECT_EQ(decoration->activeSelf(), c.decorations == 1) << c.name << " #" << j;
            EXPECT_EQ(ShowAnimation(decoration)->IsPlaying(FactoryComponent::kShowAnimationName), playing)
                << c.name << " #" << j;
            EXPECT_EQ(Effect(decoration)->isPlaying(), playing) << c.name << " #" << j;
        }
        engine::Node::Destroy(scenery->node());
    }
}

TEST_F(FactoryComponentSceneryTest, ASpeedLevelUpShowsTheNextDecorationWithItsAnimationOnce) {
    FactoryComponent* scenery = MakeFactory(3, false);
    FactoryInfo& model = factory(1, 1);
    Bind(scenery, model);
    ASSERT_TRUE(model.UnlockFactory(false));
    ASSERT_EQ(scenery->decorateAddList, (std::vector<int>{8, 16, 25}));
    engine::Node* first = scenery->DecorateList->GetChild(0);
    engine::Node* second = scenery->DecorateList->GetChild(1);

    // Exactly the first threshold, so 8 itself must count as reached, while the second decoration
    // waits for 16.
    model.ProduceSpeedLevelInfo->SetLevel(8);
    scenery->ShowSpeedLevelInfo();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(ShowAnimation(first)->IsPlaying(FactoryComponent::kShowAnimationName));
    EXPECT_TRUE(Effect(first)->isPlaying());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_FALSE(ShowAnimation(second)->isPlaying());

    // Shown already: a later refresh does not replay it.
    ShowAnimation(first)->Stop();
    Effect(first)->Stop();
    // Level 9 passes no threshold, and both players were stopped by hand, so anything playing
    // after this refresh would be a replay.
    model.ProduceSpeedLevelInfo->SetLevel(9);
    scenery->ShowSpeedLevelInfo();
    EXPECT_FALSE(ShowAnimation(first)->isPlaying());
    EXPECT_FALSE(Effect(first)->isPlaying());
}

TEST_F(FactoryComponentSceneryTest, TheGoldTipShowsWhileTheCameraMovesAndALevelUpIsAffordable) {
    struct Case {
        const char* name;
        int speedLevel;
        int valueLevel;
        double goldShare;  // of the cheaper of the two level-up costs
        WatchType watch;
        bool shown;
    };
    const Case cases[] = {
        {"affordable", 1, 1, 1.0, WatchType::Move, true},
        {"a little short", 1, 1, 0.99, WatchType::Move, false},
        {"focused on a building", 1, 1, 10.0, WatchType::Focus, false},
        {"both lines at their maximum", 25, 25, 1e30, WatchType::Move, false},
        {"speed at its maximum, value affordable", 25, 1, 1.0, WatchType::Move, true},
    };
    for (const Case& c : cases) {
        InstallCamera(c.watch);
        FactoryComponent* scenery = MakeFactory(0, true);
        FactoryInfo& model = factory(1, 1);
        Bind(scenery, model);
        if (!model.IsUnlock()) {
            ASSERT_TRUE(model.UnlockFactory(false));
        }
        // Both levels are set in each case because the model keeps those of the case before.
        model.ProduceSpeedLevelInfo->SetLevel(c.speedLevel);
        model.ProduceValueLevelInfo->SetLevel(c.valueLevel);
        // 1e300 marks that no line can be levelled up any more, since lines at their maximum are
        // skipped. In that case goldShare is the amount itself: the purse holds 1e30 and the tip
        // must still stay hidden. Otherwise it is a factor: 0.99 leaves the purse one percent
        // short of the cheaper cost, 1.0 meets it exactly.
        double cheaper = 1e300;
        for (const LevelInfo* line : {model.ProduceSpeedLevelInfo.get(), model.ProduceValueLevelInfo.get()})
            if (!line->IsMaxLevel()) cheaper = std::min(cheaper, line->GetLevelUpCost());
        const double gold = cheaper < 1e300 ? cheaper * c.goldShare : c.goldShare;
        SetGold(gold);
        scenery->OnUpdate();
        EXPECT_EQ(scenery->GoldTip->activeSelf(), c.shown) << c.name;
        engine::Node::Destroy(scenery->node());
    }
}

TEST_F(FactoryComponentSceneryTest, TheAddMarkerPulsesInTheTouchMaterialExactlyWhileTheUnlockIsAffordable) {
    FactoryComponent* scenery = MakeFactory(0, true);
    FactoryInfo& model = factory(1, 2);
    scenery->FactoryID = 2;
    Bind(scenery, model);
    ASSERT_TRUE(factory(1, 1).UnlockFactory(false));  // so the second may show its unlock
    // The first factory was opened after this scenery had been bound, so its data is initialised
    // again to take that into account.
    scenery->InitData();
    ASSERT_FALSE(model.IsUnlock());
    const double cost = model.GetUnlockCost();
    // With a cost of zero, the step with an empty purse would be affordable and its expected
    // material would be wrong.
    ASSERT_GT(cost, 0);

    struct Step {
        double gold;
        const char* material;
        bool pulsing;
    };
    // The steps run on one scenery, so their order matters: short, exactly enough, more than
    // enough, short again. That covers the switch in both directions and shows that gold equal to
    // the cost suffices.
    const Step steps[] = {
        {0, kCantTouchMaterial, false},
        {cost, kTouchMaterial, true},
        {cost * 2, kTouchMaterial, true},
        {cost * 0.5, kCantTouchMaterial, false},
    };
    for (const Step& step : steps) {
        SetGold(step.gold);
        scenery->OnUpdate();
        EXPECT_EQ(scenery->Lock->activeSelf(), model.CanShowUnlock()) << step.gold;
        // MakeFactory leaves addMeshRenderer unset; the component finds it on the node of its add
        // animation.
        EXPECT_EQ(scenery->addMeshRenderer, scenery->add->node()->GetComponent<engine::MeshRenderer>());
        EXPECT_EQ(MaterialName(scenery->addMeshRenderer), step.material) << step.gold;
        EXPECT_EQ(scenery->add->isPlaying(), step.pulsing) << step.gold;
    }
}

TEST_F(FactoryComponentSceneryTest, OutputItemsNeverExceedTheStackAndAFullStackStaysFull) {
    struct Case {
        int items;
        int adds;
    };
    const Case cases[] = {{0, 3}, {1, 1}, {1, 4}, {5, 3}, {5, 5}, {5, 9}};
    for (const Case& c : cases) {
        FactoryComponent* scenery = MakeFactory(0, true, c.items);
        Bind(scenery, factory(1, 1));
        for (int k = 0; k < c.adds; ++k) scenery->AddOutMaterial();
        std::vector<bool> shown;
        for (std::size_t j = 0; j < scenery->OutPut->childCount(); ++j)
            shown.push_back(scenery->OutPut->GetChild(j)->activeSelf());
        // The first min(items, adds) entries are expected to be visible: 5 items and 3 adds give
        // three shown and two hidden, 5 items and 9 adds give five shown, and no items gives an
        // empty list.
        std::vector<bool> expected(static_cast<std::size_t>(c.items), false);
        for (int j = 0; j < std::min(c.items, c.adds); ++j) expected[static_cast<std::size_t>(j)] = true;
        EXPECT_EQ(shown, expected) << c.items << " items, " << c.adds << " adds";
        engine::Node::Destroy(scenery->node());
    }
}

TEST_F(FactoryComponentSceneryTest, AsAGuideTargetItPointsAtItselfWhileTheSpeedLevelUpIsAffordable) {
    engine::Node* eye = engine::Node::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->SetLocalPosition({0, 20, -5});
    eye->SetLocalEulerAngles({70, 0, 0});
    eye->AddComponent<engine::Camera>()->SetPixelSize(750, 1334);
    FactoryComponent* scenery = MakeFactory(0, true);
    scenery->node()->SetLocalPosition({3, 0, 4});
    FactoryInfo& model = factory(1, 1);
    Bind(scenery, model);
    ASSERT_TRUE(model.UnlockFactory(false));
    const double cost = model.ProduceSpeedLevelInfo->GetLevelUpCost();

    SetGold(cost * 0.5);
    EXPECT_FALSE(scenery->CanShowGuide(GuideType::TouchLevelUpFactory));
    // The same half-filled purse does not hold back the unlock step, so the gold check belongs to
    // the level-up step.
    EXPECT_TRUE(scenery->CanShowGuide(GuideType::UnlockFactory));
    SetGold(cost);
    EXPECT_TRUE(scenery->CanShowGuide(GuideType::TouchLevelUpFactory));

    engine::Vector3 start{9, 9, 9};
    scenery->GetStartPos(GuideType::TouchLevelUpFactory, start);
    // The root has no parent, so its local position {3, 0, 4} is also its world position, which
    // the camera projects to the screen.
    const engine::Vector3 expected = engine::Camera::main()->WorldToScreenPoint({3, 0, 4});
    EXPECT_NEAR((start - expected).Magnitude(), 0.0f, 1e-3f);
    // start still holds the screen point from the call before, so a zero vector here shows that
    // the out parameter is overwritten for this step and not left alone.
    scenery->GetStartPos(GuideType::OpenSpin, start);
    EXPECT_EQ(start, engine::Vector3{});
}

TEST_F(FactoryComponentSceneryTest, AnyButtonOfTheFactoryOpensItsInfoWindowAndFocusesTheCamera) {
    InstallCamera(WatchType::Move);
    RecordingWindows windows;
    LoadComponent::SetWindowInterface(&windows);
    FactoryComponent* scenery = MakeFactory(0, true);
    Bind(scenery, factory(1, 1));
    // Both names lead to the same window, so the button's name plays no part in the choice.
    for (const char* button : {"btnInfo", "btnAnything"}) scenery->OnClick(button);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{"UIResearch 1", "UIResearch 1"}));
    EXPECT_EQ(LoadComponent::Current()->cameraMoveComponent->watchType, WatchType::Focus);
}

}  // namespace
}  // namespace game
