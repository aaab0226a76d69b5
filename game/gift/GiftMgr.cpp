/*
 * Fills the pile of waiting gifts from two separate timers and announces changes to it with
 * RefreshTip. Init must run first, because it makes the timers; OnUpdate then drives them each
 * frame, their callbacks create the gifts, and RemoveGift makes room again.
 */
#include "game/gift/GiftMgr.h"

#include <algorithm>

#include "game/core/EventManager.h"
#include "game/util/ComTool.h"

namespace game {

void GiftMgr::Init(IGiftInterface* giftInterface) {
    this->giftInterface = giftInterface;
    if (!giftInterface) ErrLog("Init without a gift interface; the gift timers never start");
    giftList.clear();
    isFirstGift = true;
    reportedUninitialised_ = false;
    randomLoopTime = std::make_unique<LoopTimeInfo>([] { return RandomGiftSeconds; }, false, [this] { CreateGift(); });
    goldProductLoopTime =
        std::make_unique<LoopTimeInfo>([] { return GoldProductGiftSeconds; }, false, [this] { CreateGoldGift(); });
}

bool GiftMgr::CanStart() const { return giftInterface && giftInterface->IsCanGiftStart(); }

void GiftMgr::OnUpdate() {
    if (!randomLoopTime || !goldProductLoopTime) {
        if (!reportedUninitialised_) ErrLog("OnUpdate before Init; no gifts are made");
        reportedUninitialised_ = true;
        return;
    }
    // With a full pile the timers are cleared every frame, so nothing is gathered
    // towards the next gift until one is taken.
    if (WaitingCount() >= maxGift) {
        randomLoopTime->StopCounting();
        goldProductLoopTime->StopCounting();
    }
    randomLoopTime->OnUpdate();
    goldProductLoopTime->OnUpdate();
    // Starting comes after the timers' own update, so a timer started here gets its first step on
    // the next frame.
    for (LoopTimeInfo* timer : {randomLoopTime.get(), goldProductLoopTime.get()})
        if (timer->TimeType == TimeType::Init && CanStart()) timer->StartCounting();
}

void GiftMgr::CreateGift() {
    if (WaitingCount() >= maxGift) {
        if (randomLoopTime) randomLoopTime->StopCounting();
        return;
    }
    if (isFirstGift) {
        // Cleared only past the full-pile check, so a refused call does not use up the first gift.
        isFirstGift = false;
        AddGift(GiftType::Gift);
        return;
    }
    AddGift(ComTool::RandomList(std::vector<GiftType>{GiftType::Gift, GiftType::New}, {GiftWeight, NewWeight}));
}

void GiftMgr::CreateGoldGift() {
    // With four waiting this still adds a fifth; with five it adds nothing.
    if (WaitingCount() > maxGift) return;
    AddGift(GiftType::GoldProduct);
}

void GiftMgr::AddGift(GiftType type) {
    giftList.push_back(std::make_shared<GiftInfo>(type));
    EventManager::Instance().EmitEvent(EventEnum::RefreshTip);
}

bool GiftMgr::RemoveGift(const GiftInfo* giftInfo) {
    // Compares addresses without reading through giftInfo, so null or a gift already taken is
    // simply not found; the event goes out all the same.
    auto it = std::find_if(giftList.begin(), giftList.end(),
                           [giftInfo](const std::shared_ptr<GiftInfo>& gift) { return gift.get() == giftInfo; });
    const bool found = it != giftList.end();
    if (found) giftList.erase(it);
    EventManager::Instance().EmitEvent(EventEnum::RefreshTip);
    return found;
}

}  // namespace game
