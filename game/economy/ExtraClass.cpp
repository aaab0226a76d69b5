/*
 * Maps a buff type to its strength: 1 for Boost and Speed, otherwise 0.
 */
#include "game/economy/ExtraClass.h"

namespace game {

float ExtraClass::GetBuffRatio(BuffType type) {
    switch (type) {
        case BuffType::Boost:
        case BuffType::Speed: return 1.0f;
        default: return 0.0f;
    }
}

}  // namespace game
