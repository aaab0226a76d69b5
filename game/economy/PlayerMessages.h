#pragma once

#include <functional>
#include <string>

#include "game/core/Singleton.h"

namespace game {

/// Where short messages to the player go ("金币不足"). The window manager installs
/// the message window here; until then a message is written to the log.
class PlayerMessages : public Singleton<PlayerMessages> {
public:
    using ShowAction = std::function<void(const std::string& text)>;

    /// Shows `text` to the player.
    static void Show(const std::string& text);
    /// Installs how messages are shown; an empty action returns to logging.
    void SetShowAction(ShowAction action) { showAction_ = std::move(action); }

private:
    ShowAction showAction_;
};

}  // namespace game
