#include "game/core/SingletonRegistry.h"

#include <vector>

namespace game {

namespace {
std::vector<std::function<void()>>& Entries() {
    static std::vector<std::function<void()>> entries;
    return entries;
}
}  // namespace

void SingletonRegistry::Add(std::function<void()> destroy) { Entries().push_back(std::move(destroy)); }

void SingletonRegistry::DestroyAll() {
    auto& entries = Entries();
    // A destructor may touch another singleton and so create it again: loop until empty.
    while (!entries.empty()) {
        auto destroy = std::move(entries.back());
        entries.pop_back();
        destroy();
    }
}

}  // namespace game
