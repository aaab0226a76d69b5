#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/core/Singleton.h"
#include "game/persistence/SaveDoubleData.h"
#include "game/persistence/SaveIntData.h"
#include "game/persistence/SaveLongData.h"

namespace game {

/// The player's lifetime figures, each a saved value updated where the thing happens:
/// seconds played (scaled frame time in play, so a paused game does not count), gold
/// gained in total (every positive GetGold) and produced per world (by its benches and
/// lounges), world resets, rewarded videos watched to the end, and offline seconds
/// collected.
class GameStatistics : public Singleton<GameStatistics> {
public:
    static constexpr const char* kPlaySecondsKey = "Statistics_PlaySeconds";
    static constexpr const char* kGoldEarnedKey = "Statistics_GoldEarned";
    static constexpr const char* kResetsKey = "Statistics_Resets";
    static constexpr const char* kAdsWatchedKey = "Statistics_AdsWatched";
    static constexpr const char* kOfflineSecondsKey = "Statistics_OfflineSeconds";
    /// "Statistics_GoldEarned_World_2".
    static std::string WorldGoldKey(int worldID);

    GameStatistics();

    /// Follows GetGold and the switch to the background (which writes the play time).
    void Init() override;
    /// Once per frame while playing.
    void OnUpdate(float deltaTime);
    /// Writes the play time not yet written.
    void Flush();

    void OnGetGold(double addGold);
    void AddWorldGold(int worldID, double gold);
    void AddReset();
    void AddAdWatched();
    void AddOfflineSeconds(std::int64_t seconds);

    /// Seconds played, the part not yet written included.
    double PlaySeconds() const { return playSeconds_.data() + unwritten_; }
    double GoldEarned() const { return goldEarned_.data(); }
    double WorldGold(int worldID);
    int Resets() const { return resets_.data(); }
    int AdsWatched() const { return adsWatched_.data(); }
    std::int64_t OfflineSeconds() const { return offlineSeconds_.data(); }

private:
    SaveDoubleData& WorldGoldData(int worldID);

    SaveDoubleData playSeconds_;
    SaveDoubleData goldEarned_;
    SaveIntData resets_;
    SaveIntData adsWatched_;
    SaveLongData offlineSeconds_;
    std::map<int, std::unique_ptr<SaveDoubleData>> worldGold_;
    /// Play time is written a whole second at a time, not every frame.
    double unwritten_ = 0;
    bool following_ = false;
};

}  // namespace game
