#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "game/core/BaseMonBehaviour.h"

namespace engine {
class RichText;
class Text;
}  // namespace engine

namespace game {

/// A label that shows a text of the LanguageConfig table: whenever it is enabled, the
/// plain and the rich label on its object (whichever exist) show GetStringContent(key),
/// and again when the interface language changes.
class LanguageComponent : public BaseMonBehaviour {
public:
    std::string key;

    void Awake() override;
    void OnEnable() override;

    /// Writes the table's text for `key` into the labels; the key itself when the table
    /// is not loaded, so the label never stays blank.
    void Refresh();

private:
    engine::Weak<engine::Text> text_;
    engine::Weak<engine::RichText> richText_;
};

}  // namespace game
