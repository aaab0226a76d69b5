#pragma once

#include <memory>
#include <string>

#include "game/core/BaseMonBehaviour.h"
#include "game/gift/GiftInfo.h"
#include "game/ui/list/ILayoutGroupInterface.h"

namespace engine {
class Image;
}

namespace game {

/// One button of the main screen's gift list: shows the gift's picture and opens the
/// window that hands the gift out.
class UIMain_GiftChild : public BaseMonBehaviour, public ILayoutGroupInterface<std::shared_ptr<GiftInfo>> {
public:
    std::shared_ptr<GiftInfo> info;
    engine::Image* image = nullptr;

    /// Keeps the gift and shows the sprite named after its type, fully opaque, at the
    /// image's own size.
    void RefreshInfo(const std::shared_ptr<GiftInfo>& data, int index) override;
    /// "BtnInformation" opens the gift's window with the gift as its only argument.
    void OnClick(const std::string& name) override;

private:
    void OpenGift();
};

}  // namespace game
