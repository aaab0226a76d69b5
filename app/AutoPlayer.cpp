/*
 * Plays the game as a person would, by pressing its buttons and tapping its scenery while the
 * simulated clock runs. Play repeats Turn until the time is up: a turn clears windows, follows the
 * guide, collects rewards, buys the cheapest purchases the purse covers and then waits for the
 * next one. Purchases go through the game's own windows, and each is judged by the state of the
 * game afterwards; one that fails is blocked for a while so others get their chance. After each
 * turn RecordMilestones compares the worlds with what it has seen and stores new openings and
 * resets. Time passes through Step, apart from the absences of the idle policy, which move the
 * clock directly.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/GameApp.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FarmAIInfo.h"
#include "game/economy/FarmInfo.h"
#include "game/economy/FarmMgr.h"
#include "game/economy/LoungeInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/ResearchWorldInfo.h"
#include "game/economy/ResearchWorldManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIOffline.h"
#include "game/economy/windows/UIResearch.h"
#include "game/economy/windows/UIResearch_child.h"
#include "game/economy/windows/UIReset.h"
#include "game/economy/windows/UIUnlock.h"
#include "game/economy/windows/UIUnlockWorld.h"
#include "game/economy/windows/UIUpgrade.h"
#include "game/economy/windows/UIUpgradeChild.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/gift/GiftMgr.h"
#include "game/goals/windows/UIAchievement.h"
#include "game/goals/windows/UIAchievementComponent.h"
#include "game/goals/windows/UIAchievement_Child.h"
#include "game/goals/windows/UITask.h"
#include "game/goals/windows/UITask_Child.h"
#include "game/scene/FactoryComponent.h"
#include "game/scene/FactoryWorkPosComponent.h"
#include "game/scene/LoadComponent.h"
#include "game/scene/LoungeComponent.h"
#include "game/scene/SceneUnlockPanel.h"
#include "game/scene/WorkerComponent.h"
#include "game/scene/WorldComponent.h"
#include "game/spin/UISpin.h"
#include "game/ui/UI.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/UIMain_GiftChild.h"

namespace app {

namespace {

using game::UnlockProgressType;
using Kind = EconomyTimeline::StepKind;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The open effect of a window is 0.2 s; a little more lets it take taps.
constexpr double kWindowOpenSeconds = 0.3;
// A drag that brings a building into view ends within this time.
constexpr double kLookSeconds = 1.0;
// How often the player looks at the reward badges, the spin and the gifts.
constexpr double kRewardLookSeconds = 120;
// A purchase the screen would not take (a row scrolled away, a building out of view) is
// left alone this long, so the others go on.
constexpr double kBlockedSeconds = 120;
// Idle play: a session this long, then an absence this long.
constexpr double kIdleSessionSeconds = 20 * 60;
constexpr double kIdleAbsenceSeconds = 2 * 3600;
// How long a player waits for something passing over a button, and how often.
constexpr double kCoveredWaitSeconds = 0.5;
// Together with the wait above, a press is held back for 4 seconds at most.
constexpr int kCoveredWaits = 8;
// Purchases in one turn at most, so the clock moves on between them.
constexpr int kPurchasesPerTurn = 20;
// The longest frame the player's waits for the purse take: well under the gift and flyer
// timers (a minute and more), and long frames make the walkers' arrivals coarser.
constexpr double kLongestStep = 1.0;
// Windows that stay on screen while playing; any other is dealt with or closed.
constexpr const char* kPlayingWindows[] = {"UIMain", "UIPlayer", "UIEffect",   "UIChangeScene",
                                           "UIFPS",  "UIGuide",  "UIMainFarm", "UIFlyGoldGif"};

game::IGoldInterface& Purse() { return game::PlayerManager::Instance().GoldInterface(); }
game::UI& Ui() { return *game::UI::Instance(); }

bool Active(const engine::Node* node) { return node && node->activeInHierarchy(); }

bool Usable(const engine::Button* button) { return button && button->interactable && Active(button->node()); }

// Research the report's player buys: it raises the value or shortens the cycle.
bool RaisesProduction(const game::ResearchWorldInfo& research) {
    // Research with any other price than gold is left out, as the purchase loop weighs costs
    // against the gold in the purse.
    return research.GetCostType() == game::PrizeType::Gold &&
           (research.ResearchType == game::UpgradeType::ProductPrize ||
            research.ResearchType == game::UpgradeType::AnimationSpeed);
}

// Gives null when the factory has no scenery component or one of another type, so callers check
// before use.
game::FactoryComponent* SceneryOf(game::FactoryInfo& factory) {
    return dynamic_cast<game::FactoryComponent*>(factory.component);
}

}  // namespace

std::optional<AutoPolicy> AutoPolicyFromName(const std::string& name) {
    if (name == "greedy") return AutoPolicy::Greedy;
    if (name == "idle") return AutoPolicy::Idle;
    if (name == "ads") return AutoPolicy::Ads;
    return std::nullopt;
}

const char* AutoPolicyName(AutoPolicy policy) {
    switch (policy) {
        case AutoPolicy::Greedy: return "greedy";
        case AutoPolicy::Idle: return "idle";
        case AutoPolicy::Ads: return "ads";
    }
    return "?";
}

// One thing that could be bought now. The world is set by each offer, and at most one of factory,
// lounge and research beside it.
struct AutoPlayer::Purchase {
    enum class What { FactoryUnlock, ValueLevel, SpeedLevel, Research, LoungeUnlock, WorldUnlock, WorldReset };
    What what = What::FactoryUnlock;
    // An unset cost is more than any finite purse holds, so a purchase left without a price is not
    // affordable.
    double cost = kInfinity;
    game::WorldInfo* world = nullptr;
    game::FactoryInfo* factory = nullptr;
    game::LoungeInfo* lounge = nullptr;
    game::ResearchWorldInfo* research = nullptr;

    // Identifies a purchase by the address of its item and its kind, so a blocked speed level does
    // not block the value level of the same factory. The address is just compared, never followed.
    // The world comes last because the other items carry one too.
    std::pair<const void*, int> Key() const {
        const void* item = research  ? static_cast<const void*>(research)
                           : lounge  ? static_cast<const void*>(lounge)
                           : factory ? static_cast<const void*>(factory)
                                     : static_cast<const void*>(world);
        return {item, static_cast<int>(what)};
    }
};

AutoPlayer::AutoPlayer(GameApp& game, AutoPolicy policy)
    : game_(game), policy_(policy), startMs_(game.engine().clock().UtcMilliseconds()) {
    SetIdlePace(kIdleSessionSeconds, kIdleAbsenceSeconds);
}

// Starts a new session from the present moment, whatever was left of the old one.
void AutoPlayer::SetIdlePace(double sessionSeconds, double absenceSeconds) {
    sessionSeconds_ = sessionSeconds;
    absenceSeconds_ = absenceSeconds;
    nextAbsence_ = Now() + sessionSeconds;
}

// Seconds on the engine's clock since this player was made, so time skipped by an absence counts
// as well.
double AutoPlayer::Now() const {
    return static_cast<double>(game_.engine().clock().UtcMilliseconds() - startMs_) / 1000.0;
}

void AutoPlayer::Play(double seconds, double sampleEvery, const std::function<void(double)>& progress) {
    // At least one second, since TakeSample moves the next sample on by this amount in a loop that
    // would not end with 0.
    sampleEvery_ = std::max(1.0, sampleEvery);
    // Takes in what is open at the start, so it carries the start time and not that of the first
    // turn.
    RecordMilestones();
    while (Now() < seconds && !game_.engine().quitRequested()) {
        if (Now() >= nextSample_) TakeSample();
        Turn();
        RecordMilestones();
        if (progress) progress(Now());
        // An absence is taken when it ends before the run does. With 20 minutes of play and 2
        // hours away, a 3 hour run (10800 s) leaves at about 1200 s and is back near 8400 s; the
        // next would start near 9600 s and no longer fits.
        if (policy_ == AutoPolicy::Idle && Now() >= nextAbsence_ && Now() + absenceSeconds_ < seconds) {
            GoAway(absenceSeconds_);
            nextAbsence_ = Now() + sessionSeconds_;
            RecordMilestones();
        }
    }
    // A last turn can run past the asked time, so this sample shows the real end.
    TakeSample();
}

// Waits in frames no longer than the game's own step, which suits window effects and walks; the
// long frames are left to the end of Turn.
void AutoPlayer::Wait(double seconds) { StepFor(seconds, game_.options().step); }

void AutoPlayer::StepFor(double seconds, double longest) {
    if (seconds <= 0) return;
    // Frames of one length, none longer than `longest`: no sliver of a frame at the end.
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / longest - 1e-9)));
    // The wait is split evenly: 5 s with a limit of 0.3 s gives 17 frames of about 0.294 s. The
    // tiny amount taken off before rounding up keeps a quotient just above a whole number from
    // adding a frame.
    const double dt = seconds / frames;
    engine::FrameTime& time = game_.engine().time();
    const float cut = time.maximumDeltaTime;
    // The engine simulates a longer frame only up to its cut: this one passes whole.
    time.maximumDeltaTime = std::max(cut, static_cast<float>(dt));
    for (int i = 0; i < frames && !game_.engine().quitRequested(); ++i) game_.Step(dt);
    // Restored after an early quit too, so the raised limit does not leak into other steps.
    time.maximumDeltaTime = cut;
}

// A bench's timer ends at most one cycle a frame and carries the rest over, so frames no
// longer than the shortest cycle running lose none. Other waits drop what their last frame
// overran, so they keep the game's step: a rest in a lounge (taken only once a lounge is
// open), a worker's walk to its bench, a farm worker's job. During a wait cycles only
// lengthen (a buff runs out); benches change on purchases, which come between waits.
double AutoPlayer::LosslessStep() const {
    const double base = game_.options().step;
    // Starts at the longest frame allowed, so slow cycles do not stretch the step beyond it.
    double shortest = kLongestStep;
    for (const auto& world : game::WorldManager::Instance().WorldInfoList) {
        for (const auto& lounge : world->LoungeInfoList)
            if (lounge->IsUnlock()) return base;
        // A world in its waiting time can open during the coming wait, so its factories are
        // counted as if they were running already.
        const bool worldWaits = world->UnlockInfo->UnlockProgress() == UnlockProgressType::WaitTimeLock;
        if (!world->IsUnlock() && !worldWaits) continue;
        for (const auto& factory : world->FactoryList) {
            if (!worldWaits && !factory->IsUnlock() &&
                factory->UnlockInfo->UnlockProgress() != UnlockProgressType::WaitTimeLock)
                continue;
            // A factory not open yet may still have speed level 0; it is measured at level 1,
            // where it would start working.
            const float cycle = factory->GetWorkerSpeed(std::max(1, factory->SpeedLevel()));
            shortest = std::min(shortest, static_cast<double>(cycle));
            if (game::FactoryComponent* scenery = SceneryOf(*factory))
                for (game::FactoryWorkPosComponent* bench : scenery->WorkbenchList)
                    if (const game::WorkerComponent* worker = bench->workerComponent.Get())
                        if (worker->CurrentAnimationState() == game::AnimationState::Run ||
                            worker->CurrentAnimationState() == game::AnimationState::Walk)
                            return base;
        }
    }
    for (const auto& [id, farm] : game::FarmMgr::Instance().farmDic)
        for (const auto& ai : farm->aiInfoList)
            if (ai->inWork) return base;
    // Never below the game's own step: with a step of 0.05 s, a shortest cycle of 0.4 s gives 0.4,
    // and one of 0.02 s gives 0.05.
    return std::max(base, shortest);
}

// Also called for milestones, between the regular samples. The next sample time is moved past the
// present in whole intervals, so with 60 s a sample at 130 s sets it to 180 and skipped points are
// not made up.
void AutoPlayer::TakeSample(const std::string& milestone) {
    Sample s;
    s.milestone = milestone;
    s.time = Now();
    s.gold = Purse().Gold();
    s.goldPerSecond = game::WorldManager::Instance().ProduceSpeedSec();
    s.diamonds = Purse().Diamond();
    samples_.push_back(s);
    while (nextSample_ <= s.time) nextSample_ += sampleEvery_;
}

// One round of play. The order counts: open windows would cover the buttons, so they go first;
// rewards come before purchases, so their gold can be spent in the same turn; the wait comes last,
// when nothing more is to be bought.
void AutoPlayer::Turn() {
    // Blocks whose time is up are dropped, so those purchases are tried again.
    std::erase_if(blocked_, [now = Now()](const auto& entry) { return entry.second <= now; });
    HandleShownWindows();
    FollowGuide();
    if (Now() >= nextRewardLook_) {
        CollectRewards();
        Spin();
        TakeGifts();
        nextRewardLook_ = Now() + kRewardLookSeconds;
    }
    // A flyer pays only for a video: the ads player catches it, and its reminder.
    if (policy_ == AutoPolicy::Ads) CatchFlyers();
    for (int i = 0; i < kPurchasesPerTurn; ++i) {
        const std::optional<Purchase> next = Cheapest();
        // Offers come cheapest first, so if this one is too dear the others are as well.
        if (!next || Purse().Gold() < next->cost) break;
        if (!Buy(*next)) {
            // The failed purchase is set aside and the round ends. Cheapest passes over it until
            // the time is up, so it cannot hold up the rest.
            blocked_.push_back({next->Key(), Now() + kBlockedSeconds});
            break;
        }
        ++purchasesSinceMilestone_;
        // The level and research windows stay open for the next purchase; anything that
        // came up over them (a celebration, a rating request) is dealt with.
        while (!Ui().ShowUIList().empty()) {
            // Looks at the top window again after each one handled, and stops at a purchase window
            // or when nothing is left to handle.
            game::BaseUI* top = Ui().ShowUIList().back()->baseUI;
            if (dynamic_cast<game::UIResearch*>(top) || dynamic_cast<game::UIUpgrade*>(top) || !HandleShownWindows())
                break;
        }
    }
    CloseAllWindows();
    // Until the purse covers the next purchase, but looking at the screen now and then.
    double wait = 5;
    if (const std::optional<Purchase> next = Cheapest()) {
        const double gps = game::WorldManager::Instance().ProduceSpeedSec();
        // The time the missing gold takes at the present rate: 600 missing at 50 a second gives 12
        // s, 5000 missing is cut from 100 s to 30 s. If the gold is there already or nothing is
        // produced, the wait is one second; with no offer at all it is five.
        if (gps > 0 && next->cost > Purse().Gold()) wait = std::clamp((next->cost - Purse().Gold()) / gps, 1.0, 30.0);
        else wait = 1;
    }
    // Nothing is bought before then: the frames may be as long as no work is lost.
    StepFor(wait, LosslessStep());
}

// Looks through the worlds for what can be bought and keeps the lowest cost, whether or not the
// purse covers it. Turn uses the same answer to buy and to work out how long to wait. It is empty
// when nothing is on offer or the rest is blocked.
std::optional<AutoPlayer::Purchase> AutoPlayer::Cheapest() const {
    std::optional<Purchase> best;
    const double now = Now();
    auto offer = [&](Purchase p) {
        // With equal costs the earlier offer stays, so the choice follows the order of the lists.
        if (best && p.cost >= best->cost) return;
        for (const auto& [key, until] : blocked_)
            if (key == p.Key() && now < until) return;
        best = p;
    };
    using What = Purchase::What;
    for (const auto& worldPtr : game::WorldManager::Instance().WorldInfoList) {
        game::WorldInfo* world = worldPtr.get();
        if (!world->IsUnlock()) {
            // A world already paid for and waiting is not offered again, and nothing inside a
            // closed world is offered.
            if (world->UnlockInfo->UnlockProgress() == UnlockProgressType::Lock)
                offer({What::WorldUnlock, world->UnlockInfo->GetUnlockCost(), world});
            continue;
        }
        for (const auto& factoryPtr : world->FactoryList) {
            game::FactoryInfo* factory = factoryPtr.get();
            if (!factory->IsUnlock()) {
                // CanShowUnlock is a callback that may be unset; without it the factory is not
                // offered.
                if (factory->CanShowUnlock && factory->CanShowUnlock() &&
                    factory->UnlockInfo->UnlockProgress() == UnlockProgressType::Lock)
                    offer({What::FactoryUnlock, factory->UnlockInfo->GetUnlockCost(), world, factory});
                continue;
            }
            if (!factory->ProduceValueLevelInfo->IsMaxLevel())
                offer({What::ValueLevel, factory->ProduceValueLevelInfo->GetLevelUpCost(), world, factory});
            if (!factory->ProduceSpeedLevelInfo->IsMaxLevel())
                offer({What::SpeedLevel, factory->ProduceSpeedLevelInfo->GetLevelUpCost(), world, factory});
        }
        // World research is bought in the window of the world in view.
        if (world == game::WorldManager::Instance().CurrentWorldInfo)
            for (const auto& research : world->ResearchWorldManager->researchList)
                if (RaisesProduction(*research) && !research->LevelInfo->IsMaxLevel())
                    offer({What::Research, research->LevelInfo->GetLevelUpCost(), world, nullptr, nullptr,
                           research.get()});
        for (const auto& lounge : world->LoungeInfoList)
            if (!lounge->IsUnlock())
                offer({What::LoungeUnlock, lounge->UnlockInfo->GetUnlockCost(), world, nullptr, lounge.get()});
        // Offered at reset level 1 with the full number of factories open, so a world is reset
        // once at most by this player.
        if (world->ResetLevel() == 1 && world->UnlockCount() == game::WorldInfo::factoryCount)
            offer({What::WorldReset, world->ResetLevelInfo->GetLevelUpCost(), world});
    }
    return best;
}

// Hands the purchase to the method that performs it. True means the game's state changed, not
// merely that a button was pressed, because each of them checks the level or the unlock state
// afterwards.
bool AutoPlayer::Buy(const Purchase& p) {
    using What = Purchase::What;
    switch (p.what) {
        case What::FactoryUnlock: return UnlockFactory(*p.factory);
        case What::ValueLevel: return LevelFactory(*p.factory, false);
        case What::SpeedLevel: return LevelFactory(*p.factory, true);
        case What::Research: return Research(*p.research);
        case What::LoungeUnlock: return UnlockLounge(*p.lounge);
        case What::WorldUnlock: return UnlockWorld(*p.world);
        case What::WorldReset: return ResetWorld(*p.world);
    }
    return false;
}

// ---- a finger's actions ----

bool AutoPlayer::Press(engine::Button* button) {
    // A button that is missing, hidden or disabled is turned down without a count and without
    // passing any time.
    if (!Usable(button)) return false;
    engine::EventSystem* events = engine::EventSystem::Of(game_.engine());
    // A flyer crossing the button would take the tap: a player waits for it to pass. Only a
    // flyer moves over the buttons; with none out there is nothing to wait for.
    for (int wait = 0; events && game::FlyGoldMgr::Instance().isFly && wait < kCoveredWaits; ++wait) {
        const auto point = engine::EventSystem::PressPointOf(button->node());
        if (!point) break;
        const auto hits = events->RaycastAll(*point);  // sorted, the top first
        const engine::Node* top = hits.empty() ? nullptr : hits.front().node.Get();
        // The way is clear when the topmost hit is the button itself or something inside it, such
        // as its caption.
        if (!top || top == button->node() || top->IsChildOf(button->node())) break;
        Wait(kCoveredWaitSeconds);
        // The button may have gone or been disabled during the wait, so it is checked again.
        if (!Usable(button)) return false;
    }
    ++presses_;
    const bool pressed = events && events->Press(button);
    if (!pressed) ++refused_;
    // One frame passes even after a refused press, so callers find the game a step further on
    // either way.
    game_.Step(game_.options().step);
    return pressed;
}

// A missing parent, name or button component just gives false, so callers can try names a window
// may not have.
bool AutoPlayer::PressNamed(engine::Node* parent, const std::string& name) {
    engine::Node* node = parent ? parent->FindDeep(name) : nullptr;
    return node && Press(node->GetComponent<engine::Button>());
}

bool AutoPlayer::PressOnMain(const std::string& name) {
    game::UIMain* main = Ui().GetShowForm<game::UIMain>();
    return main && PressNamed(main->node(), name);
}

// Returns without waiting when there is no node or no camera to move; the tap that follows then
// decides whether the building can be reached.
void AutoPlayer::LookAt(const engine::Node* node) {
    game::LoadComponent* root = game::LoadComponent::Current();
    if (!node || !root || !root->cameraMoveComponent) return;
    root->cameraMoveComponent->SetWatchPos(node->position());
    Wait(kLookSeconds);
}

// Moves one press at a time and looks again where it is. With three worlds, two presses go from
// the first to the last and the third pass confirms the arrival. The place wanted is taken as the
// world's id less one, while arrival is checked on the id itself.
bool AutoPlayer::LookAtWorld(int worldID) {
    game::UIMain* main = Ui().GetShowForm<game::UIMain>();
    if (!main) return false;
    const auto& list = game::WorldManager::Instance().WorldInfoList;
    for (int tries = 0; tries < static_cast<int>(list.size()); ++tries) {
        const int looked = main->LookedWorldIndex();
        if (looked >= 0 && looked < static_cast<int>(list.size()) && list[looked]->WorldID == worldID) return true;
        const int target = worldID - 1;
        if (!PressNamed(main->node(), target > looked ? "btnPortal" : "btnPre")) return false;
        Wait(kLookSeconds);
    }
    return false;
}

// True means the tap was sent, not that something answered it, so callers look for the window they
// expect. A point on or beyond the edge of the screen gives false and no tap.
bool AutoPlayer::TapOn(const engine::Node* node) {
    const engine::Camera* camera = engine::Camera::main();
    if (!node || !camera) return false;
    const engine::Vector3 p = camera->WorldToScreenPoint(node->position());
    const engine::Input& input = game_.engine().input();
    if (p.x <= 0 || p.y <= 0 || p.x >= static_cast<float>(input.screenWidth()) ||
        p.y >= static_cast<float>(input.screenHeight()))
        return false;
    ++presses_;
    engine::InputQueue& queue = game_.engine().input().queue();
    // Touch down and touch up go into separate frames, so the game sees a press and then a
    // release.
    queue.PushTouchDown(0, {p.x, p.y});
    game_.Step(game_.options().step);
    queue.PushTouchUp(0, {p.x, p.y});
    game_.Step(game_.options().step);
    Wait(kWindowOpenSeconds);
    return true;
}

void AutoPlayer::Swipe(engine::Vector2 from, engine::Vector2 to) {
    constexpr int kMoves = 10;
    ++presses_;
    engine::InputQueue& queue = game_.engine().input().queue();
    queue.PushTouchDown(0, from);
    game_.Step(game_.options().step);
    for (int i = 1; i <= kMoves; ++i) {
        const float f = static_cast<float>(i) / kMoves;
        // The way is cut into ten equal moves with a frame each, so the list sees a drag and not a
        // jump: from y 100 to 200 it passes 110, 120 and so on.
        queue.PushTouchMove(0, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        game_.Step(game_.options().step);
    }
    queue.PushTouchUp(0, to);
    game_.Step(game_.options().step);
    Wait(kWindowOpenSeconds);
}

// Tries the window's registered close buttons, then the usual names, and last closes the form
// directly. That last way is counted as refused, because no finger could do it.
void AutoPlayer::CloseWindow(game::BaseUI* window) {
    if (!window) return;
    for (engine::Button* close : window->addCloseBtnListenerList)
        if (Press(close)) {
            Wait(kWindowOpenSeconds);
            return;
        }
    // A window without a close button of its own is closed as its own code does; a
    // question (the rating request) is declined.
    if (PressNamed(window->node(), "btnClose") || PressNamed(window->node(), "btnNo")) {
        Wait(kWindowOpenSeconds);
        return;
    }
    window->CloseForm();
    ++refused_;
}

void AutoPlayer::CloseAllWindows() { CloseAllWindowsAndSay(); }

bool AutoPlayer::CloseAllWindowsAndSay() {
    bool any = false;
    // Windows can open others as they close, so this repeats, but eight times at most, so one that
    // will not close cannot hold up the run.
    for (int guard = 0; guard < 8 && HandleShownWindows(); ++guard) any = true;
    return any;
}

// Deals with the topmost window but the playing screen's own, as a finger reaches only
// the top one; true when there was one.
bool AutoPlayer::HandleShownWindows() {
    const std::vector<game::UICanvas*> shown = Ui().ShowUIList();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        game::UICanvas* canvas = *it;
        game::BaseUI* window = canvas ? canvas->baseUI : nullptr;
        // Canvases without a window or a node are passed over and the one below is looked at.
        if (!window || !window->node()) continue;
        const std::string name = window->ShortTypeName();
        if (std::find(std::begin(kPlayingWindows), std::end(kPlayingWindows), name) != std::end(kPlayingWindows))
            continue;
        Wait(kWindowOpenSeconds);
        if (auto* offline = dynamic_cast<game::UIOffline*>(window)) {
            // The payout is measured as the difference in the purse around the press.
            const double before = Purse().Gold();
            // The video button is tried by the ads policy alone; if it cannot be pressed, the
            // plain close button is used.
            const bool video = policy_ == AutoPolicy::Ads && PressNamed(offline->node(), "btnAD");
            if (video) ++ads_;
            else PressNamed(offline->node(), "btnClose");
            ++rewards_;
            offlineGold_ += Purse().Gold() - before;
            Wait(kWindowOpenSeconds);
            return true;
        }
        // Gifts pay on OK; a gift box and a flyer's offer pay (more) for a video.
        if (name == "UIGift" || name == "UIRandomGift" || name == "UIFlyReward") {
            const double before = Purse().Gold();
            const bool video = policy_ == AutoPolicy::Ads && PressNamed(window->node(), "btnAD");
            if (video) ++ads_;
            const bool taken = video || PressNamed(window->node(), name == "UIFlyReward" ? "btnClose" : "btnOK");
            // Counts as a reward when the purse grew, so closing a flyer's offer without its video
            // adds nothing.
            if (taken && Purse().Gold() > before) ++rewards_;
            Wait(kWindowOpenSeconds);
            // If neither button could be pressed, control goes on to CloseWindow below, so the
            // window does not stay in the way.
            if (taken) return true;
        }
        // Reward notes are taken by their first button.
        if (name == "UIAchievementComponent" || name == "UINew") {
            // A note without a usable first button falls through to the ordinary closing as well.
            if (!window->addBtnListenerList.empty() && Press(window->addBtnListenerList[0])) {
                ++rewards_;
                Wait(kWindowOpenSeconds);
                return true;
            }
        }
        CloseWindow(window);
        return true;
    }
    return false;
}

void AutoPlayer::FollowGuide() {
    using game::GuideType;
    const GuideType step = game::WorldManager::Instance().CurrentGuideType();
    // The guide's factory steps are the purchases themselves; the others open a window.
    const char* button = step == GuideType::TouchTask || step == GuideType::CompleteTask ? "btnTask"
                         : step == GuideType::OpenSpin                                   ? "btnSpin"
                         : step == GuideType::OpenUpgrade                                ? "btnUpgrade"
                         : step == GuideType::OpenStore                                  ? "btnShop"
                         : step == GuideType::OpenAchievement                            ? "btnAchievement"
                                                                                         : nullptr;
    if (!button) return;
    // Spin and task steps go to their own methods, which press the button themselves and also take
    // the reward. The other steps just open the window and close it again.
    if (step == GuideType::OpenSpin) return Spin();
    if (step == GuideType::TouchTask || step == GuideType::CompleteTask) return CollectRewards();
    if (PressOnMain(button)) Wait(kWindowOpenSeconds);
    CloseAllWindows();
}

void AutoPlayer::CollectRewards() {
    game::UIMain* main = Ui().GetShowForm<game::UIMain>();
    if (!main) return;
    // While the guide asks for the task window it is opened even without a badge on the button.
    const bool tasks = Active(main->tip_Task) ||
                       game::WorldManager::Instance().CurrentGuideType() == game::GuideType::TouchTask ||
                       game::WorldManager::Instance().CurrentGuideType() == game::GuideType::CompleteTask;
    if (tasks && PressOnMain("btnTask")) {
        Wait(kWindowOpenSeconds);
        if (auto* window = Ui().GetShowForm<game::UITask>()) {
            // Either row may be missing, and a row with nothing to collect has no usable button,
            // so Press turns it down.
            for (game::UITask_Child* row : {window->normalTask, window->loopTask})
                if (row && Press(row->btn_get)) ++rewards_;
        }
        CloseAllWindows();
    }
    if (Active(main->tip_Achievement) && PressOnMain("btnAchievement")) {
        Wait(kWindowOpenSeconds);
        // Rows scrolled out of the list are brought in by a swipe up, a few at most.
        for (int swipe = 0; swipe < 4; ++swipe) {
            bool hidden = false;
            for (game::UIAchievement_Child* row : game_.engine().FindObjectsOfType<game::UIAchievement_Child>()) {
                if (!Usable(row->btnGet)) continue;
                // The row could be collected but lies outside the visible part of the list; it is
                // remembered, so a swipe follows once the visible rows are done.
                if (!engine::EventSystem::PressPointOf(row->btnGet->node())) {
                    hidden = true;
                    continue;
                }
                if (Press(row->btnGet)) {
                    Wait(kWindowOpenSeconds);
                    // The reward note comes up over the list.
                    if (Ui().GetShowForm<game::UIAchievementComponent>()) HandleShownWindows();
                }
            }
            auto* window = Ui().GetShowForm<game::UIAchievement>();
            // Swiping stops as soon as no collectable row was out of sight, or when the window or
            // its list is gone.
            if (!hidden || !window || !window->layoutComponent) break;
            const auto from = engine::EventSystem::PressPointOf(window->layoutComponent->node());
            if (!from) break;
            // Drags upwards by a quarter of the screen's height, which brings the lower rows into
            // view.
            Swipe(*from, {from->x, from->y + 0.25f * static_cast<float>(game_.engine().input().screenHeight())});
        }
        CloseAllWindows();
    }
}

void AutoPlayer::Spin() {
    if (!PressOnMain("btnSpin")) return;
    Wait(kWindowOpenSeconds);
    game::UISpin* spin = Ui().GetShowForm<game::UISpin>();
    if (spin) {
        // The free spin goes first; the one paid with a video is tried by the ads policy when the
        // free one cannot be pressed.
        bool spun = Press(spin->btnFree);
        if (!spun && policy_ == AutoPolicy::Ads && Press(spin->btnHire)) {
            spun = true;
            ++ads_;
        }
        if (spun) {
            ++rewards_;
            // The wheel turns for a few seconds and pays where it stops.
            Wait(6);
        }
    }
    CloseAllWindows();
}

// Takes up to four gifts in one visit. The cells are searched again for each, since taking a gift
// changes what the bar shows.
void AutoPlayer::TakeGifts() {
    for (int guard = 0; guard < 4; ++guard) {
        game::UIMain* main = Ui().GetShowForm<game::UIMain>();
        // The main bar shows a cell per waiting gift: none waiting, no cell to look for.
        if (!main || game::GiftMgr::Instance().giftList.empty()) return;
        bool pressed = false;
        for (game::UIMain_GiftChild* cell : game_.engine().FindObjectsOfType<game::UIMain_GiftChild>())
            if (Active(cell->node()) && PressNamed(cell->node(), "BtnInformation")) {
                pressed = true;
                break;
            }
        if (!pressed) return;
        Wait(kWindowOpenSeconds);
        // A gift whose window does not open stays where it is: leave it for now.
        if (!CloseAllWindowsAndSay()) return;
    }
}

void AutoPlayer::CatchFlyers() {
    for (engine::Button* button : game_.engine().FindObjectsOfType<engine::Button>()) {
        const std::string& name = button->node()->name();
        // The press point is checked before Press, so a flyer off the screen is not counted as a
        // refused press.
        if ((name == "flyReward" || name == "flyChild") && Usable(button) &&
            engine::EventSystem::PressPointOf(button->node()) && Press(button)) {
            Wait(kWindowOpenSeconds);
            CloseAllWindows();
            // One flyer a turn: the buttons were gathered before the window opened and may be gone
            // by now.
            return;
        }
    }
}

void AutoPlayer::GoAway(double seconds) {
    CloseAllWindows();
    // The clock is moved while the game is paused, so the time counts as an absence and is not
    // simulated frame by frame. On return the windows are handled, the one for offline gold among
    // them. Without a manual clock no time is skipped.
    game_.SetPaused(true);
    if (engine::ManualClock* clock = game_.manualClock()) clock->AdvanceSeconds(seconds);
    game_.SetPaused(false);
    Wait(kWindowOpenSeconds);
    HandleShownWindows();
}

// ---- purchases through the scenery and the windows ----

bool AutoPlayer::UnlockFactory(game::FactoryInfo& factory) {
    // Brings the factory into view and presses the panel at the building, or, where that cannot be
    // pressed, taps the lock and confirms in the window. A factory that now waits for its time
    // counts as bought, because its price is paid.
    game::FactoryComponent* scenery = SceneryOf(factory);
    if (!scenery || !LookAtWorld(factory.WorldInfo->WorldID)) return false;
    LookAt(scenery->node());
    if (scenery->uIUnlock && Active(scenery->uIUnlock->node()) && Press(scenery->uIUnlock->OKButton()))
        return factory.IsUnlock() || factory.UnlockInfo->UnlockProgress() == UnlockProgressType::WaitTimeLock;
    // The first factory has no panel: a tap on its lock opens the unlock window.
    engine::Node* marker = scenery->Lock ? scenery->Lock->Find("LockMarker") : nullptr;
    // The tap goes to the marker when the lock has one, and to the lock itself otherwise.
    if (!TapOn(marker ? marker : scenery->Lock)) return false;
    game::UIUnlock* window = Ui().GetShowForm<game::UIUnlock>();
    const bool pressed = window && Press(window->btnOK);
    CloseAllWindows();
    return pressed && (factory.IsUnlock() || factory.UnlockInfo->UnlockProgress() == UnlockProgressType::WaitTimeLock);
}

bool AutoPlayer::LevelFactory(game::FactoryInfo& factory, bool speed) {
    game::UIResearch* window = Ui().GetShowForm<game::UIResearch>();
    // A window already open for this factory is used again, which saves the way through the
    // scenery for several levels in a row. One for another factory is closed first, as its rows
    // would level the wrong building.
    if (!window || window->factoryInfo != &factory) {
        CloseAllWindows();
        game::FactoryComponent* scenery = SceneryOf(factory);
        if (!scenery || !LookAtWorld(factory.WorldInfo->WorldID)) return false;
        LookAt(scenery->node());
        if (!TapOn(scenery->node())) return false;
        window = Ui().GetShowForm<game::UIResearch>();
        // The tap may have hit a neighbour, so the window has to belong to the factory asked for.
        if (!window || window->factoryInfo != &factory) return false;
    }
    const game::ResearchType type = speed ? game::ResearchType::Speed : game::ResearchType::Value;
    for (game::UIResearch_child* row : window->childList)
        if (row->type == type) {
            const int before = speed ? factory.SpeedLevel() : factory.ValueLevel();
            if (!Press(row->btn_level)) return false;
            // Success is read from the level, since a press can go through without a purchase.
            return (speed ? factory.SpeedLevel() : factory.ValueLevel()) > before;
        }
    return false;
}

bool AutoPlayer::Research(game::ResearchWorldInfo& research) {
    // The window is kept open between purchases, so it is opened just when it is not there yet.
    if (!Ui().GetShowForm<game::UIUpgrade>()) {
        CloseAllWindows();
        if (!PressOnMain("btnUpgrade")) return false;
        Wait(kWindowOpenSeconds);
    }
    // Read before the press, so a rise in the level proves that the research was bought.
    const int before = research.LevelInfo->Level();
    for (game::UIUpgradeChild* row : game_.engine().FindObjectsOfType<game::UIUpgradeChild>())
        if (row->info == &research && Active(row->node())) {
            if (!Press(row->btnUpgrade)) return false;
            return research.LevelInfo->Level() > before;
        }
    return false;
}

bool AutoPlayer::UnlockLounge(game::LoungeInfo& lounge) {
    // The unlock panel stands in the scenery, so there is no window to open first: the camera goes
    // there and the panel's button is pressed. Open windows are closed before that, as they could
    // cover it.
    auto* scenery = dynamic_cast<game::LoungeComponent*>(lounge.component);
    if (!scenery || !scenery->uIUnlock || !LookAtWorld(lounge.WorldInfo->WorldID)) return false;
    CloseAllWindows();
    LookAt(scenery->node());
    const bool pressed = Press(scenery->uIUnlock->OKButton());
    Wait(kWindowOpenSeconds);
    CloseAllWindows();
    return pressed && lounge.IsUnlock();
}

bool AutoPlayer::UnlockWorld(game::WorldInfo& world) {
    auto* scenery = dynamic_cast<game::WorldComponent*>(world.component);
    CloseAllWindows();
    if (!scenery || !scenery->Lock || !LookAtWorld(world.WorldID)) return false;
    // Taps the lock's "LockScenery" child when there is one, since that is where the lock is
    // drawn; the lock node is the fallback.
    engine::Node* lock = scenery->Lock->Find("LockScenery");
    LookAt(lock ? lock : scenery->Lock);
    if (!TapOn(lock ? lock : scenery->Lock)) return false;
    game::UIUnlockWorld* window = Ui().GetShowForm<game::UIUnlockWorld>();
    const bool pressed = window && Press(window->btnOK);
    CloseAllWindows();
    // Any state other than locked is a success, so a world that still waits after payment is not
    // tried again.
    return pressed && world.UnlockInfo->UnlockProgress() != UnlockProgressType::Lock;
}

bool AutoPlayer::ResetWorld(game::WorldInfo& world) {
    auto* scenery = dynamic_cast<game::WorldComponent*>(world.component);
    CloseAllWindows();
    if (!scenery || !scenery->nd_resetTip || !LookAtWorld(world.WorldID)) return false;
    LookAt(scenery->nd_resetTip);
    // The level is read before the tap, so the last line can tell a real reset from a window that
    // was just closed.
    const int before = world.ResetLevel();
    if (!TapOn(scenery->nd_resetTip)) return false;
    game::UIReset* window = Ui().GetShowForm<game::UIReset>();
    const bool pressed = window && Press(window->btnOK);
    CloseAllWindows();
    return pressed && world.ResetLevel() > before;
}

// ---- milestones ----

void AutoPlayer::Record(Kind kind, const game::WorldInfo& world, int sortID, int prizeID, double cost) {
    EconomyTimeline::Step step;
    step.time = Now();
    step.goldPerSecond = game::WorldManager::Instance().ProduceSpeedSec();
    step.kind = kind;
    step.worldID = world.WorldID;
    step.sortID = sortID;
    step.prizeID = prizeID;
    step.resetLevel = world.ResetLevel();
    step.cost = cost;
    // The first milestone found in a pass takes the purchases made since the last one; others
    // found in the same pass get 0.
    step.purchasesBefore = purchasesSinceMilestone_;
    purchasesSinceMilestone_ = 0;
    milestones_.push_back(step);
    // Each milestone also adds a sample with its text, so it appears in the list of samples at the
    // same moment.
    TakeSample(EconomyTimeline::StepText(step));
}

// Finds milestones by looking at the state, not by listening to purchases, so openings that come
// after a wait are found too. It runs between turns, so a step carries the time it was noticed,
// which can be a whole turn after it happened.
void AutoPlayer::RecordMilestones() {
    // Tells whether the key was there and adds it if not, so asking is also remembering: the
    // second call with the same key gives true.
    auto seen = [](auto& list, const auto& key) {
        if (std::find(list.begin(), list.end(), key) != list.end()) return true;
        list.push_back(key);
        return false;
    };
    for (const auto& world : game::WorldManager::Instance().WorldInfoList) {
        // The key holds the reset level too, so a further reset of the same world would be a
        // milestone of its own.
        if (world->ResetLevel() > 1 && !seen(seenResets_, std::pair{world->WorldID, world->ResetLevel()}))
            Record(Kind::WorldReset, *world, 0, 0, 0);
        if (world->IsUnlock()) {
            // World 1 is remembered but gives no step. The order of the two tests matters, because
            // seen has to run for it to be remembered.
            if (!seen(seenWorlds_, world->WorldID) && world->WorldID != 1) Record(Kind::WorldUnlock, *world, 0, 0, 0);
        } else if (world->UnlockInfo->UnlockProgress() == UnlockProgressType::WaitTimeLock &&
                   !seen(seenPaid_, static_cast<const void*>(world.get()))) {
            Record(Kind::WorldUnlockPaid, *world, 0, 0, world->UnlockInfo->GetUnlockCost());
        }
        for (const auto& factory : world->FactoryList) {
            if (factory->IsUnlock()) {
                // Its price, unless it was paid before a wait (the paid step carries it).
                const bool waited = std::find(seenPaid_.begin(), seenPaid_.end(), factory.get()) != seenPaid_.end();
                // A factory paid for before a wait gets cost 0 here, so adding up the steps does
                // not count its price twice.
                if (!seen(seenFactories_, factory->ID))
                    Record(Kind::FactoryUnlock, *world, factory->SortID, factory->ID,
                           waited ? 0.0 : factory->UnlockInfo->GetUnlockCost());
            } else if (factory->UnlockInfo->UnlockProgress() == UnlockProgressType::WaitTimeLock &&
                       !seen(seenPaid_, static_cast<const void*>(factory.get()))) {
                Record(Kind::FactoryUnlockPaid, *world, factory->SortID, factory->ID,
                       factory->UnlockInfo->GetUnlockCost());
            }
        }
        for (const auto& lounge : world->LoungeInfoList)
            if (lounge->IsUnlock() && !seen(seenLounges_, std::pair{lounge->prizeID, static_cast<int>(lounge->Type)}))
                Record(Kind::LoungeUnlock, *world, static_cast<int>(lounge->Type) + 1, lounge->prizeID,
                       lounge->UnlockInfo->GetUnlockCost());
    }
}

}  // namespace app
