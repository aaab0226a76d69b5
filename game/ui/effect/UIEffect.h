#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "game/guide/GuideEffect.h"
#include "game/ui/BaseUI.h"
#include "game/ui/effect/FlyEffect.h"

namespace engine {
class Node;
}

namespace game {

/// The effect window over the interface: throws gold and diamond icons from a point to
/// the currency counters, and shows the fingers of guides other than the main one.
class UIEffect : public BaseUI {
public:
    static std::string getPath() { return "UI/UIEffect"; }

    /// Icon templates inside the window template; either may be absent.
    engine::Node* Coin = nullptr;
    engine::Node* Diamond = nullptr;
    /// Built when the window is created, only for icons that are there.
    std::unique_ptr<FlyEffect> goldEffect;
    std::unique_ptr<FlyEffect> diamondEffect;
    /// The finger of each guide shown here, by guide key; kept when the window closes.
    std::map<std::string, std::unique_ptr<IGuideEffect>> guideDict;

    void Awake() override;
    void OnShow(const UIArgs& args) override { (void)args; }
    /// Stops every routine of the window.
    void OnClose() override;
    /// The guide fingers catch up with targets that moved this frame.
    void LateUpdate() override;

    void ShowGoldEffect(engine::Vector3 startScreenPoint, engine::Vector2 endScreenPoint);
    void ShowDiamondEffect(engine::Vector3 startScreenPoint, engine::Vector2 endScreenPoint);

    /// Updates the guide's finger every frame from now on. A guide whose key was shown
    /// before only logs "guide is beginning", also after the window closed and opened.
    template <class T>
    void ShowGuide(GuideInfo<T>* guideInfo) {
        if (!guideInfo) {
            ErrLog("ShowGuide without a guide");
            return;
        }
        StartRoutine(ShowGuiding<T>(guideInfo));
    }

    /// The finger of a guide key, or none before its first show.
    IGuideEffect* GuideEffectOf(const std::string& key) const {
        auto found = guideDict.find(key);
        return found == guideDict.end() ? nullptr : found->second.get();
    }

private:
    template <class T>
    engine::Routine ShowGuiding(GuideInfo<T>* guideInfo) {
        const std::string key = guideInfo->Key();
        if (guideDict.contains(key)) {
            WarnLog("guide is beginning");
            co_return;
        }
        IGuideEffect* effect =
            guideDict.emplace(key, std::make_unique<GuideEffect<T>>(guideInfo, node())).first->second.get();
        while (true) {
            effect->OnUpdate();
            co_await engine::NextFrame{};
        }
    }

    void ShowEffect(FlyEffect* effect, engine::Vector3 startScreenPoint, engine::Vector2 endScreenPoint);
};

}  // namespace game
