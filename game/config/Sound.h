#pragma once

#include <string>
#include <string_view>

#include "game/config/BaseStringConfigurationTable.h"

namespace game {

/// A sound effect by name.
class SoundInfo : public BaseStringConfig {
public:
    static constexpr std::string_view KeyField = "SoundName";

    std::string SoundName;
    std::string SoundAudioClip;  // resource path of the clip
    std::string Explain;         // designer's note

    const std::string& GetStrKey() const override { return SoundName; }
    void Read(const RecordReader& r) {
        r.String("SoundName", SoundName);
        r.String("SoundAudioClip", SoundAudioClip);
        r.String("Explain", Explain, RecordReader::Use::Optional);
    }
};

class Sound : public BaseStringConfigurationTable<SoundInfo> {};

}  // namespace game
