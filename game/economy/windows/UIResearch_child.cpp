/*
 * Drives one row that sells the next level of a factory's speed or value line, for gold or for a
 * rewarded video. ShowInfo binds the row to a factory, stores `isMax` and `cost`, and lets the
 * display helpers read them; `type` must name a line before that. Between those calls Update
 * rechecks the gold and switches the buttons, but leaves the texts alone. A level gained through
 * OnClick leads back to ShowInfo, which redraws the row from the new level.
 */
#include "game/economy/windows/UIResearch_child.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/PrizeType.h"
#include "game/economy/BigNumber.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/LevelInfo.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/windows/WindowText.h"
#include "game/platform/AdManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {

void SetActive(engine::Node* node, bool active) {
    if (node) ExtendMethod::SetActiveExpend(node, active);
}

// A factory whose scenery names no picture keeps the template's look.
void SetPicture(engine::Image* image, const std::string& name) {
    if (image && !name.empty()) ExtendMethod::SetImage(image, name);
}

// Lets a widget go straight into SetActive: a null widget gives a null node, which SetActive
// ignores.
engine::Node* NodeOf(engine::Component* component) { return component ? component->node() : nullptr; }

// Null when there is no factory or its component is not a FactoryComponent; ShowValue then leaves
// the pictures as they are.
const FactoryComponent* SceneOf(const FactoryInfo* factory) {
    return factory ? dynamic_cast<const FactoryComponent*>(factory->component) : nullptr;
}

}  // namespace

// The factory keeps ownership of the returned line. Null covers both an unbound row and a `type`
// other than Speed or Value, so callers test this one result.
LevelInfo* UIResearch_child::Line() const {
    if (!factoryInfo) return nullptr;
    switch (type) {
        case ResearchType::Speed: return factoryInfo->ProduceSpeedLevelInfo.get();
        case ResearchType::Value: return factoryInfo->ProduceValueLevelInfo.get();
        default: return nullptr;
    }
}

// Update calls this repeatedly, so the check has to stay silent. A row without a line counts as
// unaffordable.
bool UIResearch_child::CanAfford() const {
    const LevelInfo* line = Line();
    return line &&
           PlayerManager::Instance().GoldInterface().CheckEnoughCount(PrizeType::Gold, line->GetLevelUpCost(), false);
}

// Cycle time is expected to fall with the level, so the next level is subtracted from the current
// one: 3.0 s now and 2.75 s next give 0.25. It reads `level + 1`, which is why ShowSpeed skips it
// at the top level.
std::string UIResearch_child::SpeedStepText(const FactoryInfo& factory, int level) {
    const double saved = static_cast<double>(factory.GetWorkerSpeed(level)) - factory.GetWorkerSpeed(level + 1);
    return engine::ToString(engine::Round(saved, 2)) + "s";
}

// The subtraction comes before the formatting: 120 gold now and 150 at `level + 1` give a gain of
// 30.
std::string UIResearch_child::ValueStepText(const FactoryInfo& factory, int level) {
    return "+" + BigNumber(factory.GetFactoryWorkOneGold(level + 1) - factory.GetFactoryWorkOneGold(level)).ToString();
}

void UIResearch_child::ShowInfo(FactoryInfo* factory, bool offerVideo) {
    // Must precede Line(), which reads this field. If no line is found the row keeps its old texts
    // although the factory has already changed.
    factoryInfo = factory;
    const LevelInfo* line = Line();
    if (!line) {
        ErrLog("no level line to show for this row");
        return;
    }
    // Both values are set before the helpers run, because ShowSpeed, ShowValue and ShowCommon read
    // them instead of asking the line again.
    isMax = line->IsMaxLevel();
    cost = line->GetLevelUpCost();
    if (type == ResearchType::Speed) ShowSpeed();
    else ShowValue();
    // The cast keeps the division fractional; with a maximum of 200, level 50 would fill 0.25 of
    // the bar.
    if (Progress) Progress->SetValue(static_cast<float>(line->Level()) / FactoryInfo::MaxLevel);
    ShowCommon(offerVideo);
}

void UIResearch_child::ShowSpeed() {
    const int level = factoryInfo->SpeedLevel();
    ExtendMethod::SetText(lb_value, isMax ? "-0s" : SpeedStepText(*factoryInfo, level));
}

void UIResearch_child::ShowValue() {
    const int level = factoryInfo->ValueLevel();
    ExtendMethod::SetText(lb_value, isMax ? "+0" : ValueStepText(*factoryInfo, level));
    const auto& adds = factoryInfo->worksAddList;
    // The list holds the levels that add a worker, so the level being bought is looked up: at
    // level 9 the picture shows if 10 is listed.
    SetActive(NodeOf(Image), !isMax && std::find(adds.begin(), adds.end(), level + 1) != adds.end());
    if (const FactoryComponent* scene = SceneOf(factoryInfo)) {
        SetPicture(ProduceImage, scene->produceName);
        SetPicture(ValueImage, scene->toolName);
        SetPicture(Image, scene->toolName);
    }
}

// Relies on ShowInfo having found a line, since Line() is dereferenced here without a test.
void UIResearch_child::ShowCommon(bool offerVideo) {
    const bool affordable = CanAfford();
    ExtendMethod::SetText(lb_levelName, WindowText(isMax ? "Max" : "LevelUp"));
    SetActive(unactive, !(affordable && !isMax));
    ExtendMethod::SetText(lb_level, "lv:" + std::to_string(Line()->Level()));
    ExtendMethod::SetText(lb_cost, BigNumber(cost).ToString());
    // With the offer on, exactly one of the two buttons is visible. Otherwise the level-up button
    // stays visible even when the gold is short, and Update disables it.
    if (offerVideo && !isMax) {
        SetActive(btn_Ad, !affordable);
        SetActive(NodeOf(btn_level), affordable);
    } else {
        SetActive(NodeOf(btn_level), true);
        SetActive(btn_Ad, false);
    }
}

// Works in one direction only: enough gold removes the video button, but a later shortage merely
// disables the level-up button. Bringing the video back takes ShowInfo with `offerVideo` set.
void UIResearch_child::Update() {
    const LevelInfo* line = Line();
    if (!line) return;
    // Tested before the gold, so a rich player cannot re-enable the button at the top level.
    if (line->IsMaxLevel()) {
        SetActive(unactive, true);
        if (btn_level) btn_level->interactable = false;
        return;
    }
    const bool affordable = CanAfford();
    if (btn_level) btn_level->interactable = affordable;
    SetActive(unactive, !affordable);
    if (affordable) {
        // The gold suffices again: the video gives way to the level-up button.
        SetActive(btn_Ad, false);
        SetActive(NodeOf(btn_level), true);
    }
}

bool UIResearch_child::LevelUp(bool passCheckMoney) {
    if (!factoryInfo) return false;
    switch (type) {
        case ResearchType::Speed: return factoryInfo->LevelUpSpeed(passCheckMoney);
        case ResearchType::Value: return factoryInfo->LevelUpValue(passCheckMoney);
        default: return false;
    }
}

void UIResearch_child::OnClick(const std::string& name) {
    if (name == "btn_level") {
        if (LevelUp(false)) ShowInfo(factoryInfo, true);
        return;
    }
    if (name == "btn_Ad") {
        // No video starts when there is no level left to grant.
        if (!Line() || Line()->IsMaxLevel()) return;
        // The row may be gone when the video ends, hence the weak handle. The factory is held by
        // plain pointer and has to outlive the video.
        engine::Weak<UIResearch_child> self(this);
        FactoryInfo* factory = factoryInfo;
        const ResearchType line = type;
        AdManager::Instance()->ShowRewardAd(AdWatchType::LevelFactory, std::function<void()>([self, factory, line] {
                                                // The reward goes to the line the video was watched for, even if the
                                                // row shows another factory by the time it ends.
                                                const bool done = line == ResearchType::Speed
                                                                      ? factory->LevelUpSpeed(true)
                                                                      : factory->LevelUpValue(true);
                                                UIResearch_child* row = self.Get();
                                                // Redraws only a row that still exists and still
                                                // shows this factory; passing false keeps the next
                                                // video from being offered straight away.
                                                if (done && row && row->factoryInfo == factory)
                                                    row->ShowInfo(factory, false);
                                            }));
        return;
    }
    BaseMonBehaviour::OnClick(name);
}

}  // namespace game
