#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "game/core/BaseMonBehaviour.h"

namespace engine {
class Button;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BasePoolComponent;
struct WaitMainFlyInfo;

/// One reminder of a declined flyer offer: its icon, name and seconds left; a tap
/// opens the offer again.
class WaitMainFlyComponent_Child : public BaseMonBehaviour {
public:
    engine::Text* lb_leftTime = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* lb_name = nullptr;
    engine::Button* button = nullptr;
    std::shared_ptr<WaitMainFlyInfo> waitMainFlyInfo;
    engine::RectTransform* rectTransform = nullptr;
    engine::Vector2 initAnchoredPosition;
    /// Game time at which it was shown.
    double createTime = 0;

    void Awake() override;
    void Init(std::shared_ptr<WaitMainFlyInfo> info);
    void OnClick(const std::string& name) override;
};

/// The reminders on the main screen: each slides from where it appears into its row
/// (one row of 120 per reminder, newest lowest), counts down its seconds and slides
/// out to the right in its last RemoveTime seconds. Reminders come from a pool.
class WaitMainFlyComponent : public BaseMonBehaviour {
public:
    static constexpr float RemoveTime = 0.2f;
    static constexpr float MoveTime = 0.7f;
    static constexpr float RowHeight = 120;
    static constexpr int PoolAhead = 3;

    /// The reminder template (a child of the component, switched off).
    engine::Node* copyChild = nullptr;
    engine::Weak<BasePoolComponent> pool;
    std::vector<engine::Weak<WaitMainFlyComponent_Child>> flyNodeList;

    void Awake() override;
    void Update() override;

    /// Shows a reminder for `info`.
    void AddWaitMainFlyInfo(std::shared_ptr<WaitMainFlyInfo> info);
    /// The reminders shown, in creation order.
    std::vector<WaitMainFlyComponent_Child*> Shown() const;

    /// "{0}s" with the whole seconds left.
    static std::string LeftTimeText(float remaining);

private:
    void Place(WaitMainFlyComponent_Child& child, int k);
};

}  // namespace game
