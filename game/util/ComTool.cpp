/*
 * Computes facing rotations, decides whether a daily reset is due and draws random integers. The
 * shorter GetLookTarget passes world up to the full one. The date check reads the current engine's
 * clock, or the system clock when no engine exists.
 */
#include "game/util/ComTool.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"

namespace game {

namespace {

constexpr std::int64_t kTicksPerDay = 24LL * 3600 * engine::kTicksPerSecond;
// The last tick of 9999-12-31, the end of the calendar the ticks count in.
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

bool IsAxis(engine::Vector3 direction, engine::Vector3 axis) { return engine::Approximately(direction, axis, 1e-5f); }

}  // namespace

engine::Quaternion ComTool::GetLookTarget(engine::Vector3 selfPos, engine::Vector3 targetPos,
                                          engine::Vector3 selfDirection) {
    return GetLookTarget(selfPos, targetPos, selfDirection, engine::Vector3::up());
}

engine::Quaternion ComTool::GetLookTarget(engine::Vector3 selfPos, engine::Vector3 targetPos,
                                          engine::Vector3 selfDirection, engine::Vector3 upwards) {
    using engine::Quaternion;
    using engine::Vector3;
    const Vector3 d = targetPos - selfPos;
    // Coinciding points give no direction to look along, so LookRotation is not asked.
    if (engine::Approximately(d, Vector3::zero())) return Quaternion::identity();
    const Quaternion r = Quaternion::LookRotation(d, upwards);
    // Turn the object's own face onto its forward axis first, then forward onto d.
    if (IsAxis(selfDirection, Vector3::back())) return r * Quaternion::Euler(0, 180, 0);
    if (IsAxis(selfDirection, Vector3::up())) return r * Quaternion::Euler(90, 0, 0);
    if (IsAxis(selfDirection, Vector3::down())) return r * Quaternion::Euler(-90, 0, 0);
    if (IsAxis(selfDirection, Vector3::left())) return r * Quaternion::Euler(0, 90, 0);
    if (IsAxis(selfDirection, Vector3::right())) return r * Quaternion::Euler(0, -90, 0);
    return r;
}

bool ComTool::IsNeedReset(std::int64_t lastResetDateTick) {
    if (lastResetDateTick < 0 || lastResetDateTick > kMaxTicks) {
        Instance().ErrLog(fmt::format("IsNeedReset: {0} is not a tick count of a date", lastResetDateTick));
        return true;
    }
    const engine::Engine* engine = engine::Engine::Current();
    const std::int64_t now = engine ? engine->clock().LocalTicks() : engine::SystemClock().LocalTicks();
    // Whole-day division compares calendar days, not elapsed time: 23:59 and 00:01 two minutes
    // later differ. A stored date later than today also counts as different, so setting the clock
    // back triggers a reset.
    return lastResetDateTick / kTicksPerDay != now / kTicksPerDay;
}

// RandomList relies on max being excluded. Weights 1 and 3 draw from 0 to 3: 0 picks the first
// element, while 1, 2 and 3 pick the second.
int ComTool::RandomRange(int min, int max) { return engine::Engine::Current()->random().Range(min, max); }

}  // namespace game
