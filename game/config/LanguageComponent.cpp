/*
 * Keeps an object's labels in step with the text table. Awake must run before Refresh can reach a
 * label, since it fills the two references Refresh writes through.
 */
#include "game/config/LanguageComponent.h"

#include "engine/scene/Node.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"

namespace game {

void LanguageComponent::Awake() {
    BaseMonBehaviour::Awake();
    text_ = GetComponent<engine::Text>();
    richText_ = GetComponent<engine::RichText>();
    RegEvent(EventEnum::LanguageChange, [this] { Refresh(); });
}

void LanguageComponent::OnEnable() {
    BaseMonBehaviour::OnEnable();
    Refresh();
}

void LanguageComponent::Refresh() {
    // Starting from the key means a missing table needs no text of its own below, only the log
    // line.
    std::string content = key;
    if (const LanguageConfig* texts = ConfigManager::GetConfig<LanguageConfig>())
        content = texts->GetStringContent(key);
    else ErrLog("LanguageConfig is not loaded; the key is shown");
    if (engine::Text* text = text_.Get()) text->SetText(content);
    if (engine::RichText* rich = richText_.Get()) rich->SetText(content);
}

}  // namespace game
