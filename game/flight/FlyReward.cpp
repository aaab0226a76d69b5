/*
 * Moves one reward flyer through a flight: StartFly takes the type and calls Reset, whose entry
 * tween hands over to RepeMove, and from then on RepeMove and RestThenMove keep calling each
 * other. Update ends the flight by time and OnClick by a tap. The two tweens and the wait routine
 * work on the same node, so StopAnim comes before a new flight or an exit. A currentType of None
 * means that no flight is on.
 */
#include "game/flight/FlyReward.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/flight/UIFlyReward.h"
#include "game/ui/UI.h"
#include "game/util/ComTool.h"

namespace game {

namespace {
constexpr const char* kRestRoutine = "FlyRewardRest";
}  // namespace

void FlyReward::Awake() {
    BaseMonBehaviour::Awake();
    rectTransform = node()->GetComponent<engine::RectTransform>();
    spawnPos = {475, 0, PosZ};
    repePos = {200, 30, PosZ};
    posList = {{200, 300, PosZ}, {0, 0, PosZ}, {200, -300, PosZ}};
    // z stays in front of the window whatever the offset says.
    const engine::Vector3 offset{offsetPos.x, offsetPos.y, 0};
    // With the default offset the entry point becomes (475, -10) and the first posList entry (200,
    // 290).
    spawnPos = spawnPos + offset;
    repePos = repePos + offset;
    for (engine::Vector3& p : posList) p = p + offset;
}

void FlyReward::StartFly() {
    currentType = FlyGoldMgr::Instance().currentType;
    const bool gold = currentType == FlyRewardType::Coin || currentType == FlyRewardType::Test;
    if (nd_Gold) nd_Gold->SetActive(gold);
    if (nd_Gift) nd_Gift->SetActive(!gold);
    Reset();
}

void FlyReward::Reset() {
    StopAnim();
    RandomPos();
    isRecycle = false;
    node()->SetLocalPosition(spawnPos);
    startTime = engine::Time::time();
    dir = 1;
    // The completion holds only a weak reference, since the tween may finish after the component
    // is gone.
    moveTW = engine::DOLocalMove(node(), repePos, ENTER_TIME)
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([self = engine::Weak<FlyReward>(this)] {
                     if (FlyReward* me = self.Get()) me->RepeMove();
                 });
}

// After 64 equal draws the loop gives up and repePos stays as it was, so a list of identical
// points cannot hang it.
void FlyReward::RandomPos() {
    if (posList.empty()) return;
    // Draws again while the pick is where the flyer already rests.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const engine::Vector3 pick =
            posList[static_cast<std::size_t>(ComTool::RandomRange(0, static_cast<int>(posList.size())))];
        if ((pick - repePos).SqrMagnitude() >= 1e-10f) {
            repePos = pick;
            return;
        }
    }
}

void FlyReward::RepeMove() {
    RandomPos();
    dir = -dir;
    // repePos stays unmirrored so that RandomPos can compare it with posList; only the target is
    // flipped. On the first crossing dir is -1, so a pick of (200, 290) leads to (-200, 290).
    const engine::Vector3 end{repePos.x * static_cast<float>(dir), repePos.y, PosZ};
    repeTW = engine::DOLocalPath(node(), GetMovePath(node()->localPosition(), end, PathPoints), ANIM_TIME,
                                 engine::PathType::CatmullRom, 10)
                 .SetEase(engine::Ease::InOutQuad);
    StopRoutine(coDelay);
    coDelay = StartRoutine(RestThenMove(), kRestRoutine);
}

engine::Routine FlyReward::RestThenMove() {
    // The wait starts together with the crossing, so its 7 seconds cover 4 of movement and 3 of
    // rest.
    co_await engine::WaitForSeconds{ANIM_TIME + WAIT_TIME};
    RepeMove();
}

std::vector<engine::Vector3> FlyReward::GetMovePath(engine::Vector3 start, engine::Vector3 end, int number) const {
    if (number <= 0) return {};
    std::vector<engine::Vector3> points(static_cast<std::size_t>(number));
    points[0] = {start.x, start.y * 1.2f, start.z};
    // The last point is overwritten with the end, so the last gap is twice as wide: from x 200 to
    // -200 with 5 points the step is -80 and the points stand at 200, 120, 40, -40 and -200.
    const float step = (end.x - start.x) / static_cast<float>(number);
    for (int i = 1; i < number; ++i)
        points[static_cast<std::size_t>(i)] = {points[static_cast<std::size_t>(i - 1)].x + step,
                                               start.y * 1.2f + GetRamdomLength(i), PosZ};
    points.back() = {end.x, end.y, PosZ};
    return points;
}

float FlyReward::GetRamdomLength(int i) {
    const float r = 0.5f + engine::Engine::Current()->random().Value();
    return i % 2 == 1 ? r : -r;
}

void FlyReward::Update() {
    if (currentType == FlyRewardType::None || isRecycle) return;
    if (engine::Time::time() - startTime < REWARD_DISAPPEAR_TIME) return;
    // Set before the exit so that later frames do not start it again. currentType stays set until
    // the exit completes, so a tap on the way out still opens the offer.
    isRecycle = true;
    StopAnim();
    RecycleMove();
}

void FlyReward::RecycleMove() {
    // dir gives the side the flyer is on or heading for, so with -1 it leaves at x -475.
    const engine::Vector3 end{spawnPos.x * static_cast<float>(dir), spawnPos.y, PosZ};
    moveTW = engine::DOLocalPath(node(), GetMovePath(node()->localPosition(), end, PathPoints), ENTER_TIME,
                                 engine::PathType::CatmullRom, 10)
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([self = engine::Weak<FlyReward>(this)] {
                     FlyReward* me = self.Get();
                     if (!me) return;
                     me->currentType = FlyRewardType::None;
                     FlyGoldMgr::Instance().isFly = false;
                     me->Hide();
                 });
}

void FlyReward::Recycle() {
    StopAnim();
    RecycleMove();
}

void FlyReward::StopAnim() {
    moveTW.Kill();
    repeTW.Kill();
    StopRoutine(coDelay);
    coDelay = {};
}

void FlyReward::OnClick(const std::string&) {
    if (currentType == FlyRewardType::None) return;
    if (currentType != FlyRewardType::Test)
        UI::Instance()->ShowForm<UIFlyReward>(currentType, FlyGoldMgr::Instance().FreeGold());
    StopAnim();
    currentType = FlyRewardType::None;
    Hide();
}

void FlyReward::Hide() { node()->SetActive(false); }

}  // namespace game
