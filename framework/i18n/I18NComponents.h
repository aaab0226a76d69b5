#pragma once

namespace engine {
class ComponentRegistry;
}

namespace framework {

/// Registers the localised labels, so templates can put a text key on a label:
/// {"type": "I18NText", "fields": {"key": "^Ok"}} next to the label's Text.
void RegisterI18NComponents(engine::ComponentRegistry& registry);

}  // namespace framework
