#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
class Button;
class Node;
class Slider;
}  // namespace engine

namespace publisher {

/// The video-box mini-game of a "box" ad step: the player taps quickly to fill a bar
/// that drains one unit every 0.2 s without a tap; a full bar plays a rewarded video,
/// after which the box hides and the strategy that started it goes on.
class VideoBox : public engine::Behaviour {
public:
    /// The box's models; BeginBox shows only the one of its index.
    std::vector<engine::Node*> modelList;
    /// The bar, range 0..10.
    engine::Slider* scrollbar = nullptr;
    /// The button to tap.
    engine::Button* click = nullptr;
    /// Optional; "Birth" is triggered on each tap.
    engine::Animator* animChicken = nullptr;
    /// Fill at which the video plays; BeginBox draws it from 5 to 7.
    float videoTimes = 8;
    /// Seconds without a tap after which the bar loses one unit.
    float autoReduceTime = 0.2f;
    float time = 0;
    float value = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Shows the box with model `index`; `doneCallback` runs once, when it hides.
    void BeginBox(int index, std::function<void()> doneCallback);
    /// One tap of the button.
    void OnClick();

private:
    void Finish();

    std::function<void()> cb_;
    int clickListener_ = 0;
};

}  // namespace publisher
