#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"

namespace engine {
class KeyValueStore;
}

namespace game {

class BaseSaveData;

/// The registry of every saved value and the game's door to the key-value store.
/// Its frame step writes the values that changed during the frame and commits them
/// as one transaction; the store is flushed to disk once a minute (beside the frame,
/// KeyValueStore::Flush), and the engine saves it when the application pauses or quits. Values report their change
/// (MarkChanged), so a frame visits only the values that changed.
class LocalSave : public Singleton<LocalSave> {
public:
    static constexpr float saveTime = 60.0f;

    /// Frame step: writes the changed values and counts towards the once-a-minute flush.
    void OnUpdate();
    /// Writes every changed value, in registration order, as one commit.
    void WriteChanged();
    /// A value changed and waits for WriteChanged; called by the value.
    void MarkChanged(BaseSaveData* value) { changed.push_back(value); }
    /// Clears the whole store, platform keys included, and returns every value to its default.
    void ResetAllData();

    /// Adds a value; answers its place in the order of writing.
    std::uint64_t Register(BaseSaveData* value) {
        list.push_back(value);
        return ++registered_;
    }
    void Unregister(BaseSaveData* value);
    const std::vector<BaseSaveData*>& values() const { return list; }
    float currentTime() const { return currentTime_; }

    // Pass-throughs to the store.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static bool HasKey(std::string_view key);
    static void Save();
    static void DeleteAll();

private:
    static engine::KeyValueStore& Store();

    std::vector<BaseSaveData*> list;
    std::vector<BaseSaveData*> changed;  // marked since the last WriteChanged, in the order of change
    std::uint64_t registered_ = 0;
    float currentTime_ = 0;
};

}  // namespace game
