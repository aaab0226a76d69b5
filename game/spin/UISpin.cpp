/*
 * Runs the prize wheel from a button press to the payout. A press leads to StartVideoSpin, after
 * an ad and for one spin of the day's count, or to StartFreeSpin while the tutorial stands at its
 * StartTurn step; both hand a roll, the key of a spin table row, to StartSpin. The tweener holds
 * the running spin and also locks out a second one: OnUpdate advances it, FinishSpin sets the last
 * angle and Pay clears it before crediting the row of rollID. CheckArgs refuses to open the window
 * before SpinManager's Init.
 */
#include "game/spin/UISpin.h"

#include <cmath>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"
#include "game/config/ConfigManager.h"
#include "game/config/SpinConfig.h"
#include "game/economy/BigNumber.h"
#include "game/economy/PlayerManager.h"
#include "game/platform/AdManager.h"
#include "game/spin/SpinManager.h"
#include "game/ui/BuiltInCurve.h"
#include "game/ui/IEffectInterface.h"
#include "game/ui/UI.h"
#include "game/ui/effect/UIEffect.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {

void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

void SetClickable(engine::Button* button, bool clickable) {
    if (button) button->interactable = clickable;
}

constexpr engine::Color kGoldColor{1.0f, 0.757f, 0.027f, 1.0f};
constexpr engine::Color kDiamondColor{0.31f, 0.765f, 0.969f, 1.0f};

const SpinConfig* Table() { return ConfigManager::GetConfig<SpinConfig>(); }

int RowCount() {
    const SpinConfig* table = Table();
    return table ? static_cast<int>(table->tableList.size()) : 0;
}

// Without a producer the rate is 0, so an Earnings prize then shows and pays 0.
double GoldPerSecond() {
    IProduceTimeInterface* produce = SpinManager::Instance().ProduceTimeInterface;
    return produce ? produce->ProduceSpeedSec() : 0.0;
}

}  // namespace

// Decides between the free and the video spin: the buttons, the count label and PressFree all go
// by this one test.
bool UISpin::SpinGuideAtStart() {
    return SpinManager::Instance().GuideManager().CurrentGuideType() == SpinGuideType::StartTurn;
}

void UISpin::Awake() {
    BaseUI::Awake();
    // Before Init there is no guide manager, and GuideManager() would dereference null, so the
    // window registers itself only afterwards.
    if (SpinManager::HasInstance() && SpinManager::Instance().IsInit())
        SpinManager::Instance().GuideManager().SetGuideInterfaceInfo(SpinGuideType::StartTurn, this);
}

bool UISpin::CheckArgs(const UIArgs&) {
    if (SpinManager::HasInstance() && SpinManager::Instance().IsInit()) return true;
    ErrLog("UISpin opens only after the spin manager's start-up");
    return false;
}

void UISpin::OnTextsChanged() {
    RefreshCount();
    LayoutWheel();
    RefreshButtons();
}

void UISpin::OnShow(const UIArgs&) {
    SetClickable(btnHire, SpinManager::Instance().AdPlayCountData().data() > 0);
    SetClickable(btnFree, true);
    RefreshCount();
    LayoutWheel();
    RefreshButtons();
    if (SpinManager::Instance().GuideManager().CurrentGuideType() <= SpinGuideType::StartTurn)
        StartRoutine(ShowGuideLater(), "ShowSpinGuide");
}

engine::Routine UISpin::ShowGuideLater() {
    co_await engine::WaitForSeconds{kGuideDelaySeconds};
    // The UI is looked up after the wait, not before, as it may have gone in the meantime; the
    // guide is then left out.
    UI* ui = UI::Existing();
    if (UIEffect* effect = ui ? ui->GetForm<UIEffect>(true) : nullptr)
        effect->ShowGuide(&SpinManager::Instance().GuideManager());
}

void UISpin::RefreshButtons() {
    const bool free = SpinGuideAtStart();
    if (btnFree) SetActive(btnFree->node(), free);
    if (btnHire) SetActive(btnHire->node(), !free);
}

void UISpin::RefreshCount() {
    if (!lb_adCount) return;
    // The free spin takes nothing from the day's count, so the count stays hidden while that spin
    // is on offer.
    if (SpinGuideAtStart()) {
        SetActive(lb_adCount->node(), false);
        return;
    }
    SetActive(lb_adCount->node(), true);
    const std::vector<int> counts = {SpinManager::Instance().AdPlayCountData().data(), SpinManager::maxCount};
    lb_adCount->SetText(framework::I18N::Instance().getValue("SpinADCount", counts));
}

std::string UISpin::PrizeText(PrizeType prizeType, int rewardValue, double goldPerSecond) {
    // For Earnings the reward value is a number of seconds of production: 2.3 gold per second × 5
    // = 11.5, shown as 11. Pay rounds down the same way.
    if (prizeType == PrizeType::Earnings) return BigNumber(std::floor(goldPerSecond * rewardValue)).ToString();
    return std::to_string(rewardValue);
}

void UISpin::LayoutWheel() {
    if (!actionTarget) return;
    const SpinConfig* table = Table();
    const int sectors = static_cast<int>(actionTarget->childCount());
    if (table && sectors != RowCount())
        WarnLog("the wheel has " + std::to_string(sectors) + " sectors for " + std::to_string(RowCount()) +
                " spin rows");
    const double goldPerSecond = GoldPerSecond();
    for (int i = 0; i < sectors; ++i) {
        engine::Node* sector = actionTarget->GetChild(static_cast<std::size_t>(i));
        // Sectors are spread clockwise by negative angles: of 8, child 2 stands at −90 degrees,
        // and turning the wheel by +90 brings it to the zero position. EndAngleFor relies on this.
        sector->SetLocalEulerAngles({0, 0, -(360.0f / static_cast<float>(sectors)) * static_cast<float>(i)});
        // Row keys count from 1 and children from 0, so child 0 shows row 1. A sector without a
        // row keeps the text and picture it has.
        const SpinInfo* row = table && i < RowCount() ? table->GetConfigInfoByKey(i + 1) : nullptr;
        if (!row) continue;
        engine::Node* textNode = sector->Find("Text");
        engine::Node* imageNode = sector->Find("Image");
        auto* text = textNode ? textNode->GetComponent<engine::Text>() : nullptr;
        auto* image = imageNode ? imageNode->GetComponent<engine::Image>() : nullptr;
        if (text) text->SetText(PrizeText(row->RewardEnum, row->RewardValue, goldPerSecond));
        // Tinted as the currency bar shows gold and diamonds, whether or not the sprite is there.
        if (image && row->RewardEnum == PrizeType::Earnings) {
            ExtendMethod::SetImage(image, "Gold");
            image->SetColor(kGoldColor);
        }
        if (image && row->RewardEnum == PrizeType::Diamond) {
            ExtendMethod::SetImage(image, "Diamond");
            image->SetColor(kDiamondColor);
        }
    }
}

const WindowButtons<UISpin>& UISpin::Buttons() {
    static const WindowButtons<UISpin> buttons = {
        {"btnHire", &UISpin::PressHire},
        {"btnFree", &UISpin::PressFree},
        {"btnClose", &UISpin::PressClose},
    };
    return buttons;
}

void UISpin::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UISpin::PressHire() {
    if (tweener) return;
    if (SpinManager::Instance().AdPlayCountData().data() <= 0) {
        RefreshButtons();
        return;
    }
    // Nothing is deducted yet; the spin is counted in StartVideoSpin, once the ad calls back.
    AdManager::Instance()->ShowRewardAd(AdWatchType::TurnTable, std::function<void()>([this] { StartVideoSpin(); }));
}

void UISpin::PressFree() {
    if (tweener || !SpinGuideAtStart()) return;
    SpinGuideInfoManager& guide = SpinManager::Instance().GuideManager();
    // The tutorial has to move on before the refreshes below, because RefreshButtons and
    // RefreshCount read its current step.
    guide.CompleteGuide(SpinGuideType::StartTurn);
    guide.SetNextGuide();
    StartFreeSpin();
    RefreshButtons();
    // The video button takes the free one's place; its count shows with it.
    RefreshCount();
}

void UISpin::PressClose() {
    // A running spin jumps near its end; closing then pays it at once.
    if (tweener) tweener->elapsed = kCloseJumpSeconds;
    CloseForm();
}

void UISpin::StartVideoSpin() {
    // The video may end after another spin began; one spin at a time.
    if (tweener) return;
    if (!SpinManager::Instance().UsePlayCount()) {
        RefreshCount();
        SetClickable(btnHire, false);
        return;
    }
    RefreshCount();
    SetClickable(btnHire, false);
    SetClickable(btnFree, false);
    const int rows = RowCount();
    if (rows <= 0) {
        ErrLog("the spin table has no rows; nothing to spin");
        return;
    }
    StartSpin(engine::Engine::Current()->random().Range(1, rows + 1));
}

void UISpin::StartFreeSpin() {
    if (tweener) return;
    SetClickable(btnHire, false);
    SetClickable(btnFree, false);
    // The free spin is not random: it stops at a fixed row.
    StartSpin(kFreeRollID);
}

float UISpin::EndAngleFor(int roll, int rows, float offset, float jitter) {
    const int sector = rows > 0 ? 360 / rows : 0;
    // With 8 rows a sector is 45 degrees, so roll 3 gives 45 × 2 = 90 before offset and jitter,
    // the turn that undoes the −90 LayoutWheel gave that sector.
    return static_cast<float>(sector * (roll - 1)) - offset + jitter;
}

void UISpin::StartSpin(int roll) {
    const int rows = RowCount();
    const int sector = rows > 0 ? 360 / rows : 0;
    rollID = roll;
    // Moves the stop away from the sector's middle by up to half its width: with 45-degree sectors
    // a random value of 0 gives −22.5 and 0.5 gives 0.
    const float jitter =
        -static_cast<float>(sector) / 2.0f + static_cast<float>(sector) * engine::Engine::Current()->random().Value();
    endAngle = EndAngleFor(rollID, rows, initAngle, jitter);
    Log("rollID:" + std::to_string(rollID) + " endAngle:" + engine::ToString(endAngle));
    const float current = actionTarget ? actionTarget->localEulerAngles().z : 0.0f;
    // The extra 1080 degrees add three full turns without changing where the wheel stops: from 30
    // to 90 the delta is 1140, ending at 1170, which is 90 again. They also keep the turn forward
    // when the end angle is the smaller one: from 300 to 0 the delta is 780.
    tweener = SpinTween{0, current, endAngle - current + 1080.0f};
}

void UISpin::SetTurn(float z) const {
    if (actionTarget) actionTarget->SetLocalEulerAngles({0, 0, z});
}

void UISpin::OnUpdate() {
    if (!tweener) return;
    tweener->elapsed += engine::Time::deltaTime();
    if (tweener->elapsed < kSpinSeconds) {
        const float p = BuiltInCurve::GetCurve(EaseCurve::OutQuad).Evaluate(tweener->elapsed / kSpinSeconds);
        SetTurn(tweener->startZ + tweener->delta * p);
        return;
    }
    FinishSpin();
}

void UISpin::FinishSpin() {
    if (!tweener) return;
    // Sets the exact end angle, since the last step before it stopped short and a closing window
    // may skip the rest of the turn.
    SetTurn(tweener->startZ + tweener->delta);
    Pay();
}

// Closing mid-spin still pays the prize. After a finished spin the tweener is empty and FinishSpin
// returns, so nothing is paid twice.
void UISpin::OnClose() { FinishSpin(); }

void UISpin::Pay() {
    // Cleared first, so that a later FinishSpin finds no spin to pay and the buttons accept a new
    // one.
    tweener.reset();
    SetClickable(btnHire, SpinManager::Instance().AdPlayCountData().data() > 0);
    SetClickable(btnFree, true);
    const SpinConfig* table = Table();
    const SpinInfo* row = table ? table->GetConfigInfoByKey(rollID) : nullptr;
    // Without a row there is no prize, but the spin has ended and the buttons are already usable
    // again.
    if (!row) return;
    IGoldInterface& purse = PlayerManager::Instance().GoldInterface();
    UI* ui = UI::Existing();
    UIEffect* effect = ui ? ui->GetForm<UIEffect>() : nullptr;
    IEffectInterface* counters = ui ? ui->EffectInterface() : nullptr;
    engine::Vector3 from;
    // The effect starts at the winning sector's picture, or at the sector itself if it has none.
    // Without a matching sector or a canvas, the start point keeps its default and the prize is
    // still paid.
    if (actionTarget && rollID >= 1 && rollID <= static_cast<int>(actionTarget->childCount()) && uiCanvas &&
        uiCanvas->canvas) {
        engine::Node* sector = actionTarget->GetChild(static_cast<std::size_t>(rollID - 1));
        engine::Node* picture = sector->Find("Image");
        from = uiCanvas->canvas->WorldToScreenPoint((picture ? picture : sector)->position());
    }
    if (row->RewardEnum == PrizeType::Earnings) {
        // The rate is read again here, so the amount can differ from the text on the wheel if
        // production changed since LayoutWheel ran.
        const double gold = std::floor(GoldPerSecond() * row->RewardValue);
        Log("奖励为:" + BigNumber(gold).ToString() + "钱");
        // The gold is credited before and apart from the flying effect, which is skipped when its
        // form or the counters are absent.
        purse.AddGold(gold);
        if (effect && counters) effect->ShowGoldEffect(from, counters->GoldEffectScreenPoint());
    } else if (row->RewardEnum == PrizeType::Diamond) {
        Log("奖励为:" + std::to_string(row->RewardValue) + "钻石");
        purse.AddDiamond(row->RewardValue);
        if (effect && counters) effect->ShowDiamondEffect(from, counters->DiamondEffectScreenPoint());
    }
}

bool UISpin::CanShowGuide(SpinGuideType) { return node()->activeInHierarchy(); }

void UISpin::GetStartPos(SpinGuideType, engine::Vector3& position) {
    // Cleared first, so a caller gets the zero position, not a stale one, when the button or the
    // canvas is missing.
    position = {};
    if (!btnFree || !uiCanvas || !uiCanvas->canvas) return;
    const engine::Vector3 p = uiCanvas->canvas->WorldToScreenPoint(btnFree->node()->position());
    position = {p.x, p.y, 0};
}

}  // namespace game
