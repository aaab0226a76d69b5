#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/EconomyTimeline.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {
class BaseUI;
class FactoryInfo;
class LoungeInfo;
class ResearchWorldInfo;
class WorldInfo;
}  // namespace game

namespace app {

class GameApp;

/// How the autoplayer spends its time.
enum class AutoPolicy {
    Greedy,  // plays on without a break and watches no ads
    Idle,    // plays in short sessions with long absences, taking what the offline window pays
    Ads,     // like Greedy, and watches every video it is offered
};

/// The policy named `name` ("greedy", "idle", "ads"), or nothing.
std::optional<AutoPolicy> AutoPolicyFromName(const std::string& name);
const char* AutoPolicyName(AutoPolicy policy);

/// A player who plays the running game through its windows, buttons and taps on the
/// scenery only: it buys what the economy report's player buys (the cheapest purchase
/// that raises production or opens more of it, as soon as the purse covers it) and
/// takes every reward the screens offer. It reads the models only to decide, as a
/// player reads the prices on screen.
class AutoPlayer {
public:
    /// The purse and production at one moment of the run.
    struct Sample {
        double time = 0;  // seconds of the wall clock since the run began
        double gold = 0;
        double goldPerSecond = 0;
        int diamonds = 0;
        std::string milestone;  // what happened at this moment; empty for a plain sample
    };

    AutoPlayer(GameApp& game, AutoPolicy policy);

    /// Idle play's rhythm: sessions of `sessionSeconds`, then absences of `absenceSeconds`.
    void SetIdlePace(double sessionSeconds, double absenceSeconds);

    /// Plays until `seconds` of the wall clock have passed since the run began, sampling
    /// the purse every `sampleEvery` seconds; `progress` hears the time after each turn.
    void Play(double seconds, double sampleEvery, const std::function<void(double)>& progress);

    /// Seconds of the wall clock since the run began (absences included).
    double Now() const;
    const std::vector<Sample>& samples() const { return samples_; }
    /// Factory, lounge and world unlocks, paid waits and resets, as the model timeline
    /// records them, so the two can be compared step by step.
    const std::vector<EconomyTimeline::Step>& milestones() const { return milestones_; }
    /// Presses and taps the player made, and how many of them the game refused.
    int presses() const { return presses_; }
    int refusedPresses() const { return refused_; }
    /// Rewards taken: tasks, achievements, spins, gifts, videos watched.
    int rewardsTaken() const { return rewards_; }
    int adsWatched() const { return ads_; }
    /// Gold the offline window paid on the player's returns.
    double offlineGold() const { return offlineGold_; }

    /// Lets `seconds` pass in equal frames, as few as none is longer than `longest`.
    void StepFor(double seconds, double longest);
    /// The longest frame that loses no work now (at least the game's step): the player's
    /// waits for the purse take frames this long.
    double LosslessStep() const;

private:
    struct Purchase;

    void Turn();
    /// Lets `seconds` pass in frames of the game's step.
    void Wait(double seconds);
    void TakeSample(const std::string& milestone = {});
    void RecordMilestones();
    void Record(EconomyTimeline::StepKind kind, const game::WorldInfo& world, int sortID, int prizeID, double cost);

    // What the screens show and offer.
    bool HandleShownWindows();
    void FollowGuide();
    void CollectRewards();
    void Spin();
    void TakeGifts();
    void CatchFlyers();
    bool Buy(const Purchase& purchase);
    std::optional<Purchase> Cheapest() const;
    void GoAway(double seconds);

    // A finger's actions.
    bool Press(engine::Button* button);
    bool PressNamed(engine::Node* parent, const std::string& name);
    bool PressOnMain(const std::string& name);
    void LookAt(const engine::Node* node);
    bool LookAtWorld(int worldID);
    bool TapOn(const engine::Node* node);
    /// A finger's drag between two screen points (pixels, origin bottom left).
    void Swipe(engine::Vector2 from, engine::Vector2 to);
    void CloseWindow(game::BaseUI* window);
    void CloseAllWindows();
    /// True when there was a window to deal with.
    bool CloseAllWindowsAndSay();

    bool UnlockFactory(game::FactoryInfo& factory);
    bool LevelFactory(game::FactoryInfo& factory, bool speed);
    bool Research(game::ResearchWorldInfo& research);
    bool UnlockLounge(game::LoungeInfo& lounge);
    bool UnlockWorld(game::WorldInfo& world);
    bool ResetWorld(game::WorldInfo& world);

    GameApp& game_;
    AutoPolicy policy_;
    long long startMs_ = 0;
    double nextSample_ = 0;
    double sampleEvery_ = 60;
    double nextAbsence_ = 0;
    double sessionSeconds_ = 0;
    double absenceSeconds_ = 0;
    double nextRewardLook_ = 0;
    int presses_ = 0;
    int refused_ = 0;
    int rewards_ = 0;
    int ads_ = 0;
    double offlineGold_ = 0;
    std::vector<Sample> samples_;
    std::vector<EconomyTimeline::Step> milestones_;
    std::vector<int> seenFactories_;
    std::vector<std::pair<int, int>> seenLounges_;
    std::vector<int> seenWorlds_;
    std::vector<std::pair<int, int>> seenResets_;
    std::vector<const void*> seenPaid_;
    int purchasesSinceMilestone_ = 0;
    // Purchases refused by the screen, left alone until the time given.
    std::vector<std::pair<std::pair<const void*, int>, double>> blocked_;
};

}  // namespace app
