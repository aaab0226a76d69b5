/*
 * Keeps the list of reminders for declined offers. The AddWaitMainFlyInfo event takes a child from
 * the pool, puts it at its starting point, fills it and adds it to flyNodeList; Update then places
 * it by its list index until its info expires and the node goes back to the pool. The index is the
 * row, so removing one entry moves the later ones up. The remaining time is read from the shared
 * info and is not advanced here.
 */
#include "game/flight/WaitMainFlyComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"
#include "game/flight/FlyGoldMgr.h"
#include "game/flight/FlyOffer.h"
#include "game/flight/UIFlyReward.h"
#include "game/ui/BuiltInCurve.h"
#include "game/ui/UI.h"
#include "game/util/BasePoolComponent.h"
#include "game/util/ExtendMethod.h"

namespace game {

void WaitMainFlyComponent_Child::Awake() {
    BaseMonBehaviour::Awake();
    rectTransform = node()->GetComponent<engine::RectTransform>();
}

void WaitMainFlyComponent_Child::Init(std::shared_ptr<WaitMainFlyInfo> info) {
    waitMainFlyInfo = std::move(info);
    createTime = engine::Time::time();
    // The slide into the row starts from this point, so the position must be set before Init is
    // called, as AddWaitMainFlyInfo does.
    if (rectTransform) initAnchoredPosition = rectTransform->anchoredPosition();
    const FlyOffer* offer = waitMainFlyInfo ? FlyOffer::Of(waitMainFlyInfo->type) : nullptr;
    if (!offer || offer->icon.empty()) {
        WarnLog("not find type:", waitMainFlyInfo ? EnumName(waitMainFlyInfo->type) : std::string("none"));
        if (lb_name) lb_name->SetText("");
        return;
    }
    ExtendMethod::SetImage(icon, std::string(offer->icon), false);
    if (lb_name) lb_name->SetText(framework::I18N::Instance().getValue(offer->label));
}

void WaitMainFlyComponent_Child::OnClick(const std::string&) {
    // The info is dropped on recycling, so a tap on a pooled child does nothing.
    if (!waitMainFlyInfo) return;
    UI::Instance()->ShowForm<UIFlyReward>(waitMainFlyInfo->type, waitMainFlyInfo->reward);
}

void WaitMainFlyComponent::Awake() {
    BaseMonBehaviour::Awake();
    if (copyChild) {
        pool = BasePoolComponent::Init(copyChild, node(), node(), PoolAhead);
    } else {
        ErrLog("no reminder template; declined offers leave no reminder");
    }
    // Registered without a template too; AddWaitMainFlyInfo then finds no pool and returns.
    RegEvent(EventEnum::AddWaitMainFlyInfo,
             [this](std::shared_ptr<WaitMainFlyInfo> info) { AddWaitMainFlyInfo(std::move(info)); });
}

void WaitMainFlyComponent::AddWaitMainFlyInfo(std::shared_ptr<WaitMainFlyInfo> info) {
    BasePoolComponent* from = pool.Get();
    if (!from || !info) return;
    auto* child = from->GetNode<WaitMainFlyComponent_Child>(node());
    if (!child) {
        ErrLog("the reminder template has no WaitMainFlyComponent_Child");
        return;
    }
    // It appears at the middle of the screen (where the canvas stands) and slides into its row.
    if (child->rectTransform) {
        const engine::Canvas* canvas = node()->GetComponentInParent<engine::Canvas>();
        const engine::Vector3 at = canvas ? node()->InverseTransformPoint(canvas->node()->position())
                                          : engine::Vector3{};
        child->rectTransform->SetAnchoredPosition({at.x, at.y});
    }
    child->Init(std::move(info));
    flyNodeList.emplace_back(child);
    Place(*child, static_cast<int>(flyNodeList.size()) - 1);
}

std::string WaitMainFlyComponent::LeftTimeText(float remaining) {
    // Rounds down and stops at zero: 14.9 gives "14s", and the last second reads "0s".
    return engine::ToString(static_cast<long long>(std::floor(std::max(0.0f, remaining)))) + "s";
}

void WaitMainFlyComponent::Update() {
    // Goes backwards so that erasing entry k leaves the indices still to visit unchanged. Later
    // entries were already placed this frame and take their new rows on the next one.
    for (auto k = flyNodeList.size(); k-- > 0;) {
        WaitMainFlyComponent_Child* child = flyNodeList[k].Get();
        // A child destroyed elsewhere is dropped from the list without being recycled.
        if (!child || !child->waitMainFlyInfo || child->waitMainFlyInfo->Expired()) {
            flyNodeList.erase(flyNodeList.begin() + static_cast<std::ptrdiff_t>(k));
            if (child) {
                child->waitMainFlyInfo.reset();
                if (BasePoolComponent* to = pool.Get()) to->RecycleNode(child->node());
            }
            continue;
        }
        Place(*child, static_cast<int>(k));
    }
}

void WaitMainFlyComponent::Place(WaitMainFlyComponent_Child& child, int k) {
    const float remaining = child.waitMainFlyInfo ? child.waitMainFlyInfo->RemainingTime() : 0.0f;
    if (child.lb_leftTime) child.lb_leftTime->SetText(LeftTimeText(remaining));
    engine::RectTransform* rect = child.rectTransform;
    if (!rect) return;
    const engine::Vector2 row{0, -RowHeight * static_cast<float>(k)};
    if (remaining < RemoveTime) {
        // With 0.05 seconds left p is (0.2 - 0.05) / 0.2 = 0.75, so the reminder stands three
        // quarters of its width to the right.
        const float p = std::clamp((RemoveTime - remaining) / RemoveTime, 0.0f, 1.0f);
        rect->SetAnchoredPosition({p * rect->rect().width, row.y});
        return;
    }
    const engine::Vector2 at = rect->anchoredPosition();
    const bool arrived = (at - row).SqrMagnitude() < 1e-10f;
    // The button cannot be pressed during the slide into the row.
    if (child.button) child.button->interactable = arrived;
    if (arrived) return;
    // Past MoveTime t stays at 1, so when a row above is removed an older reminder jumps straight
    // from y -240 to -120, while one younger than 0.7 seconds bends its slide towards the new row.
    const float t = std::clamp(static_cast<float>(engine::Time::time() - child.createTime) / MoveTime, 0.0f, 1.0f);
    const float e = BuiltInCurve::GetCurve(EaseCurve::OutSine).Evaluate(t);
    rect->SetAnchoredPosition(child.initAnchoredPosition + (row - child.initAnchoredPosition) * e);
}

std::vector<WaitMainFlyComponent_Child*> WaitMainFlyComponent::Shown() const {
    std::vector<WaitMainFlyComponent_Child*> shown;
    // Destroyed children are skipped, so the result can be shorter than flyNodeList.
    for (const auto& weak : flyNodeList)
        if (WaitMainFlyComponent_Child* child = weak.Get()) shown.push_back(child);
    return shown;
}

}  // namespace game
