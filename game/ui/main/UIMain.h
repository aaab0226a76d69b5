#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "game/economy/BattleType.h"
#include "game/economy/GuideType.h"
#include "game/economy/IGuideInterface.h"
#include "game/ui/BaseUI.h"
#include "game/ui/WindowButtons.h"

namespace engine {
class Node;
class RectTransform;
}  // namespace engine

namespace game {

class CameraMoveComponent;
class FactoryInfo;
class LayoutComponent;
class WorldInfo;

/// The factory scene's bar: the buttons that open the other windows, the reward
/// badges, the world navigation and the arrow toward the next factory the player
/// can afford. Everything shown is recomputed from the models.
class UIMain : public BaseUI, public IGuideInterface<GuideType>, public IGuidePressInterface<GuideType> {
public:
    static std::string getPath() { return "UI/UIMain"; }

    engine::Node* tip_Achievement = nullptr;
    engine::Node* tip_Task = nullptr;
    engine::Node* btnNoAd = nullptr;
    engine::Node* btnPre = nullptr;
    engine::Node* btnPortal = nullptr;
    engine::Node* NextRedPoint = nullptr;
    engine::RectTransform* newFloor = nullptr;
    /// The gift buttons, one UIMain_GiftChild cell per waiting gift.
    LayoutComponent* layoutComponent = nullptr;
    engine::Node* btnShop = nullptr;
    engine::Node* btnUpgrade = nullptr;
    engine::Node* btnTask = nullptr;
    engine::Node* btnAchievement = nullptr;
    engine::Node* btnSpin = nullptr;
    engine::Node* btnfarm = nullptr;

    /// How many rewards wait for collection; the task and achievement models install
    /// them as they come into being. Without one its badge stays hidden.
    using RewardCounter = std::function<int()>;
    static void SetTaskRewardCounter(RewardCounter counter);
    static void SetAchievementRewardCounter(RewardCounter counter);

    void Awake() override;
    void Update() override;
    void OnShow(const UIArgs& args) override;
    /// The buttons OnClick presses; the data check requires each in the template.
    static const WindowButtons<UIMain>& Buttons();
    void OnClick(const std::string& name) override;

    void RefreshTaskTip();
    void RefreshAchievementTip();
    /// One cell per gift of the gift manager's list, in its order.
    void RefreshGiftList();
    void RefreshWorldButtons();
    void RefreshFarmButton();
    /// The next-world badge and the arrow; the per-frame step.
    void RefreshNextWorldTip();
    void RefreshNewFloor();

    /// Index in the world manager's list of the world the camera looks at.
    int LookedWorldIndex() const;
    /// Looks at world `index` (an unlocked one also becomes current); out of range does nothing.
    void LookAtWorld(int index);

    /// Screen point of the button the tutorial points at for `guideType`; (0, 0, 0) for others.
    engine::Vector3 GetStartPos(GuideType guideType) const;
    void GetStartPos(GuideType guideType, engine::Vector3& position) override { position = GetStartPos(guideType); }
    /// False only for the steps the factory level window holds back while it is on screen.
    bool CanShowGuide(GuideType guideType) override;

    /// Where the arrow goes for a factory at local x on a canvas `width` wide: hidden
    /// (false) while on screen, else the side (+1/−1) and x clamped to the edge.
    struct ArrowPlace {
        bool show = false;
        float side = 1;
        float x = 0;
    };
    static ArrowPlace PlaceArrow(float x, float width);

private:
    void PressAchievement();
    void PressTask();
    void PressShop();
    void PressSpin();
    void PressUpgrade();
    void PressPre();
    void PressPortal();
    void PressNewFloor();
    void PressSetting();
    void PressFarm();
    /// The no-ads offers.
    void PressNoAd();
    CameraMoveComponent* LookCamera() const;
    WorldInfo* LookedWorld() const;
    void ChangeBattleType(BattleType battleType);
    void FocusFirstLockedFactory();
    /// Tells the tutorial a button of its step was pressed.
    static void CompleteGuide(GuideType guideType);
    static FactoryInfo* FirstLockedFactory(const WorldInfo& world);
    static void SetTip(engine::Node* tip, int count);

    /// The looked-at world when no world camera is in the scene.
    int lookIndex_ = -1;
    /// The world camera once found, so the per-frame step does not search the scene.
    mutable engine::Weak<CameraMoveComponent> lookCamera_;
};

}  // namespace game
