#pragma once

#include <any>
#include <vector>

namespace game {

/// The arguments a window receives on show; each window knows the types it expects.
using UIArgs = std::vector<std::any>;

/// The argument at `index` when it holds a T, else null.
template <class T>
const T* UIArg(const UIArgs& args, std::size_t index = 0) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

}  // namespace game
