#pragma once

#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// An interface picture: which sprite it shows, tinted by a colour, optionally only
/// partly filled. It holds data only; the interface system lays it out and draws it.
/// The setters queue the image for a rebuild on a real change; code that writes the
/// fields directly calls SetGraphicDirty itself when the change should be seen.
class Image : public Graphic {
public:
    /// How the sprite fills the rectangle.
    enum class Type { Simple, Sliced, Filled };
    /// Which way a Filled image grows with fillAmount.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    /// The sprite's resource path ("Sprites/Gold.png"); empty shows no picture.
    std::string sprite;
    Color color = Color::white();
    /// Share of the picture shown, 0..1 (kept in range by SetFillAmount).
    float fillAmount = 1;
    /// Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    /// The rectangle's size in interface units when the node has no RectTransform
    /// (with one, the RectTransform's rectangle counts).
    Vector2 sizeDelta{100, 100};
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    void SetFillAmount(float amount);
    void SetSprite(std::string path);
    /// Makes the rectangle the sprite's own size. The caller passes that size, since the
    /// image knows its sprite by path only; sizes below 0 are refused with an error.
    void SetNativeSize(Vector2 spriteSize);

    Color GetColor() const override { return color; }
    void SetColor(Color value);
    Rect GetLocalRect() const override;
};

inline constexpr EnumEntry<Image::Type> kImageTypeEntries[] = {
    {Image::Type::Simple, "Simple"},
    {Image::Type::Sliced, "Sliced"},
    {Image::Type::Filled, "Filled"},
};
constexpr std::span<const EnumEntry<Image::Type>> EnumEntries(Image::Type) { return kImageTypeEntries; }

inline constexpr EnumEntry<Image::FillMethod> kFillMethodEntries[] = {
    {Image::FillMethod::Horizontal, "Horizontal"},
    {Image::FillMethod::Vertical, "Vertical"},
    {Image::FillMethod::Radial360, "Radial360"},
};
constexpr std::span<const EnumEntry<Image::FillMethod>> EnumEntries(Image::FillMethod) { return kFillMethodEntries; }

}  // namespace engine
