#pragma once

namespace game {

/// A registration with the event bus that can be made and withdrawn.
class IEventInter {
public:
    virtual ~IEventInter() = default;
    virtual void RegisterEvent() = 0;
    virtual void UnRegisterEvent() = 0;
};

}  // namespace game
