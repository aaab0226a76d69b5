/*
 * Turns prices and times into the strings the unlock windows show and asks the purse about gold,
 * keeping no state of its own.
 */
#include "game/economy/windows/UnlockTexts.h"

#include <cmath>
#include <cstdint>

#include "engine/text/TextFormat.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"

namespace game {

std::string UnlockTexts::PriceText(double price) { return BigNumber(price).ToString(); }

std::string UnlockTexts::WaitTimeText(float seconds) { return engine::FormatString("{0}s", seconds).text; }

// Negative, infinite and NaN times count as 0, which also keeps the cast to a whole number
// defined.
std::string UnlockTexts::CountdownText(float leftSeconds) {
    // Whole seconds of the span, as a time span's Minutes and Seconds parts read them.
    const std::int64_t total = leftSeconds > 0 && std::isfinite(leftSeconds) ? static_cast<std::int64_t>(leftSeconds)
                                                                             : 0;
    // Hours are dropped, not added to the minutes: 75.9 s and 3675 s both read 01:15.
    const int minutes = static_cast<int>((total / 60) % 60);
    const int seconds = static_cast<int>(total % 60);
    return engine::FormatString("{0:00}:{1:00}", minutes, seconds).text;
}

bool UnlockTexts::EnoughGold(double price) {
    return PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Gold, price, false);
}

}  // namespace game
