#include "game/util/ExtendMethod.h"

#include "engine/ui/Image.h"
#include "game/config/ConfigManager.h"
#include "game/config/SpriteConfig.h"

namespace game {

// SetImage is the one helper that reads a table, so it is defined beside the sprite
// table: the helpers and pools in game/util stay below the configuration that uses them.
void ExtendMethod::SetImage(engine::Image* image, const std::string& imageName, bool isNativeSize) {
    if (!image) return LogNull("SetImage", "image");
    const SpriteConfig* sprites = ConfigManager::GetConfig<SpriteConfig>();
    if (!sprites) return;
    const SpriteInfo* info = sprites->GetConfigInfoByKey(imageName);
    if (!info) return;
    image->color.a = 1;
    image->sprite = info->ImageSprite;
    if (!isNativeSize) return;
    std::optional<engine::Vector2> size;
    if (spriteSizeSource_) size = spriteSizeSource_(info->ImageSprite);
    if (size) image->SetNativeSize(*size);
    else engine::Log::Warning("SetImage cannot size the image to sprite " + imageName + ": its size is unknown");
}

}  // namespace game
