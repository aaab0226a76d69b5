/*
 * Shows one factory's figures, upgrade rows and pictures, and offers a reset once its value and
 * speed lines are full. The argument is a sort ID that is resolved in the current world, both when
 * the opening is checked and again when the window is shown. The resulting factoryInfo then feeds
 * all the drawing methods. A level-up event or a finished reset redraws the figures and rows,
 * while pictures and title are set only at opening. The window also serves the tutorial, telling
 * it when and where to point.
 */
#include "game/economy/windows/UIResearch.h"

#include "engine/scene/Node.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Rounding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/PrizeType.h"
#include "game/core/EventManager.h"
#include "game/economy/BigNumber.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/PlayerManager.h"
#include "game/economy/WorldInfo.h"
#include "game/economy/WorldManager.h"
#include "game/economy/windows/UIResearch_child.h"
#include "game/economy/windows/WindowText.h"
#include "game/platform/AdManager.h"
#include "game/scene/FactoryComponent.h"
#include "game/ui/UICanvas.h"
#include "game/util/ExtendMethod.h"

namespace game {

namespace {

// A text on the node itself wins over one found among its children.
engine::Text* TextIn(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* text = node->GetComponent<engine::Text>()) return text;
    return node->GetComponentInChildren<engine::Text>(true);
}

}  // namespace

// Two decimals are kept, so 1.256 becomes "1.26s".
std::string UIResearch::CycleText(float seconds) { return engine::ToString(engine::Round(seconds, 2)) + "s"; }

void UIResearch::Awake() {
    BaseUI::Awake();
    childList = node()->GetComponentsInChildren<UIResearch_child>(true);
    RegEvent(EventEnum::Factory_LevelUp, [this](FactoryInfo* factory, LevelInfo*) {
        // The event arrives for any factory, so levels gained elsewhere are ignored, as are those
        // that come before a factory has been shown.
        if (factory && factory == factoryInfo) {
            ShowFigures();
            ShowRows();
        }
    });
    // The tutorial's last pointing step is this window; opening it for the first time
    // ends the tutorial.
    if (IGuideProgressInterface* guide = WorldManager::Instance().Guide()) {
        guide->SetGuideInterfaceInfo(GuideType::LevelUpFactory, this);
        guide->SetGuide(GuideType::End);
    }
}

// On failure the result is null and problem holds the reason for the log; on success problem is
// left untouched. A factory has to exist in the current world and be unlocked to be returned.
FactoryInfo* UIResearch::FactoryOf(const UIArgs& args, std::string& problem) const {
    const int* sortID = UIArg<int>(args);
    if (!sortID) {
        problem = args.empty() ? "no factory sort ID given" : "the argument is not a factory sort ID (int)";
        return nullptr;
    }
    const WorldInfo* world = WorldManager::Instance().CurrentWorldInfo;
    FactoryInfo* factory = world ? world->GetFactory(*sortID) : nullptr;
    if (!factory) {
        problem = "no factory with sort ID " + std::to_string(*sortID) + " in the current world";
        return nullptr;
    }
    if (!factory->IsUnlock()) {
        problem = "factory " + std::to_string(*sortID) + " is still locked";
        return nullptr;
    }
    return factory;
}

bool UIResearch::CheckArgs(const UIArgs& args) {
    std::string problem;
    if (FactoryOf(args, problem)) return true;
    ErrLog("UIResearch does not open: " + problem);
    return false;
}

void UIResearch::OnShow(const UIArgs& args) {
    std::string problem;
    // The lookup is repeated because CheckArgs keeps only a yes or no. Its failures were logged
    // there, so this one returns quietly.
    factoryInfo = FactoryOf(args, problem);
    if (!factoryInfo) return;
    ShowFigures();
    ShowRows();
    ShowPictures();
}

void UIResearch::ShowFigures() {
    if (!factoryInfo) return;
    const int valueLevel = factoryInfo->ValueLevel();
    const auto& adds = factoryInfo->worksAddList;
    if (Woker) {
        // Child i appears once the value level reaches entry i of worksAddList. With entries 1, 10
        // and 25 and level 12, the first two children show. Children beyond the end of the list
        // stay hidden, and the index test comes first so that the list is never read past its end.
        for (std::size_t i = 0; i < Woker->childCount(); ++i)
            ExtendMethod::SetActiveExpend(Woker->GetChild(i), i < adds.size() && valueLevel >= adds[i]);
    }
    ExtendMethod::SetText(TextIn(Time), CycleText(factoryInfo->GetWorkerSpeed(factoryInfo->SpeedLevel())));
    ExtendMethod::SetText(TextIn(Value), BigNumber(factoryInfo->GetFactoryWorkOneGold(valueLevel)).ToString());
    if (resetImage) ExtendMethod::SetActiveExpend(resetImage, factoryInfo->StageLevel() > 0);
    if (btn_rest) {
        // The reset button needs both lines at their top and a stage still left to gain; at the
        // last stage it stays hidden even with both lines full.
        const bool linesAtTop = factoryInfo->ProduceValueLevelInfo->IsMaxLevel() &&
                                factoryInfo->ProduceSpeedLevelInfo->IsMaxLevel();
        ExtendMethod::SetActiveExpend(btn_rest, !factoryInfo->StageLevelInfo->IsMaxLevel() && linesAtTop);
    }
}

void UIResearch::ShowRows() {
    for (UIResearch_child* row : childList)
        if (row) row->ShowInfo(factoryInfo, false);
}

void UIResearch::ShowPictures() {
    if (!factoryInfo) return;
    // The cast gives null when the factory has no component or one of another type; the product
    // picture is then left alone and the raw material is hidden.
    const auto* scene = dynamic_cast<const FactoryComponent*>(factoryInfo->component);
    // A factory whose scenery names no product picture keeps the template's look.
    if (scene && ValueImage && !scene->produceName.empty()) ExtendMethod::SetImage(ValueImage, scene->produceName);
    if (rawNode) {
        // A factory without raw material shows its product alone.
        const bool hasRaw = scene && !scene->rawName.empty();
        if (hasRaw) ExtendMethod::SetImage(rawNode, scene->rawName);
        else ExtendMethod::ClearImage(rawNode);
        ExtendMethod::SetActiveExpend(rawNode->node(), hasRaw);
    }
    // The title's key joins world and sort ID, so factory 3 of world 1 uses "factory_title_1_3".
    // World 0 stands in when the factory has no world.
    const int worldID = factoryInfo->WorldInfo ? factoryInfo->WorldInfo->WorldID : 0;
    ExtendMethod::SetText(
        lb_title, WindowText("factory_title_" + std::to_string(worldID) + "_" + std::to_string(factoryInfo->SortID)));
}

const WindowButtons<UIResearch>& UIResearch::Buttons() {
    static const WindowButtons<UIResearch> buttons = {{"btn_rest", &UIResearch::PressReset}};
    return buttons;
}

void UIResearch::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UIResearch::PressReset() {
    if (!factoryInfo) return;
    // The window may be gone by the time the video ends, so it is held weakly. The factory is a
    // plain pointer and has to outlive the video.
    engine::Weak<UIResearch> self(this);
    FactoryInfo* factory = factoryInfo;
    AdManager::Instance()->ShowRewardAd(AdWatchType::NoReward, std::function<void()>([self, factory] {
                                            // The reset does not depend on the window: it is
                                            // applied even if that has been closed, and only the
                                            // redraw is skipped.
                                            if (!factory->ResetFactory(true)) return;
                                            UIResearch* window = self.Get();
                                            // The window may have moved on to another factory
                                            // meanwhile, and that one's figures need no redraw.
                                            if (window && window->factoryInfo == factory) {
                                                window->ShowFigures();
                                                window->ShowRows();
                                            }
                                        }));
}

void UIResearch::OnClose() { ReleaseWorldCamera(); }

// The tutorial may point here only while the window is visible and the gold covers the next value
// level; with too little gold the step would ask for a purchase that cannot be made.
bool UIResearch::CanShowGuide(GuideType guideType) {
    if (guideType != GuideType::LevelUpFactory || !factoryInfo) return false;
    return node()->activeInHierarchy() &&
           PlayerManager::Instance().GoldInterface().CheckEnoughCount(
               PrizeType::Gold, factoryInfo->ProduceValueLevelInfo->GetLevelUpCost(), false);
}

void UIResearch::GetStartPos(GuideType guideType, engine::Vector3& position) {
    // Zero is the answer whenever the first row, its unactive node or the canvas is missing, so
    // the caller never keeps an old value.
    position = {};
    if (guideType != GuideType::LevelUpFactory || childList.empty() || !childList.front() ||
        !childList.front()->unactive || !uiCanvas || !uiCanvas->canvas)
        return;
    const engine::Vector3 p = uiCanvas->canvas->WorldToScreenPoint(childList.front()->unactive->position());
    // The depth is dropped, since only the place on the screen matters.
    position = {p.x, p.y, 0};
}

}  // namespace game
