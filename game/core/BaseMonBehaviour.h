#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "game/core/EventFunAdapter.h"
#include "game/core/LogText.h"

namespace game {

/// Base of every scene behaviour of the game.
///
/// Awake wires each button of addBtnListenerList to OnClick(<button name>) and to
/// the shared press counter; event handlers added with RegEvent are registered
/// while the behaviour is enabled and withdrawn while it is disabled. Subclasses
/// that override Awake, OnEnable or OnDisable call the base version first.
class BaseMonBehaviour : public engine::Behaviour {
public:
    /// Buttons the template lists; each press reaches OnClick with the button's name.
    std::vector<engine::Button*> addBtnListenerList;
    std::vector<std::unique_ptr<IEventInter>> EventList;
    bool isRegister = false;

    /// Wired presses since the last ad request, shared by every behaviour.
    static inline int PressButtonCount = 0;
    static constexpr int PRESSMAXCOUNT = 20;
    /// What a press beyond PRESSMAXCOUNT asks for; the ad facade installs it and
    /// sets PressButtonCount back to 0 on every ad request.
    static void SetInterstitialRequester(std::function<void()> requester);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnClick(const std::string& name);

    /// Message plus the text of every argument, as "[type],[node]:message".
    template <class... Args>
    void Log(std::string_view message, const Args&... args) const {
        LogClass::Log(JoinLogText(message, args...), FullTypeName(), NodeName());
    }
    template <class... Args>
    void WarnLog(std::string_view message, const Args&... args) const {
        LogClass::WarnLog(JoinLogText(message, args...), FullTypeName(), NodeName());
    }
    template <class... Args>
    void ErrLog(std::string_view message, const Args&... args) const {
        LogClass::ErrLog(JoinLogText(message, args...), FullTypeName(), NodeName());
    }

protected:
    /// Keeps a handler to register while enabled: RegEvent(EventEnum::GoldChange, &UIMain::OnGold)
    /// or RegEvent(EventEnum::Sound, [this] { ... }). Call it before the first enable (in Awake).
    template <class M>
    void RegEvent(EventEnum eventType, M handler) {
        if constexpr (std::is_member_function_pointer_v<M>)
            AddAdapter(
                MakeEventAdapter(eventType, MakeHandler(static_cast<typename MemberClass<M>::type*>(this), handler)));
        else AddAdapter(MakeEventAdapter(eventType, MakeHandler(this, std::move(handler))));
    }

    /// One wired press: counts it and asks for an interstitial past the limit.
    static void CountPress();

private:
    void AddAdapter(std::unique_ptr<IEventInter> adapter);
    std::string NodeName() const;
};

}  // namespace game
