#include "game/ui/AutoAddListenerButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/core/LogClass.h"
#include "game/ui/UISettingsModel.h"

namespace game {

void AutoAddListenerButton::Awake() {
    btn = node()->GetComponent<engine::Button>();
    if (!btn) {
        LogClass::ErrLog("没有按钮节点", "AutoAddListenerButton", node()->name());
        return;
    }
    if (isNeedVibration) btn->onClick.AddListener([] { UISettingsModel::Instance().PlayButtonVibrate(); });
}

void AutoAddListenerButton::OnDestroy() {
    if (btn && btn->IsAlive()) btn->onClick.RemoveAllListeners();
}

}  // namespace game
