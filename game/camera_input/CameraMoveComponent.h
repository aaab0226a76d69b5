#pragma once

#include "engine/scene/Node.h"
#include "game/camera_input/BaseCameraMoveComponent.h"
#include "game/camera_input/IWatchWorld.h"
#include "game/camera_input/IWatchWorldSource.h"

namespace game {

/// The world camera's controller: looks at one world at a time, pans on drags outside
/// the interface in Move mode, zooms on pinches and the wheel between
/// WatchOrthographicSize and NormalOrthographicSize, and holds on a building (Focus)
/// while the building's window is open. Nothing runs before InitData.
///
/// The worlds come from worldSource, which whoever binds the worlds to the scene sets;
/// without one, only the watched world itself is shown and none becomes current.
class CameraMoveComponent : public BaseCameraMoveComponent {
public:
    /// The widest size, used in Move.
    float NormalOrthographicSize = 20;
    /// The closest size, used in Focus.
    float WatchOrthographicSize = 10;
    IWatchWorldSource* worldSource = nullptr;

    CameraMoveComponent() { MoveSpeed = 10; }

    void Awake() override;

    /// First setup, once per run; needs a look target (ChangeLookTarget first).
    void InitData();
    /// Looks at another world: shows its scenery and hides the others, recentres the
    /// view on it at the current zoom, makes it current when unlocked and emits
    /// ChangeWatchWorld with it.
    void ChangeLookTarget(IWatchWorld* world);
    /// Move: back to the normal size, the look point stays. Focus: the watch size and
    /// the look point just below focusNode, so the building stands a little above the
    /// centre of the view; panning is ignored until Move.
    void SetWatchType(WatchType type, engine::Node* focusNode);
    /// Moves the look point to a world position, keeping its height.
    void SetWatchPos(engine::Vector3 position);
    IWatchWorld* LookTarget() const { return static_cast<IWatchWorld*>(Target()); }

    void OnEnlargeScreen();
    void OnShrinkScreen();

protected:
    bool RunsFrame() const override { return isInit; }
    bool MeasuresPerspective() const override { return true; }
};

}  // namespace game
