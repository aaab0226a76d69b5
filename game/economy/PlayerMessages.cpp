/*
 * Routes a player message to the installed action, or to the log while none is set.
 */
#include "game/economy/PlayerMessages.h"

namespace game {

void PlayerMessages::Show(const std::string& text) {
    PlayerMessages& self = Instance();
    if (self.showAction_) self.showAction_(text);
    else self.Log(text);
}

}  // namespace game
