/*
 * Keeps lifetime totals as saved values and adds to them as things happen. Total gold arrives
 * through the GetGold event once Init has registered the handlers, while resets, videos, offline
 * time and gold per world come in by direct calls. Play time takes a detour: OnUpdate gathers it
 * in unwritten_ and Flush moves it into the saved value.
 */
#include "game/economy/GameStatistics.h"

#include <cmath>

namespace game {

std::string GameStatistics::WorldGoldKey(int worldID) {
    return std::string(kGoldEarnedKey) + "_World_" + std::to_string(worldID);
}

GameStatistics::GameStatistics()
    : playSeconds_(kPlaySecondsKey, 0.0, EventEnum::None, SaveRange<double>::NotNegative()),
      goldEarned_(kGoldEarnedKey, 0.0, EventEnum::None, SaveRange<double>::NotNegative()),
      resets_(kResetsKey, 0, EventEnum::None, SaveRange<int>::NotNegative()),
      adsWatched_(kAdsWatchedKey, 0, EventEnum::None, SaveRange<int>::NotNegative()),
      offlineSeconds_(kOfflineSecondsKey, 0, EventEnum::None, SaveRange<std::int64_t>::NotNegative()) {}

void GameStatistics::Init() {
    // Keeps a repeated Init from registering the handlers again.
    if (following_) return;
    RegEvent(EventEnum::GetGold, &GameStatistics::OnGetGold);
    RegEvent(EventEnum::SwitchBackground, &GameStatistics::Flush);
    following_ = true;
}

void GameStatistics::OnUpdate(float deltaTime) {
    // Written as a negation so that NaN is turned away too, as it compares false with everything.
    if (!(deltaTime > 0)) return;
    unwritten_ += deltaTime;
    // Frames of 0.4 s reach 1.2 on the third, which writes 1.2 and starts again from 0.
    if (unwritten_ >= 1) Flush();
}

void GameStatistics::Flush() {
    if (unwritten_ <= 0) return;
    playSeconds_.SetValue(playSeconds_.data() + unwritten_);
    unwritten_ = 0;
}

void GameStatistics::OnGetGold(double addGold) {
    // Spending is not earning; an infinite or broken amount is not counted.
    if (addGold > 0 && std::isfinite(addGold)) goldEarned_.SetValue(goldEarned_.data() + addGold);
}

SaveDoubleData& GameStatistics::WorldGoldData(int worldID) {
    // The lookup adds an empty pointer for a world not seen before, so even reading a world's gold
    // creates its saved value.
    std::unique_ptr<SaveDoubleData>& data = worldGold_[worldID];
    if (!data)
        data = std::make_unique<SaveDoubleData>(WorldGoldKey(worldID), 0.0, EventEnum::None,
                                                SaveRange<double>::NotNegative());
    return *data;
}

double GameStatistics::WorldGold(int worldID) { return WorldGoldData(worldID).data(); }

void GameStatistics::AddWorldGold(int worldID, double gold) {
    if (!(gold > 0) || !std::isfinite(gold)) return;
    SaveDoubleData& data = WorldGoldData(worldID);
    data.SetValue(data.data() + gold);
}

void GameStatistics::AddReset() { resets_.SetValue(resets_.data() + 1); }

void GameStatistics::AddAdWatched() { adsWatched_.SetValue(adsWatched_.data() + 1); }

void GameStatistics::AddOfflineSeconds(std::int64_t seconds) {
    if (seconds > 0) offlineSeconds_.SetValue(offlineSeconds_.data() + seconds);
}

}  // namespace game
