#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18NLabel.h"

namespace framework {

/// Localizes the plain label (engine::Text) on its object.
class I18NText : public I18NLabel {
public:
    /// The anchor for a configured alignment: a left or right default anchor moves to
    /// the left or right anchor of its own row; a centred default, or a configured
    /// centre, keeps the default.
    static engine::TextAnchor AlignedAnchor(engine::TextAnchor defaultAnchor, engine::TextAlignment alignment);
    /// Default size grown by `percent` percent, in whole numbers as the label has them.
    static int OffsetFontSize(int defaultSize, int percent);

protected:
    bool FindLabel() override;
    void CaptureDefaults() override;
    std::string LabelText() const override;
    void SetLabelText(std::string text) override;
    void RestoreDefaults() override;
    void ApplyFonts(const I18NFonts& fonts) override;

private:
    engine::Weak<engine::Text> _text;
    std::string _defaultFont;
    float _defaultLineSpacing = 1.0f;
    int _defaultFontSize = 0;
    engine::TextAnchor _defaultAlignment = engine::TextAnchor::UpperLeft;
};

}  // namespace framework
