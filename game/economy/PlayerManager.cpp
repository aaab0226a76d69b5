/*
 * Holds the one purse that the rest of the game reaches through GoldInterface(). Both the second
 * Init and ChangeGoldInfo go through Install, which refuses a null purse and keeps the current
 * one.
 */
#include "game/economy/PlayerManager.h"

#include "game/economy/WorldGoldManager.h"

namespace game {

void PlayerManager::Init() {
    Log("PlayerManager init");
    goldInterface_ = std::make_shared<WorldGoldManager>(0);
}

void PlayerManager::Init(std::shared_ptr<IGoldInterface> goldInterface) {
    Log("PlayerManager init");
    Install(std::move(goldInterface));
}

void PlayerManager::ChangeGoldInfo(std::shared_ptr<IGoldInterface> goldInterface) { Install(std::move(goldInterface)); }

void PlayerManager::Install(std::shared_ptr<IGoldInterface> goldInterface) {
    if (!goldInterface) {
        ErrLog("no purse given; the current purse stays");
        return;
    }
    goldInterface_ = std::move(goldInterface);
}

// Returns a reference into the shared purse, so callers should fetch it anew rather than keep it
// across a ChangeGoldInfo.
IGoldInterface& PlayerManager::GoldInterface() {
    if (!goldInterface_) {
        ErrLog("GoldInterface used before Init; installing the purse of world 0");
        goldInterface_ = std::make_shared<WorldGoldManager>(0);
    }
    return *goldInterface_;
}

}  // namespace game
