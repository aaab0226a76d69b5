/*
 * Turns button clicks into OnClick calls and a shared press count, and ties event registrations to
 * the enabled state. Awake wires the buttons, while OnEnable and OnDisable use isRegister so that
 * repeated calls neither register nor withdraw the adapters twice.
 */
#include "game/core/BaseMonBehaviour.h"

#include "engine/scene/Node.h"

namespace game {

namespace {
std::function<void()>& InterstitialRequester() {
    static std::function<void()> requester;
    return requester;
}
}  // namespace

void BaseMonBehaviour::SetInterstitialRequester(std::function<void()> requester) {
    InterstitialRequester() = std::move(requester);
}

void BaseMonBehaviour::CountPress() {
    ++PressButtonCount;
    // The increment comes first, so with a limit of 20 the 21st press is the first to ask, and
    // later presses keep asking until the counter is reset.
    if (PressButtonCount > PRESSMAXCOUNT && InterstitialRequester()) InterstitialRequester()();
}

void BaseMonBehaviour::Awake() {
    for (engine::Button* button : addBtnListenerList) {
        if (!button || !button->IsAlive()) {
            ErrLog("当前有按钮丢失 检测面板");
            continue;
        }
        // The listener holds weak references, so a click arriving after either object is gone is
        // dropped and not counted.
        engine::Weak<BaseMonBehaviour> self(this);
        engine::Weak<engine::Button> source(button);
        button->onClick.AddListener([self, source] {
            BaseMonBehaviour* me = self.Get();
            engine::Button* b = source.Get();
            if (!me || !b) return;
            me->OnClick(b->node()->name());
            CountPress();
        });
    }
}

void BaseMonBehaviour::OnEnable() {
    if (isRegister) return;
    isRegister = true;
    for (auto& adapter : EventList) adapter->RegisterEvent();
}

void BaseMonBehaviour::OnDisable() {
    if (!isRegister) return;
    isRegister = false;
    for (auto& adapter : EventList) adapter->UnRegisterEvent();
}

void BaseMonBehaviour::OnClick(const std::string& name) { WarnLog("有按钮被响应但是方法没有被重写:", name); }

void BaseMonBehaviour::AddAdapter(std::unique_ptr<IEventInter> adapter) {
    // A behaviour that is already enabled (an adapter added late) starts hearing at once.
    if (isRegister) adapter->RegisterEvent();
    EventList.push_back(std::move(adapter));
}

std::string BaseMonBehaviour::NodeName() const { return node() ? node()->name() : std::string(); }

}  // namespace game
