/*
 * Gives the registry the string names under which templates reach the interface enums, component
 * types and their fields. One function makes a single pass, and the order of that pass matters: a
 * base type comes before the types that name it with Base, enums come before the components below
 * that use them, and a component that a field points to comes before the component holding the
 * pointer. Fields are bound as member pointers, so a template value goes into the member itself
 * and no setter runs; private members are reached because those classes make the function a
 * friend.
 */
#include "engine/ui/UiComponents.h"

#include "engine/render/Camera.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualList.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    // Rectangles, canvases, graphics, controls, scroll areas, lists; the labels and
    // images below name Graphic as their base.
    registry.RegisterEnum<RectAxis>("RectAxis");
    registry.RegisterEnum<RenderMode>("RenderMode");
    registry.RegisterEnum<CanvasScaler::ScaleMode>("ScaleMode");
    registry.RegisterEnum<CanvasScaler::ScreenMatchMode>("ScreenMatchMode");
    registry.RegisterEnum<Selectable::Transition>("Transition");
    registry.RegisterEnum<Slider::Direction>("SliderDirection");
    registry.RegisterEnum<ScrollRect::MovementType>("MovementType");

    // anchoredPosition_ is bound directly, so SetAnchoredPosition does not run for a template's
    // value. Slider and ScrollRect below have fields that point to a RectTransform, hence its
    // place near the top.
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    // The registration is held in a local so that worldCamera can be added to it afterwards, and
    // only when the condition below holds.
    auto canvas = registry.Register<Canvas>("Canvas")
                      .Field("renderMode", &Canvas::renderMode)
                      .Field("sortingOrder", &Canvas::sortingOrder)
                      .Field("planeDistance", &Canvas::planeDistance)
                      .Field("overrideSorting", &Canvas::overrideSorting)
                      .Field("scaleFactor", &Canvas::scaleFactor);
    // A camera can be named only once cameras are registered (above this call).
    if (registry.Find<Camera>()) canvas.Field("worldCamera", &Canvas::worldCamera);
    // scaleFactor here is a member of CanvasScaler, separate from the Canvas field of the same
    // name.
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
    // Image, Text and RichText name this entry as their base and so leave raycastTarget out of
    // their own lists.
    registry.Register<Graphic>("Graphic").Field("raycastTarget", &Graphic::raycastTarget);
    registry.Register<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    // No fields, yet the entry is needed for the type name to be known to the registry.
    registry.Register<RectMask2D>("RectMask2D");

    // Must precede Toggle, Slider and Button, which name it as their base and list only what they
    // add.
    registry.Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("targetGraphic", &Selectable::targetGraphic);
    // Writing isOn_ raises no onValueChanged; Toggle::OnEnable later sets the graphic's alpha to
    // match.
    registry.Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic);
    // Range and value go straight into the private members, so the order in which they are written
    // does not matter here: a value of 5 written before a maxValue of 10 stays 5, where SetValue
    // would clamp it to the default maximum of 1.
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
    // A template can describe only kind 0, through cellTemplate and cellSize. Further kinds come
    // from SetKind, and bindCell, unbindCell and kindOf are functions, so code has to set them, as
    // well as the item count.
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
    registry.RegisterEnum<Image::Type>("ImageType");
    registry.RegisterEnum<Image::FillMethod>("FillMethod");
    registry.Register<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("sizeDelta", &Image::sizeDelta)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod);

    registry.RegisterEnum<TextAnchor>("TextAnchor");
    // These bypass Assign, so loading a template neither marks the graphic dirty nor invokes
    // onChanged.
    registry.Register<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("lineSpacing", &Text::lineSpacing_)
        .Field("alignment", &Text::alignment_)
        .Field("color", &Text::color_);

    registry.RegisterEnum<TextAlignmentOptions>("TextAlignmentOptions");
    registry.Register<RichText>("RichText")
        .Base<Graphic>()
        .Field("text", &RichText::text_)
        .Field("font", &RichText::font_)
        .Field("fontMaterial", &RichText::fontMaterial_)
        .Field("fontSize", &RichText::fontSize_)
        .Field("lineSpacing", &RichText::lineSpacing_)
        .Field("alignment", &RichText::alignment_)
        .Field("color", &RichText::color_);
}

}  // namespace engine
