#pragma once

#include "game/core/BaseMonBehaviour.h"

namespace engine {
class RichText;
class Text;
}  // namespace engine

namespace game {

/// The currency bar: every frame it writes the purse into whichever of its labels
/// are assigned, the gold floored and in short form ("1.23K"), the diamonds whole.
class CurrencyComponent : public BaseMonBehaviour {
public:
    engine::Text* lb_gold = nullptr;
    engine::Text* lb_diamond = nullptr;
    engine::RichText* tmp_gold = nullptr;
    engine::RichText* tmp_diamond = nullptr;

    void Update() override;
};

}  // namespace game
