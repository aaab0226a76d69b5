#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/Singleton.h"

namespace game {

/// Small geometric, random and date helpers shared by the scenes and managers. All
/// operations are static; draws come from the engine's random source.
class ComTool : public Singleton<ComTool> {
public:
    /// The rotation that turns an object whose face is `selfDirection` towards
    /// `targetPos`, with world up as the up hint.
    static engine::Quaternion GetLookTarget(engine::Vector3 selfPos, engine::Vector3 targetPos,
                                            engine::Vector3 selfDirection);
    /// As above with `upwards` as the up hint. The identity when the target sits on
    /// selfPos; faces other than the six axis directions count as forward.
    static engine::Quaternion GetLookTarget(engine::Vector3 selfPos, engine::Vector3 targetPos,
                                            engine::Vector3 selfDirection, engine::Vector3 upwards);

    /// Whether today's local date (from the engine's clock) differs from the local date
    /// of `lastResetDateTick` (100-ns ticks since 0001-01-01; 0 is that first day). A
    /// count that is no date at all is logged and answered with true, so a damaged save
    /// grants the daily reset rather than withholding it for ever.
    static bool IsNeedReset(std::int64_t lastResetDateTick);

    /// A weighted pick: each element's chance is its weight over the total. Arrays of
    /// different lengths log "随机列表数量:{0}和权重列表数量:{1}不一" and give the first
    /// element; so does a draw that chooses nothing (all weights 0). An empty array is
    /// logged and gives T{}.
    template <class T>
    static T RandomList(const std::vector<T>& arr, const std::vector<int>& weightArr);

    /// A random integer in [min, max); min itself when max <= min.
    static int RandomRange(int min, int max);

private:
    friend class Singleton<ComTool>;
    ComTool() = default;
};

template <class T>
T ComTool::RandomList(const std::vector<T>& arr, const std::vector<int>& weightArr) {
    if (arr.empty()) {
        Instance().ErrLog("随机列表为空");
        return T{};
    }
    if (arr.size() != weightArr.size()) {
        Instance().ErrLog(fmt::format("随机列表数量:{0}和权重列表数量:{1}不一", arr.size(), weightArr.size()));
        return arr.front();
    }
    std::int64_t total = 0;
    for (int weight : weightArr) total += weight;
    if (total > INT_MAX) {
        Instance().ErrLog(fmt::format("随机列表的权重总和{0}超出范围", total));
        return arr.front();
    }
    int r = RandomRange(0, static_cast<int>(total));
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if (weightArr[i] > r) return arr[i];
        r -= weightArr[i];
    }
    return arr.front();
}

}  // namespace game
