#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "game/core/BaseMonBehaviour.h"

namespace engine {
class Button;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ChainTaskInfo;
class TaskInfo;

/// One task row of the task window: what the task asks, how far it is, its reward, and
/// the claim button, clickable exactly while the reward waits for collection.
class UITask_Child : public BaseMonBehaviour {
public:
    /// How far a row slides out (and in from the other side) when its chain moves on.
    static constexpr float kSlideX = 500.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr const char* kSlideRoutine = "TaskSlide";

    engine::Text* lb_content = nullptr;
    engine::Slider* nd_Slider = nullptr;
    engine::Text* lb_reward = nullptr;
    engine::Button* btn_get = nullptr;
    engine::Node* unActive = nullptr;
    /// The currency of the reward, beside its amount (the currency bar's colours).
    engine::Node* goldIcon = nullptr;
    engine::Node* diamondIcon = nullptr;

    ChainTaskInfo* taskInfo = nullptr;

    void SetTaskInfo(ChainTaskInfo* info);
    void Refresh();
    /// Collects the reward, lets the chain move on and shows it; true when it paid.
    bool Collect();
    void OnClick(const std::string& name) override;
    /// Whether the row is sliding to its chain's next step (it refreshes itself midway).
    bool Sliding() const { return sliding_; }

    /// The task's text: "Task_" + its type's name, filled with its target (as a big number
    /// for gold tasks, in whole minutes for play tasks).
    static std::string ContentText(const TaskInfo& task);

private:
    void FlyReward();
    engine::Routine SlideToNext();
    engine::Routine SlideX(float from, float to);

    bool sliding_ = false;
};

}  // namespace game
