#include "game/persistence/LocalSave.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "game/persistence/BaseSaveData.h"

namespace game {

engine::KeyValueStore& LocalSave::Store() { return engine::Engine::Current()->store(); }

void LocalSave::Unregister(BaseSaveData* value) {
    std::erase(list, value);
    std::erase(changed, value);  // a value written early by its owner (OnUpdate) is still listed
}

void LocalSave::WriteChanged() {
    // Two values under one key: the one registered later is written last and wins.
    std::sort(changed.begin(), changed.end(), [](const BaseSaveData* a, const BaseSaveData* b) {
        return a->registrationOrder() < b->registrationOrder();
    });
    // Index loop: a value's write never marks values, but stay safe if one does.
    for (std::size_t i = 0; i < changed.size(); ++i) changed[i]->OnUpdate();
    changed.clear();
    Store().CommitFrame();
}

void LocalSave::OnUpdate() {
    WriteChanged();
    currentTime_ += engine::Time::deltaTime();
    if (currentTime_ >= saveTime) {
        currentTime_ = 0;
        Store().Flush();  // durable a moment later, without a frame waiting for the disk
    }
}

void LocalSave::ResetAllData() {
    DeleteAll();
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->DeleteAll();
}

int LocalSave::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void LocalSave::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
float LocalSave::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void LocalSave::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void LocalSave::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool LocalSave::GetBool(std::string_view key, bool defaultValue) {
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
void LocalSave::SetBool(std::string_view key, bool value) { Store().SetInt(key, value ? 1 : 0); }
bool LocalSave::HasKey(std::string_view key) { return Store().HasKey(key); }
void LocalSave::Save() { Store().Save(); }
void LocalSave::DeleteAll() { Store().DeleteAll(); }

}  // namespace game
