/*
 * Connects three task rows to the three chains held by TaskManager. OnShow binds them,
 * TaskValueChange redraws them, and btnCollect asks each to collect. The window also registers
 * itself as the CompleteTask guide target and reports the first row's button as a screen point.
 */
#include "game/goals/windows/UITask.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/EventManager.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/WorldManager.h"
#include "game/goals/TaskManager.h"
#include "game/goals/windows/UITask_Child.h"
#include "game/ui/UICanvas.h"

namespace game {

void UITask::Awake() {
    BaseUI::Awake();
    RegEvent(EventEnum::TaskValueChange, [this](TaskInfo*) { RefreshRows(); });
    if (IGuideProgressInterface* guide = WorldManager::Instance().Guide())
        guide->SetGuideInterfaceInfo(GuideType::CompleteTask, this);
}

void UITask::OnShow(const UIArgs&) {
    TaskManager& tasks = TaskManager::Instance();
    if (normalTask) normalTask->SetTaskInfo(tasks.chainTaskInfo1.get());
    if (normalTask2) normalTask2->SetTaskInfo(tasks.chainTaskInfo2.get());
    if (loopTask) loopTask->SetTaskInfo(tasks.chainTaskInfo3.get());
}

const WindowButtons<UITask>& UITask::Buttons() {
    static const WindowButtons<UITask> buttons = {{"btnCollect", &UITask::PressCollectAll}};
    return buttons;
}

void UITask::OnClick(const std::string& name) {
    if (!Buttons().Press(*this, name)) BaseUI::OnClick(name);
}

void UITask::PressCollectAll() {
    // Collect itself refuses when there is no reward to take, so no state check is needed here.
    for (UITask_Child* row : {normalTask, normalTask2, loopTask})
        if (row) row->Collect();
}

void UITask::RefreshRows() {
    // A row sliding out is skipped, because its chain has already moved on and a refresh would
    // show the next task too early; SlideToNext refreshes it once it is out.
    for (UITask_Child* row : {normalTask, normalTask2, loopTask})
        if (row && !row->Sliding()) row->Refresh();
}

bool UITask::CanShowGuide(GuideType) { return true; }

void UITask::GetStartPos(GuideType guideType, engine::Vector3& position) {
    // Callers get the zero vector whenever the step is another one or a needed object is missing.
    position = {};
    if (guideType != GuideType::CompleteTask || !normalTask || !normalTask->btn_get || !uiCanvas || !uiCanvas->canvas)
        return;
    const engine::Vector3 p = uiCanvas->canvas->WorldToScreenPoint(normalTask->btn_get->node()->position());
    position = {p.x, p.y, 0};
}

}  // namespace game
