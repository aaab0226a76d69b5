#include "game/persistence/BaseSaveData.h"

#include "game/persistence/LocalSave.h"

namespace game {

BaseSaveData::BaseSaveData() : registrationOrder_(LocalSave::Instance().Register(this)) {}

BaseSaveData::~BaseSaveData() {
    // Owners live for the process in the game; tests and resets may end them earlier.
    if (LocalSave::HasInstance()) LocalSave::Instance().Unregister(this);
}

void BaseSaveData::MarkChanged() {
    if (isNeedSave) return;
    isNeedSave = true;
    LocalSave::Instance().MarkChanged(this);
}

void BaseSaveData::OnUpdate() {
    if (!isNeedSave) return;
    isNeedSave = false;
    SetLocalValue();
}

}  // namespace game
