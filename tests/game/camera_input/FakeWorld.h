#pragma once

#include <string>
#include <vector>

#include "game/camera_input/IWatchWorld.h"
#include "game/camera_input/IWatchWorldSource.h"

namespace game::test {

/// A world as the world camera sees it; every call is written to a shared journal.
class FakeWorld : public IWatchWorld {
public:
    FakeWorld(std::string name_, CameraArea area_, std::vector<std::string>* journal_, bool unlocked_ = true)
        : name(std::move(name_)), area(area_), unlocked(unlocked_), journal(journal_) {}

    CameraArea GetCameraArea() const override { return area; }
    void SetSceneryActive(bool active) override {
        sceneryActive = active;
        Write(active ? "scenery on" : "scenery off");
    }
    void ApplySky() override { Write("sky"); }
    void ShowWorldInfo() override { Write("show"); }
    void HideWorldInfo() override { Write("hide"); }
    bool IsUnlocked() const override { return unlocked; }

    std::string name;
    CameraArea area;
    bool unlocked;
    bool sceneryActive = false;

private:
    void Write(const std::string& what) {
        if (journal) journal->push_back(name + " " + what);
    }
    std::vector<std::string>* journal;
};

/// The world manager's side: the list of worlds and the current one.
class FakeWorldSource : public IWatchWorldSource {
public:
    std::vector<IWatchWorld*> GetWatchWorlds() override { return worlds; }
    void ChangeCurrentWorld(IWatchWorld* world) override { current = world; }

    std::vector<IWatchWorld*> worlds;
    IWatchWorld* current = nullptr;
};

}  // namespace game::test
