#include "game/ui/main/UIMain_GiftChild.h"

#include "engine/ui/Image.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UINew.h"
#include "game/util/ExtendMethod.h"

namespace game {

void UIMain_GiftChild::RefreshInfo(const std::shared_ptr<GiftInfo>& data, int index) {
    info = data;
    if (!info) {
        ErrLog("RefreshInfo without a gift at index ", index);
        return;
    }
    ExtendMethod::SetImage(image, EnumName(info->Type), false);
}

void UIMain_GiftChild::OnClick(const std::string& name) {
    if (name == "BtnInformation") return OpenGift();
    BaseMonBehaviour::OnClick(name);
}

void UIMain_GiftChild::OpenGift() {
    if (!info) {
        WarnLog("BtnInformation pressed on a cell without a gift");
        return;
    }
    switch (info->Type) {
        case GiftType::New: UI::Instance()->ShowForm<UINew>(info); return;
        // The production gift and gift box windows come with the rewards.
        case GiftType::GoldProduct: return WindowNotBuilt("UIGift");
        case GiftType::Gift: return WindowNotBuilt("UIRandomGift");
        default: return;
    }
}

void UIMain_GiftChild::WindowNotBuilt(const std::string& window) const { WarnLog(window + " is not built yet"); }

}  // namespace game
