#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "app/support/FarmScenarioTest.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/camera_input/CameraFarmMoveComponent.h"
#include "game/core/EventHandler.h"
#include "game/core/EventManager.h"
#include "game/economy/CEOMgr.h"
#include "game/economy/FarmAnimalInfo.h"
#include "game/economy/FarmDecorationInfo.h"
#include "game/economy/IWorldView.h"
#include "game/economy/windows/UIFarmUpgrade.h"
#include "game/economy/windows/UIFarmerUpgrade.h"
#include "game/economy/windows/WindowText.h"
#include "game/farm/FarmAICtrl.h"
#include "game/farm/FarmAnimalView.h"
#include "game/farm/FarmBuildingView.h"
#include "game/farm/FarmCharAIProxy.h"
#include "game/farm/FarmDecorationLockUI.h"
#include "game/ui/main/UIMain.h"

namespace app {
namespace {

using game::FarmAnimalType;
using game::FarmDecorationType;

class FarmSceneScenarioTest : public test::FarmScenarioTest {
protected:
    game::FarmDecorationInfo* Road() { return FarmModel()->GetDecorationInfo(FarmDecorationType::Road); }
    game::FarmAnimalInfo* Animal(FarmAnimalType type) { return FarmModel()->GetAnimalInfo(type); }
    game::FarmAnimalView* Pen(FarmAnimalType type) { return Farm()->GetAnimalView(Animal(type)); }
    /// Raises the road through the model (free), as earlier visits would have.
    void RoadTo(int level) {
        while (Road()->Lv() < level) Road()->LvUp(true);
    }
    /// The badges of the decorations that are showing.
    std::vector<game::FarmDecorationLockUI*> ShownBadges() {
        std::vector<game::FarmDecorationLockUI*> shown;
        for (auto* badge : game->engine().FindObjectsOfType<game::FarmDecorationLockUI>(true))
            if (badge->node()->activeInHierarchy() && badge->decorationView) shown.push_back(badge);
        return shown;
    }
    /// Hires worker `index` (0..2) with the farm bar's worker window, as a player does.
    void HireWorker(int index) {
        ASSERT_TRUE(Line("press btnFarmer")) << out.str();
        game->Advance(0.3);
        auto* window = ui().GetShowForm<game::UIFarmerUpgrade>();
        ASSERT_NE(window, nullptr);
        std::vector<engine::Node*> rows;
        for (auto* button : window->node()->GetComponentsInChildren<engine::Button>())
            if (button->node()->name() == "btnUpgrade") rows.push_back(button->node());
        ASSERT_GT(rows.size(), static_cast<std::size_t>(index));
        ASSERT_TRUE(PressIn(rows[static_cast<std::size_t>(index)]->parent(), "btnUpgrade"));
        game->Advance(0.5);
    }
    /// The cash of one box of the animal, from the model's saved income figure.
    double BoxCash(FarmAnimalType type) {
        const game::FarmAnimalInfo* animal = Animal(type);
        return animal->Income() * (static_cast<double>(animal->collectMinute) * 60.0) * animal->incomeMul;
    }
    std::vector<game::FarmCharAIProxy*> Characters() { return Farm()->aiCtrl->charAIList; }
    /// Taps the pile's collect button and answers what each change of the purse's gold
    /// added meanwhile (the factories keep producing beside the farm).
    std::vector<double> CollectByTap() {
        std::vector<double> added;
        auto handler = game::MakeHandler(
            this, [&added](const std::string&, double before, double after) { added.push_back(after - before); });
        game::EventManager::Instance().RegisterEvent(game::EventEnum::GoldChange, handler);
        TapFarm(Farm()->btnCollect);
        game::EventManager::Instance().UnRegisterEvent(game::EventEnum::GoldChange, handler);
        return added;
    }
    /// Whether one of the purse's changes is `amount`, to the purse's own rounding.
    static bool Contains(const std::vector<double>& added, double amount, double purse) {
        return std::any_of(added.begin(), added.end(),
                           [&](double a) { return std::abs(a - amount) <= 1e-12 * std::max(1.0, purse); });
    }
};

TEST_F(FarmSceneScenarioTest, TheFarmButtonShowsTheFarmThroughItsOwnCameraThatPansWithinTheFarmAndBack) {
    PlayWithTheFarmButton();
    ASSERT_NE(Farm(), nullptr);
    EXPECT_TRUE(engine::Approximately(Farm()->node()->position(), {0, 100, 0}));
    EXPECT_FALSE(FarmCamera()->node()->activeInHierarchy());
    engine::Camera* mainCamera = engine::Camera::main();
    ASSERT_NE(mainCamera, nullptr);

    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ui().GetShowForm<game::UIMain>(), nullptr);
    EXPECT_TRUE(FarmCamera()->node()->activeInHierarchy());
    EXPECT_FALSE(mainCamera->node()->activeInHierarchy());
    EXPECT_TRUE(Farm()->farmSceneTr->activeInHierarchy());

    // The camera starts over the sale point, kept inside the farm's area.
    game::CameraFarmMoveComponent* move = Farm()->CameraMove();
    ASSERT_NE(move, nullptr);
    const float maxX = (Farm()->Width - move->cameraWatchWidth) / 2;
    const float maxZ = (Farm()->Height - move->cameraWatchHeight) / 2;
    ASSERT_GT(maxX, 0);
    ASSERT_GT(maxZ, 0);
    EXPECT_FLOAT_EQ(move->currentPos.z, -maxZ);  // the sale point lies below the lowest view
    // Drags far beyond the area stop at its edges, and the camera follows the look point.
    // Dragging left and down moves the view right and further in depth.
    ASSERT_TRUE(Line("drag 650 350 50 1050")) << out.str();
    game->Advance(1.0);
    EXPECT_FLOAT_EQ(move->currentPos.x, maxX);
    EXPECT_FLOAT_EQ(move->currentPos.z, maxZ);
    ASSERT_TRUE(Line("drag 60 1050 650 350")) << out.str();
    game->Advance(1.0);
    EXPECT_FLOAT_EQ(move->currentPos.x, -maxX);
    EXPECT_FLOAT_EQ(move->currentPos.z, -maxZ);
    const engine::Vector3 look = move->moveNode.Get()->position();
    EXPECT_NEAR(look.z, Farm()->node()->position().z - maxZ, 0.05f);
    // A small drag pans by 30 units per screen width.
    ASSERT_TRUE(Line("drag 400 700 325 700")) << out.str();
    game->Advance(1.0);
    EXPECT_NEAR(move->currentPos.x, -maxX + 30.0f * 75.0f / 750.0f, 0.01f);

    ASSERT_TRUE(Line("press btnfactory")) << out.str();
    game->Advance(4.0);
    EXPECT_NE(ui().GetShowForm<game::UIMain>(), nullptr);
    EXPECT_FALSE(Farm()->farmSceneTr->activeSelf());
    EXPECT_FALSE(FarmCamera()->node()->activeInHierarchy());
    EXPECT_TRUE(mainCamera->node()->activeInHierarchy());
}

TEST_F(FarmSceneScenarioTest, TheFactoryWorldsPanelsAreNeitherSeenNorTappedFromTheFarm) {
    PlayWithTheFarmButton();
    SetGold(1e9);
    // A factory's world-space unlock panel, seen through the world camera.
    engine::Node* button = nullptr;
    for (auto* b : game->engine().FindObjectsOfType<engine::Button>())
        if (b->node()->IsChildOf(World(1)->component->SceneNode())) {
            const engine::Canvas* canvas = engine::Canvas::NearestCanvasOf(b->node());
            if (canvas && canvas->rootCanvas()->renderMode == engine::RenderMode::WorldSpace) button = b->node();
        }
    ASSERT_NE(button, nullptr);
    engine::Camera* worldCamera = engine::Canvas::NearestCanvasOf(button)->eventCamera();
    ASSERT_NE(worldCamera, nullptr);
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(engine::Canvas::NearestCanvasOf(button)->seenByItsCamera());
    const std::size_t windows = ui().ShowUIList().size();
    const double gold = purse().Gold();
    const int unlocked = World(1)->UnlockCount();
    const engine::Vector3 s = worldCamera->WorldToScreenPoint(button->position());
    engine::InputQueue& queue = game->engine().input().queue();
    queue.PushTouchDown(0, {s.x, s.y});
    game->Step(options.step);
    queue.PushTouchUp(0, {s.x, s.y});
    game->Advance(0.5);
    EXPECT_EQ(ui().ShowUIList().size(), windows);
    EXPECT_GE(purse().Gold(), gold);  // nothing was bought
    EXPECT_EQ(World(1)->UnlockCount(), unlocked);
    // Back in the factory view the panel shows again.
    ASSERT_TRUE(Line("press btnfactory")) << out.str();
    game->Advance(4.0);
    EXPECT_TRUE(engine::Canvas::NearestCanvasOf(button)->seenByItsCamera());
}

TEST_F(FarmSceneScenarioTest, TheRoadABuildingAndAnAnimalLineAreBoughtThroughTheirBadges) {
    PlayWithTheFarmButton(500);
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());

    // Before the road, no building and no pen is offered.
    for (game::FarmBuildingView* b : Farm()->buildingList) EXPECT_FALSE(b->unlockUI_farmBuild->activeSelf());
    for (game::FarmAnimalView* p : Farm()->animalViewList) {
        EXPECT_FALSE(p->btnUpgrade->activeSelf()) << p->node()->name();
        EXPECT_FALSE(p->btnAD->activeSelf()) << p->node()->name();
    }
    // Only the first road piece is on sale, for free, with a padlock.
    std::vector<game::FarmDecorationLockUI*> badges = ShownBadges();
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->decorationView->type, FarmDecorationType::Road);
    EXPECT_EQ(badges[0]->decorationView->showLv, 1);
    EXPECT_TRUE(badges[0]->lockModel->activeSelf());
    EXPECT_EQ(badges[0]->txtCost->text(), game::WindowText("Free"));
    engine::Node* piece1 = badges[0]->decorationView->tr;
    EXPECT_FALSE(piece1->activeSelf());
    TapFarm(badges[0]->btnUpgrade);
    EXPECT_EQ(Road()->Lv(), 1);
    EXPECT_TRUE(piece1->activeSelf());
    // Its tiles land one after another; the badge moves on to the next piece.
    badges = ShownBadges();
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->decorationView->showLv, 2);
    EXPECT_EQ(badges[0]->txtCost->text(), "2");
    game->Advance(1.0);
    for (std::size_t i = 0; i < piece1->childCount(); ++i)
        EXPECT_FLOAT_EQ(piece1->GetChild(i)->localPosition().y, 0) << i;
    TapFarm(badges[0]->btnUpgrade);
    EXPECT_EQ(Road()->Lv(), 2);
    EXPECT_EQ(purse().Diamond(), 498);

    // From road level 3 the first building and the farming pen are offered.
    RoadTo(3);
    game->Step(options.step);
    game::FarmBuildingView* building = Farm()->buildingList[0];
    ASSERT_TRUE(building->unlockUI_farmBuild->activeInHierarchy());
    EXPECT_FALSE(Farm()->buildingList[1]->unlockUI_farmBuild->activeSelf());  // from road level 6
    EXPECT_FALSE(Pen(FarmAnimalType::Fishing)->btnUpgrade->activeSelf());     // from road level 5
    EXPECT_FALSE(building->go->activeSelf());
    const int hireCost = game::CEOMgr::Instance().GetHireCost(building->ceoInfo->refCEO->BuildingID);
    EXPECT_EQ(building->txtCost->text(), hireCost > 0 ? std::to_string(hireCost) : game::WindowText("Free"));
    const engine::Vector3 standing = building->go->position();
    TapFarm(building->btnUpgrade);
    ASSERT_NE(ui().GetShowForm<game::UIFarmUpgrade>(), nullptr);
    EXPECT_TRUE(building->inUnlock);
    const int before = purse().Diamond();
    ASSERT_TRUE(Line("press btnHire")) << out.str();
    EXPECT_EQ(purse().Diamond(), before - hireCost);
    EXPECT_EQ(building->ceoInfo->Lv(), 1);
    // The hire window gives way to the building, which drops in from 10 units up.
    game->Step(options.step);
    EXPECT_TRUE(building->go->activeSelf());
    EXPECT_GT(building->go->position().y, standing.y + 1);
    game->Advance(0.6);
    EXPECT_EQ(ui().GetShowForm<game::UIFarmUpgrade>(), nullptr);
    EXPECT_TRUE(engine::Approximately(building->go->position(), standing));
    EXPECT_FALSE(building->inUnlock);
    EXPECT_TRUE(building->imgUpgrade->activeSelf());
    EXPECT_FALSE(building->imgBuild->activeSelf());

    // The farming pen: its badge opens the hire window; hiring shows its first animal.
    game::FarmAnimalView* pen = Pen(FarmAnimalType::Farming);
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(ActiveChildren(pen->animalParent), 0);
    ASSERT_TRUE(pen->btnUpgrade->activeInHierarchy());
    TapFarm(pen->btnUpgrade);
    ASSERT_NE(ui().GetShowForm<game::UIFarmUpgrade>(), nullptr);
    const int animalCost = static_cast<int>(Animal(FarmAnimalType::Farming)->GetCost());
    const int diamonds = purse().Diamond();
    ASSERT_TRUE(Line("press btnHire")) << out.str();
    game->Advance(0.5);
    EXPECT_EQ(Animal(FarmAnimalType::Farming)->Lv(), 1);
    EXPECT_EQ(purse().Diamond(), diamonds - animalCost);
    EXPECT_EQ(ActiveChildren(pen->animalParent), 1);
    EXPECT_TRUE(pen->imgUpgrade->activeSelf());
    EXPECT_TRUE(pen->CanUse());
}

TEST_F(FarmSceneScenarioTest, AHireWindowClosedWithoutHiringLeavesTheBuildingsBadgeAsItWasUntilTheHire) {
    PlayWithTheFarmButton();
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    RoadTo(3);
    game->Step(options.step);
    game::FarmBuildingView* building = Farm()->buildingList[0];
    TapFarm(building->btnUpgrade);
    ASSERT_NE(ui().GetShowForm<game::UIFarmUpgrade>(), nullptr);
    ASSERT_TRUE(Line("press btnClose")) << out.str();
    game->Advance(0.5);
    EXPECT_EQ(ui().GetShowForm<game::UIFarmUpgrade>(), nullptr);
    EXPECT_EQ(building->ceoInfo->Lv(), 0);
    EXPECT_TRUE(building->inUnlock);
    // While the hire is pending refreshes leave the badge as it is: hidden by hand, a
    // farm refresh does not show it again.
    building->unlockUI_farmBuild->SetActive(false);
    Farm()->Refresh();
    EXPECT_FALSE(building->unlockUI_farmBuild->activeSelf());
    // The hire, when it comes through the badge, drops the building in as usual.
    building->unlockUI_farmBuild->SetActive(true);
    TapFarm(building->btnUpgrade);
    ASSERT_TRUE(Line("press btnHire")) << out.str();
    game->Advance(0.6);
    EXPECT_EQ(building->ceoInfo->Lv(), 1);
    EXPECT_FALSE(building->inUnlock);
    EXPECT_TRUE(building->go->activeSelf());
    EXPECT_EQ(ui().GetShowForm<game::UIFarmUpgrade>(), nullptr);
}

TEST_F(FarmSceneScenarioTest, APlayerWithoutDiamondsIsOfferedAVideoThatBuysTheRoadPieceOrThePenForFree) {
    PlayWithTheFarmButton(0);
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    Road()->LvUp(true);  // the free first piece
    game->Step(options.step);
    // The second piece costs 2: the badge offers a video instead of the diamonds.
    std::vector<game::FarmDecorationLockUI*> badges = ShownBadges();
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_TRUE(badges[0]->btnAD->activeSelf());
    EXPECT_FALSE(badges[0]->btnUpgrade->activeSelf());
    TapFarm(badges[0]->btnAD);
    EXPECT_EQ(Road()->Lv(), 2);
    EXPECT_EQ(purse().Diamond(), 0);

    RoadTo(3);
    game->Step(options.step);
    game::FarmAnimalView* pen = Pen(FarmAnimalType::Farming);
    ASSERT_GT(Animal(FarmAnimalType::Farming)->GetCost(), game::FarmAnimalView::kAdOfferMinCost);
    EXPECT_TRUE(pen->btnAD->activeSelf());
    EXPECT_FALSE(pen->btnUpgrade->activeSelf());
    TapFarm(pen->btnAD);
    EXPECT_EQ(Animal(FarmAnimalType::Farming)->Lv(), 1);
    EXPECT_EQ(purse().Diamond(), 0);
    // Once hired the pen offers its upgrade window, never a video.
    EXPECT_FALSE(pen->btnAD->activeSelf());
    EXPECT_TRUE(pen->btnUpgrade->activeSelf());
}

TEST_F(FarmSceneScenarioTest, ThePileGrowsFromDeliveriesAndPaysExactlyTheBoxesTheModelComputesAcrossARestart) {
    PlayWithTheFarmButton();
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    RoadTo(3);
    Animal(FarmAnimalType::Farming)->Upgrade(false);
    game->Step(options.step);
    HireWorker(0);
    ASSERT_FALSE(HasFatalFailure());
    game::FarmCharAIProxy* worker = Characters()[0];
    ASSERT_TRUE(worker->node()->activeSelf());
    EXPECT_EQ(ui().GetShowForm<game::UIFarmerUpgrade>(), nullptr);  // the hire closes the window

    const double box = BoxCash(FarmAnimalType::Farming);
    ASSERT_GT(box, 0);
    const double savedBefore = FarmModel()->rewardCash.data();
    int sales = 0;
    bool carrying = false;
    int saleFrames = 0;
    for (int frame = 0; frame < 8 * 60 * 30; ++frame) {  // eight minutes at 30 frames a second
        game->Step(1.0 / 30.0);
        if (worker->aiState == game::AIState::InSale) ++saleFrames;
        if (carrying && !worker->isCarryBox) {
            ++sales;
            EXPECT_NEAR(saleFrames, 3 * 30, 2) << "a worker stands 3 s at the sale point";
            saleFrames = 0;
        }
        carrying = worker->isCarryBox;
    }
    // A level-1 worker fills a box in 60 s of work, then walks it to the sale point.
    EXPECT_GE(sales, 4);
    EXPECT_LE(sales, 8);
    EXPECT_DOUBLE_EQ(Farm()->rewardCash, sales * box);
    EXPECT_TRUE(Farm()->btnCollect->activeSelf());
    // Every box delivered was first added to the farm's saved reward.
    EXPECT_GE(FarmModel()->rewardCash.data() - savedBefore, sales * box);

    const int diamonds = purse().Diamond();
    const double pileDiamonds = Farm()->rewardDiamond;
    const double saved = FarmModel()->rewardCash.data();
    const double pile = Farm()->rewardCash;
    const std::vector<double> added = CollectByTap();
    EXPECT_TRUE(Contains(added, sales * box, purse().Gold())) << "the collect did not add " << sales * box;
    EXPECT_EQ(purse().Diamond(), diamonds + static_cast<int>(pileDiamonds));
    EXPECT_NEAR(FarmModel()->rewardCash.data(), saved - pile, 1e-9 * saved);
    EXPECT_EQ(Farm()->rewardCash, 0);
    EXPECT_FALSE(Farm()->btnCollect->activeSelf());
    EXPECT_EQ(ActiveChildren(Farm()->CashParent), 0);

    // After a restart the pile starts empty and fills again with whole boxes.
    ASSERT_TRUE(Line("restart")) << out.str();
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Farm()->rewardCash, 0);
    worker = Characters()[0];
    EXPECT_TRUE(worker->node()->activeSelf());
    sales = 0;
    carrying = false;
    for (int frame = 0; frame < 4 * 60 * 30; ++frame) {
        game->Step(1.0 / 30.0);
        if (carrying && !worker->isCarryBox) ++sales;
        carrying = worker->isCarryBox;
    }
    EXPECT_GE(sales, 2);
    EXPECT_DOUBLE_EQ(Farm()->rewardCash, sales * BoxCash(FarmAnimalType::Farming));
    const std::vector<double> addedAfterRestart = CollectByTap();
    EXPECT_TRUE(Contains(addedAfterRestart, sales * BoxCash(FarmAnimalType::Farming), purse().Gold()));
}

TEST_F(FarmSceneScenarioTest, APenAtLevelZeroShowsNoAnimalsWhateverItsCount) {
    PlayWithTheFarmButton();
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    game::FarmAnimalInfo* animal = Animal(FarmAnimalType::Farming);
    game::FarmAnimalUpgradeInfo* count = animal->GetUpgradeInfo(game::FarmAnimalUpgradeType::Count);
    for (int i = 0; i < 4; ++i) count->Upgrade(true);
    Farm()->Refresh();
    ASSERT_EQ(animal->Lv(), 0);
    ASSERT_EQ(count->Lv(), 4);
    game::FarmAnimalView* pen = Pen(FarmAnimalType::Farming);
    EXPECT_EQ(ActiveChildren(pen->animalParent), 0);
    EXPECT_FALSE(pen->CanUse());
    // Readiness marks nothing while no animal shows.
    game->Advance(12.0);
    EXPECT_EQ(pen->GetCanUseAnimal(), nullptr);

    RoadTo(3);
    animal->Upgrade(false);
    game->Step(options.step);
    EXPECT_EQ(ActiveChildren(pen->animalParent), count->Lv());
    // One shown animal becomes ready at the next tick of the 5 s timer.
    game->Advance(pen->maxReadyCollectTime - pen->curReadyCollectTime + 0.05);
    int ready = 0;
    for (const auto& model : pen->animalList) ready += model->isReadyCollect ? 1 : 0;
    EXPECT_EQ(ready, 1);
}

TEST_F(FarmSceneScenarioTest, CharactersNeverHoldTheSameWanderPoint) {
    PlayWithTheFarmButton();
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    // Hired workers with no pen open only wander.
    for (int i = 0; i < 3; ++i) {
        HireWorker(i);
        ASSERT_FALSE(HasFatalFailure());
    }
    game::FarmAICtrl* ctrl = Farm()->aiCtrl;
    ASSERT_EQ(Characters().size(), 3u);
    ASSERT_GE(ctrl->pointList.size(), 3u);
    int moves = 0;
    std::vector<engine::Vector3> lastTargets(3);
    for (int frame = 0; frame < 3 * 60 * 30; ++frame) {
        game->Step(1.0 / 30.0);
        std::set<std::pair<float, float>> reserved;
        for (const engine::Vector3& p : ctrl->inUsePointList)
            ASSERT_TRUE(reserved.insert({p.x, p.z}).second) << "a point reserved twice at frame " << frame;
        std::set<std::pair<float, float>> heldTargets;
        for (std::size_t i = 0; i < 3; ++i) {
            game::FarmCharAIProxy* c = Characters()[i];
            if (c->target != lastTargets[i]) ++moves;
            lastTargets[i] = c->target;
            if (c->aiState != game::AIState::Walk && c->aiState != game::AIState::Idle) continue;
            if (!ctrl->IsReserved(c->target)) continue;
            ASSERT_TRUE(heldTargets.insert({c->target.x, c->target.z}).second)
                << "two characters head for one point at frame " << frame;
        }
    }
    EXPECT_GT(moves, 6);  // they really walk from point to point
}

TEST_F(FarmSceneScenarioTest, AWorkerWithoutAReadyAnimalWaitsByItsPenWithThePenReserved) {
    PlayWithTheFarmButton();
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    RoadTo(3);
    Animal(FarmAnimalType::Farming)->Upgrade(false);  // one animal
    game->Step(options.step);
    HireWorker(0);
    ASSERT_FALSE(HasFatalFailure());
    game::FarmCharAIProxy* worker = Characters()[0];
    game::FarmAnimalView* pen = Pen(FarmAnimalType::Farming);
    engine::Node* animal = pen->animalList[0]->tr;
    int waitingFrames = 0;
    int workedFrames = 0;
    int waitingWhileReady = 0;
    std::vector<int> works;  // frames of each stretch of work at the animal
    for (int frame = 0; frame < 50 * 30; ++frame) {
        game->Step(1.0 / 30.0);
        if (worker->aiState == game::AIState::InCollect) {
            if (workedFrames == 0 || works.empty() || works.back() < 0) works.push_back(0);
            ++works.back();
            ++workedFrames;
        } else if (!works.empty() && works.back() > 0) {
            works.push_back(-1);  // the stretch ended
        }
        // Waiting counts once the worker has worked its animal: it then stays beside it.
        if (workedFrames == 0 || worker->aiState != game::AIState::Idle || !worker->animalView) {
            waitingWhileReady = 0;
            continue;
        }
        ++waitingFrames;
        EXPECT_FALSE(pen->CanUse()) << frame;
        EXPECT_LT(engine::Vector3::Distance(worker->node()->position(), animal->position()), 1.5f) << frame;
        // Once the animal is ready again the worker goes for it after its idle pause.
        waitingWhileReady = pen->animalList[0]->isReadyCollect ? waitingWhileReady + 1 : 0;
        EXPECT_LE(waitingWhileReady, 31) << frame;
    }
    EXPECT_GT(workedFrames, 30);
    EXPECT_GT(waitingFrames, 30);
    // Watering a crop takes 5.5 s.
    int stretches = 0;
    for (std::size_t i = 0; i + 1 < works.size(); ++i)
        if (works[i] > 0 && works[i + 1] < 0) {
            ++stretches;
            EXPECT_NEAR(works[i], 5.5 * 30, 2) << i;
        }
    EXPECT_GE(stretches, 2);
}

TEST_F(FarmSceneScenarioTest, ALevelTenWorkerWalksAtTheTopSpeedButAnimatesAtNormalSpeed) {
    PlayWithTheFarmButton();
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    HireWorker(0);
    ASSERT_FALSE(HasFatalFailure());
    game::FarmAIInfo* model = FarmModel()->GetAIInfo(0);
    game::FarmCharAIProxy* worker = Characters()[0];
    engine::Animator* animator = worker->node()->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    while (model->Lv() < 5) model->Upgrade();
    EXPECT_FLOAT_EQ(worker->agent->speed, 3.0f * (1 + 4 * model->perAddSpeed));
    EXPECT_FLOAT_EQ(animator->speed, 1 + 4 * model->perAddSpeed);
    while (model->Lv() < 10) model->Upgrade();
    const float top = 3.0f * (1 + 9 * model->perAddSpeed);
    EXPECT_FLOAT_EQ(worker->agent->speed, top);
    EXPECT_FLOAT_EQ(animator->speed, 1.0f);
    // Measured on the ground: while it walks a straight stretch it covers `top` per second.
    bool measured = false;
    for (int frame = 0; frame < 60 * 30 && !measured; ++frame) {
        game->Step(1.0 / 30.0);
        if (worker->aiState != game::AIState::Walk) continue;
        const engine::Vector3 from = worker->node()->position();
        const float left = engine::Vector3::Distance(from, worker->target);
        if (left < top * 0.5f) continue;
        for (int i = 0; i < 6; ++i) game->Step(1.0 / 60.0);
        const float walked = engine::Vector3::Distance(from, worker->node()->position());
        EXPECT_NEAR(walked, top * 0.1f, top * 0.02f);
        measured = true;
    }
    EXPECT_TRUE(measured);
}

TEST_F(FarmSceneScenarioTest, ThePileShowsOneDiamondModelPerWholeDiamondAndCashByShareOfTheIncome) {
    PlayWithTheFarmButton();
    EnterFarm();
    ASSERT_FALSE(HasFatalFailure());
    game::FarmCompnent* farm = Farm();
    // With no animal hired the total income is 0: an empty pile shows nothing, any cash shows all.
    ASSERT_EQ(FarmModel()->GetTotalIncome(), 0);
    farm->RefreshRewardModel(true);
    EXPECT_EQ(ActiveChildren(farm->CashParent), 0);
    farm->AddReward(1, 2.5);
    EXPECT_EQ(ActiveChildren(farm->CashParent), static_cast<int>(farm->cashModelList.size()));
    EXPECT_EQ(ActiveChildren(farm->DiamondParent), 2);
    const int diamonds = purse().Diamond();
    const double savedDiamonds = FarmModel()->rewardDiamond.data();
    farm->Collect();
    EXPECT_EQ(purse().Diamond(), diamonds + 2);
    EXPECT_DOUBLE_EQ(FarmModel()->rewardDiamond.data(), savedDiamonds - 2.5);
    EXPECT_EQ(ActiveChildren(farm->DiamondParent), 0);
    farm->AddReward(0, 2);  // exactly two: two models
    EXPECT_EQ(ActiveChildren(farm->DiamondParent), 2);
    farm->Collect();

    // With an income, model k shows while k is at most the pile over the total income
    // times the number of pens: one box of every animal shows one model per pen.
    RoadTo(3);
    Animal(FarmAnimalType::Farming)->Upgrade(false);
    const double total = FarmModel()->GetTotalIncome();
    ASSERT_GT(total, 0);
    const int pens = static_cast<int>(farm->animalViewList.size());
    ASSERT_EQ(pens, 3);
    farm->AddReward(total / 3, 0);
    EXPECT_EQ(ActiveChildren(farm->CashParent), 1);
    farm->AddReward(total * 2 / 3, 0);
    EXPECT_EQ(ActiveChildren(farm->CashParent), pens);
    farm->AddReward(total * 10, 0);
    EXPECT_EQ(ActiveChildren(farm->CashParent), static_cast<int>(farm->cashModelList.size()));
}

}  // namespace
}  // namespace app
