#include "engine/template/EngineComponents.h"

#include <optional>
#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Material& FirstMaterial(MeshRenderer& renderer) {
    if (renderer.materials.empty()) renderer.materials.emplace_back();
    return renderer.materials.front();
}

// Cameras and colliders come before the interface block: canvases refer to cameras.
void RegisterRenderAndPhysics(ComponentRegistry& registry) {
    registry.RegisterEnum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                                 {"SolidColor", CameraClearFlags::SolidColor},
                                                                 {"Depth", CameraClearFlags::Depth},
                                                                 {"Nothing", CameraClearFlags::Nothing}});
    registry.Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags);
    registry.Register<Projector>("Projector")
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("ignoreLayers", &Projector::ignoreLayers);
    registry.Register<Collider>("Collider").Field("isTrigger", &Collider::isTrigger);
    registry.Register<BoxCollider>("BoxCollider")
        .Base<Collider>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    registry.Register<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    // Templates give a renderer its first material's name and colour; behaviours that
    // assign a material at run time replace it.
    registry.Register<MeshRenderer>("MeshRenderer")
        .Property<Color>(
            "color",
            [](const MeshRenderer& r) -> std::optional<Color> {
                return r.material() ? std::optional<Color>(r.material()->color) : std::nullopt;
            },
            [](MeshRenderer& r, const Color& color) { FirstMaterial(r).color = color; })
        .Property<std::string>(
            "material",
            [](const MeshRenderer& r) -> std::optional<std::string> {
                return r.material() ? std::optional<std::string>(r.material()->name) : std::nullopt;
            },
            [](MeshRenderer& r, const std::string& name) { FirstMaterial(r).name = name; });
    // A filter builds its mesh from a primitive shape as soon as either field is set.
    registry.RegisterEnum<MeshPrimitive>("MeshPrimitive", {{"None", MeshPrimitive::None},
                                                           {"Box", MeshPrimitive::Box},
                                                           {"Cylinder", MeshPrimitive::Cylinder},
                                                           {"Quad", MeshPrimitive::Quad}});
    registry.Register<MeshFilter>("MeshFilter")
        .Property<MeshPrimitive>(
            "primitive", [](const MeshFilter& f) -> std::optional<MeshPrimitive> { return f.primitive(); },
            [](MeshFilter& f, const MeshPrimitive& primitive) { f.SetPrimitive(primitive); })
        .Property<Vector3>(
            "size", [](const MeshFilter& f) -> std::optional<Vector3> { return f.size(); },
            [](MeshFilter& f, const Vector3& size) { f.SetSize(size); });
}

}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterRenderAndPhysics(registry);
    // The interface system first: rectangles, canvases, graphics, controls, scroll areas,
    // lists; the labels and images below name Graphic as their base.
    registry.RegisterEnum<RectAxis>("RectAxis",
                                    {{"Horizontal", RectAxis::Horizontal}, {"Vertical", RectAxis::Vertical}});
    registry.RegisterEnum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                                     {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                                     {"WorldSpace", RenderMode::WorldSpace}});
    registry.RegisterEnum<CanvasScaler::ScaleMode>(
        "ScaleMode", {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                      {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    registry.RegisterEnum<CanvasScaler::ScreenMatchMode>(
        "ScreenMatchMode", {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                            {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                            {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
    registry.RegisterEnum<Selectable::Transition>(
        "Transition", {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}});
    registry.RegisterEnum<Slider::Direction>("SliderDirection", {{"LeftToRight", Slider::Direction::LeftToRight},
                                                                 {"RightToLeft", Slider::Direction::RightToLeft},
                                                                 {"BottomToTop", Slider::Direction::BottomToTop},
                                                                 {"TopToBottom", Slider::Direction::TopToBottom}});
    registry.RegisterEnum<ScrollRect::MovementType>(
        "MovementType", {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                         {"Elastic", ScrollRect::MovementType::Elastic},
                         {"Clamped", ScrollRect::MovementType::Clamped}});

    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    auto canvas = registry.Register<Canvas>("Canvas")
                      .Field("renderMode", &Canvas::renderMode)
                      .Field("sortingOrder", &Canvas::sortingOrder)
                      .Field("planeDistance", &Canvas::planeDistance)
                      .Field("overrideSorting", &Canvas::overrideSorting)
                      .Field("scaleFactor", &Canvas::scaleFactor);
    // A camera can be named only once cameras are registered (above this call).
    if (registry.Find<Camera>()) canvas.Field("worldCamera", &Canvas::worldCamera);
    registry.Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    registry.Register<GraphicRaycaster>("GraphicRaycaster")
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    registry.Register<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    registry.Register<Graphic>("Graphic").Field("raycastTarget", &Graphic::raycastTarget);
    registry.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    registry.Register<RectMask2D>("RectMask2D");

    registry.Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("targetGraphic", &Selectable::targetGraphic);
    registry.Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic);
    registry.Register<Slider>("Slider")
        .Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_);
    registry.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    registry.Register<VirtualList>("VirtualList")
        .Field("scrollRect", &VirtualList::scrollRect)
        .Field("axis", &VirtualList::axis)
        .Field("cellSize", &VirtualList::cellSize)
        .Field("spacing", &VirtualList::spacing)
        .Field("paddingLeft", &VirtualList::paddingLeft)
        .Field("paddingRight", &VirtualList::paddingRight)
        .Field("paddingTop", &VirtualList::paddingTop)
        .Field("paddingBottom", &VirtualList::paddingBottom)
        .Field("cellsPerLine", &VirtualList::cellsPerLine)
        .Field("cellTemplate", &VirtualList::cellTemplate);

    registry.Register<Button>("Button").Base<Selectable>();  // interactable comes with Selectable
    registry.RegisterEnum<Image::Type>("ImageType", {{"Simple", Image::Type::Simple},
                                                     {"Sliced", Image::Type::Sliced},
                                                     {"Filled", Image::Type::Filled}});
    registry.RegisterEnum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                            {"Vertical", Image::FillMethod::Vertical},
                                                            {"Radial360", Image::FillMethod::Radial360}});
    registry.Register<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("sizeDelta", &Image::sizeDelta)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod);

    registry.RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                     {"UpperCenter", TextAnchor::UpperCenter},
                                                     {"UpperRight", TextAnchor::UpperRight},
                                                     {"MiddleLeft", TextAnchor::MiddleLeft},
                                                     {"MiddleCenter", TextAnchor::MiddleCenter},
                                                     {"MiddleRight", TextAnchor::MiddleRight},
                                                     {"LowerLeft", TextAnchor::LowerLeft},
                                                     {"LowerCenter", TextAnchor::LowerCenter},
                                                     {"LowerRight", TextAnchor::LowerRight}});
    registry.Register<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("alignment", &Text::alignment_)
        .Field("color", &Text::color_);

    registry.RegisterEnum<TextAlignmentOptions>("TextAlignmentOptions",
                                                {{"TopLeft", TextAlignmentOptions::TopLeft},
                                                 {"Top", TextAlignmentOptions::Top},
                                                 {"TopRight", TextAlignmentOptions::TopRight},
                                                 {"Left", TextAlignmentOptions::Left},
                                                 {"Center", TextAlignmentOptions::Center},
                                                 {"Right", TextAlignmentOptions::Right},
                                                 {"BottomLeft", TextAlignmentOptions::BottomLeft},
                                                 {"Bottom", TextAlignmentOptions::Bottom},
                                                 {"BottomRight", TextAlignmentOptions::BottomRight}});
    registry.Register<RichText>("RichText")
        .Base<Graphic>()
        .Field("text", &RichText::text_)
        .Field("font", &RichText::font_)
        .Field("fontMaterial", &RichText::fontMaterial_)
        .Field("fontSize", &RichText::fontSize_)
        .Field("lineSpacing", &RichText::lineSpacing_)
        .Field("alignment", &RichText::alignment_)
        .Field("color", &RichText::color_);

    // Navigation, animation, particles and tweens.
    registry.Register<NavMeshSurface>("NavMeshSurface");
    registry.Register<NavMeshArea>("NavMeshArea")
        .Field("center", &NavMeshArea::center)
        .Field("size", &NavMeshArea::size)
        .Field("walkable", &NavMeshArea::walkable);
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("isStopped", &NavMeshAgent::isStopped);
    registry.RegisterEnum<AnimatorUpdateMode>(
        "AnimatorUpdateMode", {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    registry.Register<Animator>("Animator")
        .Field("controllerName", &Animator::controllerName)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode);
    registry.RegisterEnum<WrapMode>("WrapMode", {{"Default", WrapMode::Default},
                                                 {"Once", WrapMode::Once},
                                                 {"Loop", WrapMode::Loop},
                                                 {"PingPong", WrapMode::PingPong},
                                                 {"ClampForever", WrapMode::ClampForever}});
    registry.Register<Animation>("Animation")
        .Field("clipNames", &Animation::clipNames)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
    registry.RegisterEnum<ParticleSystemStopAction>("ParticleSystemStopAction",
                                                    {{"None", ParticleSystemStopAction::None},
                                                     {"Disable", ParticleSystemStopAction::Disable},
                                                     {"Destroy", ParticleSystemStopAction::Destroy},
                                                     {"Callback", ParticleSystemStopAction::Callback}});
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts);
    registry.Register<TweenManager>("TweenManager");
}

}  // namespace engine
