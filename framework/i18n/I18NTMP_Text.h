#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/RichText.h"
#include "framework/i18n/I18NLabel.h"

namespace framework {

/// Localizes the rich label (engine::RichText) on its object.
class I18NTMP_Text : public I18NLabel {
public:
    /// Default size grown by `percent` percent, truncated to a whole number.
    static float OffsetFontSize(float defaultSize, int percent);

protected:
    bool FindLabel() override;
    void CaptureDefaults() override;
    std::string LabelText() const override;
    void SetLabelText(std::string text) override;
    void RestoreDefaults() override;
    void ApplyFonts(const I18NFonts& fonts) override;

private:
    engine::Weak<engine::RichText> _text;
    std::string _defaultFont;
    std::string _defaultMaterial;
    float _defaultLineSpacing = 0.0f;
    float _defaultFontSize = 0.0f;
    engine::TextAlignmentOptions _defaultAlignment = engine::TextAlignmentOptions::TopLeft;
};

}  // namespace framework
