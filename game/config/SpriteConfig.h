/*
 * Maps an image name to its sprite's resource path, which ExtendMethod::SetImage looks up by that
 * name.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/config/BaseStringConfigurationTable.h"

namespace game {

/// A sprite by name.
class SpriteInfo : public BaseStringConfig {
public:
    static constexpr std::string_view KeyField = "ImageName";

    std::string ImageName;
    std::string ImageSprite;  // resource path of the image
    std::string Explain;      // designer's note

    const std::string& GetStrKey() const override { return ImageName; }
    void Read(const RecordReader& r) {
        r.String("ImageName", ImageName);
        r.String("ImageSprite", ImageSprite);
        // Read although it is only a note, because a stored field that no call names is reported
        // as unknown; Optional lets a row omit it.
        r.String("Explain", Explain, RecordReader::Use::Optional);
    }
};

class SpriteConfig : public BaseStringConfigurationTable<SpriteInfo> {};

}  // namespace game
