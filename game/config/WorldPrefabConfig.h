#pragma once

#include <string>
#include <string_view>

#include "game/config/BaseConfigurationTable.h"

namespace game {

/// One world of the row of worlds.
class WorldPrefabConfigInfo : public BaseConfig {
public:
    static constexpr std::string_view KeyField = "ID";

    int ID = 0;            // world number, from 1
    std::string Prefab;    // template of the world's scene content
    float UnlockTime = 0;  // seconds an unlock of this world waits after paying

    int GetKey() const override { return ID; }
    void Read(const RecordReader& r) {
        r.Int("ID", ID);
        r.String("Prefab", Prefab);
        r.Float("UnlockTime", UnlockTime, Range::AtLeast(0));
    }
};

class WorldPrefabConfig : public BaseConfigurationTable<WorldPrefabConfigInfo> {};

}  // namespace game
