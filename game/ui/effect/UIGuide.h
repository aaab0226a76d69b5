#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "game/economy/GuideType.h"
#include "game/guide/GuideEffect.h"
#include "game/ui/BaseUI.h"

namespace game {

/// The guide window over the factory scene: it shows the main tutorial's finger. The
/// window never takes touches, so the player presses what the finger points at.
class UIGuide : public BaseUI {
public:
    static std::string getPath() { return "UI/UIGuide"; }

    /// One finger per guide key, made on the guide's first show and kept with the window.
    std::map<std::string, std::unique_ptr<IGuideEffect>> guideDict;

    /// Shows the world manager's tutorial (none while a stand-in without a model is installed).
    void OnShow(const UIArgs& args) override;
    void OnClose() override;
    /// The fingers catch up with targets the cameras moved this frame.
    void LateUpdate() override;

    /// Updates the guide's finger every frame until the window closes; asking again for
    /// a guide already running keeps the one routine.
    template <class T>
    void ShowGuide(GuideInfo<T>* guideInfo) {
        if (!guideInfo) {
            ErrLog("ShowGuide without a guide");
            return;
        }
        const std::string key = guideInfo->Key();
        StopRoutine(RoutineName(key));
        StartRoutine(ShowGuiding<T>(guideInfo), RoutineName(key));
    }

    /// The finger of a guide key, or none before its first show.
    IGuideEffect* Effect(const std::string& key) const;

    /// Whether a window with a dimming background, other than the step's own target,
    /// covers the scene: the finger then waits under it rather than float over it.
    bool CoveredByWindow(const BaseUI* target) const;

private:
    static std::string RoutineName(const std::string& key) { return "ShowGuiding_" + key; }

    template <class T>
    engine::Routine ShowGuiding(GuideInfo<T>* guideInfo) {
        const std::string key = guideInfo->Key();
        auto found = guideDict.find(key);
        if (found == guideDict.end())
            found = guideDict.emplace(key, std::make_unique<GuideEffect<T>>(guideInfo, node())).first;
        IGuideEffect* effect = found->second.get();
        while (true) {
            const GuideData<T>* data = guideInfo->CurrentGuideData.get();
            if (CoveredByWindow(data ? dynamic_cast<const BaseUI*>(data->GuideInterface) : nullptr)) effect->Hide();
            else effect->OnUpdate();
            co_await engine::NextFrame{};
        }
    }
};

}  // namespace game
