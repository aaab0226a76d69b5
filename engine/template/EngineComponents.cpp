#include "engine/template/EngineComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<Button>("Button").Field("interactable", &Button::interactable);
    registry.Register<Image>("Image")
        .Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("sizeDelta", &Image::sizeDelta);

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
        .Field("text", &RichText::text_)
        .Field("font", &RichText::font_)
        .Field("fontMaterial", &RichText::fontMaterial_)
        .Field("fontSize", &RichText::fontSize_)
        .Field("lineSpacing", &RichText::lineSpacing_)
        .Field("alignment", &RichText::alignment_)
        .Field("color", &RichText::color_);
}

}  // namespace engine
