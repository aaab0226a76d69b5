/*
 * Hooks the click sound, and a vibration if asked for, onto the Button of the same node.
 */
#include "game/ui/AutoAddListenerButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/core/LogClass.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SystemManager.h"

namespace game {

void AutoAddListenerButton::Awake() {
    btn = node()->GetComponent<engine::Button>();
    if (!btn) {
        LogClass::ErrLog("没有按钮节点", "AutoAddListenerButton", node()->name());
        return;
    }
    // Every such button clicks audibly; the sound follows the sound switch.
    btn->onClick.AddListener([] {
        // Looked up at each press, so a press without a sound manager is just silent.
        if (SoundManager* sounds = SoundManager::Existing()) sounds->PlayerSoundName(kClickSound);
    });
    // The flag is read once, here, so it must be set before Awake runs.
    if (isNeedVibration) btn->onClick.AddListener([] { SystemManager::Instance().PlayButtonVibrate(); });
}

void AutoAddListenerButton::OnDestroy() {
    if (btn && btn->IsAlive()) btn->onClick.RemoveAllListeners();
}

}  // namespace game
