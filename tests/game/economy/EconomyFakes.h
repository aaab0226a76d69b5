#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/economy/IOfflineInterface.h"
#include "game/economy/IProduceTimeInterface.h"

namespace game::test {

/// The worlds' production rate, set by the test.
class FakeProduction : public IProduceTimeInterface {
public:
    double ProduceSpeedSec() override { return speed; }
    double speed = 0;
};

/// The offline window: remembers every absence it was asked to show and hands it on.
class FakeOfflineWindow : public IOfflineInterface {
public:
    void ShowUIOffice(std::int64_t endSecTime) override {
        shown.push_back(endSecTime);
        if (onShow) onShow(endSecTime);
    }
    std::vector<std::int64_t> shown;
    std::function<void(std::int64_t)> onShow;
};

/// Unlocked factories per world, set by the test.
class FakeWorlds {
public:
    std::function<int(int)> UnlockCount() {
        return [this](int worldID) {
            auto it = unlocked.find(worldID);
            return it != unlocked.end() ? it->second : 0;
        };
    }
    std::map<int, int> unlocked;
};

}  // namespace game::test
