/*
 * Makes the touch, camera and cut behaviours known to the component registry under fixed names,
 * with the fields listed for them. The strings are the registry's keys, separate from the C++
 * names, so renaming a member in code leaves its key as it was.
 */
#include "game/camera_input/CameraInputComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/camera_input/BaseCameraMoveComponent.h"
#include "game/camera_input/CameraFarmMoveComponent.h"
#include "game/camera_input/CameraIndependent.h"
#include "game/camera_input/CameraMoveComponent.h"
#include "game/camera_input/CutMode.h"
#include "game/camera_input/FollowCamera.h"
#include "game/camera_input/LookCamera.h"
#include "game/camera_input/ShootManager.h"
#include "game/camera_input/SolvedNode.h"
#include "game/camera_input/TouchScreen.h"
#include "game/camera_input/WatchType.h"

namespace game {

void RegisterCameraInputComponents(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<WatchType>("WatchType");
    registry.RegisterEnum<TouchScreen::InputDevice>("TouchScreen.InputDevice");
    registry.Register<TouchScreen>("TouchScreen")
        .Base<BaseMonBehaviour>()
        .Field("inputDevice", &TouchScreen::inputDevice);
    // This class has pure virtual methods and can't be created by itself; its entry holds the two
    // fields that both controllers below share by naming it as their base.
    registry.Register<BaseCameraMoveComponent>("BaseCameraMoveComponent")
        .Base<BaseMonBehaviour>()
        .Field("MoveSpeed", &BaseCameraMoveComponent::MoveSpeed)
        .Field("watchType", &BaseCameraMoveComponent::watchType);
    registry.Register<CameraMoveComponent>("CameraMoveComponent")
        .Base<BaseCameraMoveComponent>()
        .Field("NormalOrthographicSize", &CameraMoveComponent::NormalOrthographicSize)
        .Field("WatchOrthographicSize", &CameraMoveComponent::WatchOrthographicSize);
    // Lists no fields of its own; its constructor starts the inherited MoveSpeed at 30, where
    // CameraMoveComponent starts it at 10.
    registry.Register<CameraFarmMoveComponent>("CameraFarmMoveComponent").Base<BaseCameraMoveComponent>();
    registry.Register<SolvedNode>("SolvedNode");
    registry.Register<FollowCamera>("FollowCamera")
        .Base<BaseMonBehaviour>()
        .Field("targetCamera", &FollowCamera::targetCamera);
    registry.Register<LookCamera>("LookCamera")
        .Base<BaseMonBehaviour>()
        .Field("lookCamera", &LookCamera::lookCamera)
        .Field("needUpdateRefresh", &LookCamera::needUpdateRefresh)
        .Field("isLookBack", &LookCamera::isLookBack);
    // The camera is found or added in Awake and the texture comes through Init, so the serial
    // number is the one field listed.
    registry.Register<CameraIndependent>("CameraIndependent")
        .Base<BaseMonBehaviour>()
        .Field("index", &CameraIndependent::index);
    registry.Register<ShootManager>("ShootManager").Base<BaseMonBehaviour>();
    registry.Register<CutMode>("CutMode").Base<BaseMonBehaviour>();
}

}  // namespace game
