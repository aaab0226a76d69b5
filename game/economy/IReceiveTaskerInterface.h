#pragma once

namespace game {

/// Who takes a job from the board (a workbench sending its worker to rest).
class IReceiveTaskerInterface {
public:
    virtual ~IReceiveTaskerInterface() = default;
};

}  // namespace game
