#pragma once

#include <memory>

#include "game/core/Singleton.h"
#include "game/economy/IGoldInterface.h"

namespace game {

/// The door to the player's purse. Start-up installs the one purse of the game
/// (world 0); every other part pays, charges and checks through GoldInterface().
class PlayerManager : public Singleton<PlayerManager> {
public:
    /// Logs "PlayerManager init" and installs a new WorldGoldManager(0).
    void Init() override;
    /// Logs "PlayerManager init" and installs the given purse.
    void Init(std::shared_ptr<IGoldInterface> goldInterface);
    /// Replaces the purse without logging.
    void ChangeGoldInfo(std::shared_ptr<IGoldInterface> goldInterface);

    /// The installed purse. Used before Init, it logs an error and installs the purse
    /// Init would have made, so an early caller reads and pays the saved amounts.
    IGoldInterface& GoldInterface();
    double Gold() { return GoldInterface().Gold(); }
    int Diamond() { return GoldInterface().Diamond(); }

private:
    void Install(std::shared_ptr<IGoldInterface> goldInterface);

    std::shared_ptr<IGoldInterface> goldInterface_;
};

}  // namespace game
