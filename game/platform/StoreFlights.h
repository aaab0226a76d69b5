#pragma once

namespace engine {
class Node;
}

namespace game {

/// The currency flights of the store: from a cell of a store window to the counter.
struct StoreFlights {
    static void Gold(const engine::Node* from);
    static void Diamond(const engine::Node* from);
};

}  // namespace game
