/*
 * Fills one cell of the gift list and, on a press, opens the window that fits the gift's type.
 * RefreshInfo has to run before a press can open anything, because OpenGift works on the gift kept
 * there.
 */
#include "game/ui/main/UIMain_GiftChild.h"

#include "engine/ui/Image.h"
#include "game/gift/windows/UIGift.h"
#include "game/gift/windows/UIRandomGift.h"
#include "game/ui/UI.h"
#include "game/ui/windows/UINew.h"
#include "game/util/ExtendMethod.h"

namespace game {

void UIMain_GiftChild::RefreshInfo(const std::shared_ptr<GiftInfo>& data, int index) {
    // Stored before the null check, so an empty refresh also drops the former gift: a later press
    // then warns instead of opening the old gift's window. The picture stays as it was.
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
    // The shared pointer itself is passed on, the type UINew looks for in its arguments. Other
    // gift types open nothing.
    switch (info->Type) {
        case GiftType::New: UI::Instance()->ShowForm<UINew>(info); return;
        case GiftType::GoldProduct: UI::Instance()->ShowForm<UIGift>(info); return;
        case GiftType::Gift: UI::Instance()->ShowForm<UIRandomGift>(info); return;
        default: return;
    }
}

}  // namespace game
