#pragma once

#include "game/economy/GuideType.h"
#include "game/economy/IGuideProgressInterface.h"

namespace app::test {

/// The tutorial held at one step, handed to the world manager in place of a running
/// tutorial so that tests can put the player before or after any step.
class FixedGuide : public game::IGuideProgressInterface {
public:
    explicit FixedGuide(game::GuideType type) : type_(type) {}
    game::GuideType CurrentGuideType() const override { return type_; }
    void OnUpdate() override {}

private:
    game::GuideType type_;
};

}  // namespace app::test
