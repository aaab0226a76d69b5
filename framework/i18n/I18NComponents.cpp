/*
 * Makes the localised labels known to the component registry. The text fields are declared once on
 * I18NLabel, and both concrete labels name it as their base, so a new shared field belongs in that
 * first registration.
 */
#include "framework/i18n/I18NComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "framework/i18n/I18NLabel.h"
#include "framework/i18n/I18NTMP_Text.h"
#include "framework/i18n/I18NText.h"

namespace framework {

void RegisterI18NComponents(engine::ComponentRegistry& registry) {
    registry.Register<I18NLabel>("I18NLabel")
        .Field("key", &I18NLabel::key)
        .Field("params", &I18NLabel::params)
        .Field("dontOverwrite", &I18NLabel::dontOverwrite);
    registry.Register<I18NText>("I18NText").Base<I18NLabel>();
    registry.Register<I18NTMP_Text>("I18NTMP_Text").Base<I18NLabel>();
}

}  // namespace framework
