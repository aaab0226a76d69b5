#pragma once

namespace game {

/// A tutorial's condition source: whether a step counts as done, and whether the next
/// one may begin. The world manager answers it for the main tutorial.
template <class T>
class IGuideChangeInfoInterface {
public:
    virtual ~IGuideChangeInfoInterface() = default;
    virtual bool CheckGuideComplete(T guideType) const = 0;
    virtual bool IsCanEnterNextGuideType(T nextGuideType) const = 0;
};

}  // namespace game
