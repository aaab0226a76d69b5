/*
 * Fakes for the interfaces through which the world model reaches achievements, task chains,
 * windows, the tutorial and the scenery. A test sets their public fields, hands them to the model
 * and afterwards reads counters or recorded strings. The view fakes are also scene components, so
 * they can sit on nodes where the model finds them, and they keep the pointer given to LoadData so
 * that the binding can be checked. The guide and the views can write into one shared list, which
 * puts the calls of different objects into a single sequence.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/IAchievementRatioInterface.h"
#include "game/economy/IFactoryView.h"
#include "game/economy/IFactoryWindowInterface.h"
#include "game/economy/IGuideProgressInterface.h"
#include "game/economy/ILoungeView.h"
#include "game/economy/IWorldRootView.h"
#include "game/economy/IWorldTaskInterface.h"
#include "game/economy/IWorldView.h"

namespace game::test {

/// A world's achievements with a ratio set by the test.
class FixedAchievementRatio : public IAchievementRatioInterface {
public:
    explicit FixedAchievementRatio(float ratio) : ratio(ratio) {}
    float GetAchievementRatio() const override { return ratio; }
    // Read at each call, so a test may change the ratio after construction.
    float ratio;
};

/// The task chains: counts what the worlds report.
class FakeTaskChains : public IWorldTaskInterface {
public:
    void AddUnlockFactoryProgress() override { ++factoryProgress; }
    void AddUnlockWorldProgress() override { ++worldProgress; }
    int UnlockFactoryOrderIndex() const override { return orderIndex; }
    int factoryProgress = 0;
    int worldProgress = 0;
    // Set by a test and returned unchanged; the two counters above are what the model's calls
    // alter.
    int orderIndex = 0;
};

/// The windows a factory opens: remembers them as "UISupport <key>" / "UIUnlockShow <key>".
class FakeFactoryWindows : public IFactoryWindowInterface {
public:
    // The factory is dereferenced, so it must not be null. Its key is copied into the text, and
    // the record keeps the old key even if a reset later moves the factory to another one.
    void ShowSupport(FactoryInfo* factoryInfo) override { shown.push_back("UISupport " + factoryInfo->KeyPrefix()); }
    void ShowUnlockShow(FactoryInfo* factoryInfo) override {
        shown.push_back("UIUnlockShow " + factoryInfo->KeyPrefix());
    }
    std::vector<std::string> shown;
};

/// The tutorial at a step set by the test; counts its frames into a shared order list.
class FakeGuide : public IGuideProgressInterface {
public:
    GuideType CurrentGuideType() const override { return step; }
    void OnUpdate() override {
        if (order) order->push_back("guide");
    }
    GuideType step = GuideType::None;
    // Not owned: the list must live as long as the guide is updated. While it is null, updates
    // leave no trace.
    std::vector<std::string>* order = nullptr;
};

/// Scenery that records what the model asks of it, one line per call.
class ViewRecorder {
public:
    std::vector<std::string> calls;
    std::vector<std::string>* order = nullptr;  // shared across views, for frame order

protected:
    // Stores the bare call in the view's own list and, if a shared list is set, the call with the
    // view's name in front: "OnUpdate" here, "factory1 OnUpdate" there.
    void Note(const std::string& call, const std::string& who) {
        calls.push_back(call);
        if (order) order->push_back(who + " " + call);
    }
};

class FakeFactoryView : public engine::Component, public IFactoryView, public ViewRecorder {
public:
    int GetFactoryID() const override { return factoryID; }
    void LoadData(FactoryInfo* factoryInfo) override {
        data = factoryInfo;
        Note("LoadData", Who());
    }
    void InitData() override { Note("InitData", Who()); }
    void RefreshInfo() override { Note("RefreshInfo", Who()); }
    void ShowValueLevelInfo(bool isInit) override {
        // The flag becomes part of the text, so a test can tell the two kinds of call apart.
        Note(isInit ? "ShowValueLevelInfo(true)" : "ShowValueLevelInfo(false)", Who());
    }
    void ShowSpeedLevelInfo() override { Note("ShowSpeedLevelInfo", Who()); }
    void OnUpdate() override { Note("OnUpdate", Who()); }
    // Built from the current ID at each call; a call made before the ID is set would be recorded
    // as factory0.
    std::string Who() const { return "factory" + std::to_string(factoryID); }

    int factoryID = 0;
    // Not owned, and null until LoadData runs, which lets a test see whether the view was bound.
    FactoryInfo* data = nullptr;
};

class FakeLoungeView : public engine::Component, public ILoungeView, public ViewRecorder {
public:
    LoungeInfo::LoungeType GetLoungeType() const override { return type; }
    void LoadData(LoungeInfo* loungeInfo) override {
        data = loungeInfo;
        Note("LoadData", "lounge");
    }
    void InitData() override { Note("InitData", "lounge"); }
    void RefreshInfo() override { Note("RefreshInfo", "lounge"); }
    void ShowLevelInfo() override { Note("ShowLevelInfo", "lounge"); }
    void OnUpdate() override { Note("OnUpdate", "lounge"); }

    // Tells the lounges of a world apart when views are matched. The shared list does not show it:
    // each lounge view is recorded there as "lounge".
    LoungeInfo::LoungeType type = LoungeInfo::LoungeType::Lounge1;
    LoungeInfo* data = nullptr;
};

class FakeWorldView : public engine::Component, public IWorldView, public ViewRecorder {
public:
    int GetPrefabWorldID() const override { return prefabWorldID; }
    void SetPrefabWorldID(int worldID) override { prefabWorldID = worldID; }
    engine::Node* SceneNode() override { return node(); }
    void LoadData(WorldInfo* worldInfo) override {
        data = worldInfo;
        Note("LoadData", "world");
    }
    void InitData() override { Note("InitData", "world"); }
    void OnUpdate() override { Note("OnUpdate", "world"); }

    // The worlds in use are numbered from 1, so 0 matches none of them until a test sets the ID.
    int prefabWorldID = 0;
    WorldInfo* data = nullptr;
};

// Has no per-frame call, so the root is absent from the recorded order of a frame update.
class FakeWorldRootView : public engine::Component, public IWorldRootView, public ViewRecorder {
public:
    engine::Node* SceneNode() override { return node(); }
    void LoadData(WorldManager* worldManager) override {
        data = worldManager;
        Note("LoadData", "root");
    }
    void InitData() override { Note("InitData", "root"); }

    WorldManager* data = nullptr;
};

}  // namespace game::test
