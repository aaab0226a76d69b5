#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "game/util/AbstractPool.h"

namespace engine {
class RichText;
}

namespace game {

/// A floating text in the world (the gold over a bench): pops up, rises and fades, then
/// goes back to the TextAnimation pool it came from.
class TextComponent : public AbstractPool {
public:
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kRiseSeconds = 0.7f;
    /// Height above a bench or seat at which its "+{0}" text starts.
    static constexpr float kTextHeight = 1.5f;

    /// The text: the first one found under this object when it wakes.
    engine::RichText* lb = nullptr;
    /// The part that scales and rises.
    engine::Node* MoveNode = nullptr;

    void Awake() override;

    /// Places the text at world position `endPos`, fully opaque, sized by the world
    /// camera's zoom, and starts it from the pop.
    void ShowMove(engine::Vector3 endPos);
    /// Faces the main camera, resets MoveNode and starts the show routine.
    void Init();

    /// 0.5 at the closest zoom up to 1.5 at the widest.
    static float FontSizeForZoom(float orthographicSize, float watchSize, float normalSize);

    /// Raises "+<gold>" at `worldPos` from the TextAnimation pool under the world canvas.
    /// Without that pool nothing shows (the purse is paid either way).
    static TextComponent* ShowGoldText(double gold, engine::Vector3 worldPos);

    void RecycleNode() override;
    void ReuseNode() override {}

private:
    engine::Routine ShowRoutine();
    void SetAlpha(float alpha);

    /// Set while the routine sends the text home itself, so recycling does not stop
    /// the routine that is running.
    bool returningHome_ = false;
};

}  // namespace game
