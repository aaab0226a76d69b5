#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/economy/BattleType.h"
#include "game/ui/BaseUI.h"

namespace engine {
class Image;
class Node;
class RectTransform;
}  // namespace engine

namespace game {

/// The curtain between the factory and the farm views. Shown once when play starts, it
/// stays open, empty and invisible, until a main-screen button plays the transition:
/// the curtain closes over 1.5 s, the scene changes, and after 0.2 s it opens again.
class UIChangeScene : public BaseUI {
public:
    static std::string getPath() { return "UI/UIChangeScene"; }

    static constexpr float kHalfDuration = 1.5f;
    static constexpr double kPause = 0.2;
    static constexpr float kClosedHeight = 2200;

    engine::RectTransform* FarmMask = nullptr;
    engine::Node* bg = nullptr;
    /// The curtain's image, taken on creation.
    engine::Image* image = nullptr;

    void Awake() override;
    void OnShow(const UIArgs& args) override;
    /// Curtain open (height 0, width kept), background hidden.
    void Init();
    /// Plays the transition, calling `changeFun` once the curtain is closed.
    void ChangeScene(std::function<void()> changeFun);
    void ShowApple();
    /// What the main screens' scene buttons do: the transition switching the world to
    /// `battleType`, or the switch at once (with a warning) while there is no curtain.
    static void PlayBattleType(BattleType battleType);
    void ShowDisapple();

    engine::Routine ShowChangeSceneEffect(std::function<void()> changeFun);
    engine::Routine ShowAppleEffect();
    engine::Routine ShowDisappleEffect();

private:
    /// One half: the curtain's height from `startHeight` to `endHeight`, black with the
    /// opacity rising (closing) or falling.
    engine::Routine Half(float startHeight, float endHeight, bool closing);
    void SetHeight(float height, float width);
};

}  // namespace game
