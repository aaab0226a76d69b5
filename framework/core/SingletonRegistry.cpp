#include "framework/core/SingletonRegistry.h"

#include <utility>
#include <vector>

namespace framework {

namespace {
std::vector<std::function<void()>>& Entries() {
    static std::vector<std::function<void()>> entries;
    return entries;
}
}  // namespace

void SingletonRegistry::Add(std::function<void()> reset) { Entries().push_back(std::move(reset)); }

void SingletonRegistry::DestroyAll() {
    auto& entries = Entries();
    // A destructor may touch another singleton and so create it again: loop until empty.
    while (!entries.empty()) {
        auto reset = std::move(entries.back());
        entries.pop_back();
        reset();
    }
}

}  // namespace framework
