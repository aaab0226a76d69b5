#pragma once

#include <string>

#include "game/config/ConfigAsset.h"

namespace game {

/// The templates and materials that start-up and the scene need, by resource path or name.
/// Stored as { "type": "General", "data": { "LbText": "Prefabs/LbText", ... } }.
class General : public ConfigAsset {
public:
    std::string LbText;             // floating-text node pool
    std::string Finger;             // tutorial finger node pool
    std::string Worker;             // factory worker pool
    std::string Walker;             // walking character
    std::string WorkerProgress;     // worker progress-bar pool
    std::string ShowAnimation;      // factory appearance clip
    std::string TouchMaterial;      // highlight of a touchable object
    std::string CantTouchMaterial;  // highlight of an object that cannot be touched
    std::string Material;
    std::string FarmDecorationLockUI;  // farm decoration lock pool
    std::string Farm;                  // the farm scene object

    bool IsTable() const override { return false; }
    void ReadAsset(const AssetSource& source) override {
        source.ReadData([this](const RecordReader& r) { Read(r); });
    }
    void Read(const RecordReader& r) {
        r.String("LbText", LbText);
        r.String("Finger", Finger);
        r.String("Worker", Worker);
        r.String("Walker", Walker);
        r.String("WorkerProgress", WorkerProgress);
        r.String("ShowAnimation", ShowAnimation);
        r.String("TouchMaterial", TouchMaterial);
        r.String("CantTouchMaterial", CantTouchMaterial);
        r.String("Material", Material);
        r.String("FarmDecorationLockUI", FarmDecorationLockUI);
        r.String("Farm", Farm);
    }
};

}  // namespace game
