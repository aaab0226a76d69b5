#pragma once

namespace engine {
class Node;
}

namespace game {

class BaseUI;

/// Throws the gold icons from `start` (a node of `window`) to the gold counter; nothing
/// happens while the effect window or the counter is missing.
void PlayGoldFlight(const BaseUI& window, const engine::Node* start);

}  // namespace game
