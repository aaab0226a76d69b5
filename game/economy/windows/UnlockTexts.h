#pragma once

#include <string>

namespace game {

/// The texts the unlock windows and panels share, and the purse question they all ask.
class UnlockTexts {
public:
    /// The amount with its unit suffix ("1.23K").
    static std::string PriceText(double price);
    /// The configured wait in its shortest form with an "s": 30s, 2.5s.
    static std::string WaitTimeText(float seconds);
    /// Minutes and seconds of the time left, two digits each ("01:15"); nothing left reads 00:00.
    static std::string CountdownText(float leftSeconds);
    /// Whether the purse holds `price` in gold; never shows the shortage message.
    static bool EnoughGold(double price);
};

}  // namespace game
