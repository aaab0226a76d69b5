#pragma once

#include <string>
#include <vector>

#include "game/economy/IGiftInterface.h"
#include "game/economy/WorldTest.h"
#include "game/gift/GiftMgr.h"
#include "game/util/ComTool.h"

namespace game::test {

/// Lets the gift timers run when the test says so.
class FakeGiftInterface : public IGiftInterface {
public:
    bool IsCanGiftStart() const override { return allow; }
    bool allow = false;
};

/// The worlds of WorldTest with the first factory producing 2.5 gold a second, the gift
/// manager on a fake interface, and every RefreshTip counted.
class GiftTest : public WorldTest {
protected:
    static constexpr double kProduction = 2.5;

    GiftTest() {
        engine->time().maximumDeltaTime = 100;  // whole-second frames pass whole
        StartWorlds();
        factory(1, 1).UnlockFactory(false);
        EventManager::Instance().RegisterEvent(EventEnum::RefreshTip, MakeHandler(this, [this] { ++refreshes; }));
        gifts().Init(&giftInterface);
        log->Clear();
    }

    GiftMgr& gifts() { return GiftMgr::Instance(); }
    std::vector<GiftType> Types() const {
        std::vector<GiftType> types;
        for (const auto& gift : GiftMgr::Instance().giftList) types.push_back(gift->Type);
        return types;
    }
    /// One frame of `seconds` game time, then the manager's frame step.
    void Frame(float seconds = 1) {
        engine->Step(seconds);
        gifts().OnUpdate();
    }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Every draw answers `draw`; the spans asked for are noted.
    void FixedDraw(int draw) {
        engine->random().SetSource([this, draw](int span) {
            spans.push_back(span);
            return draw < span ? draw : span - 1;
        });
    }
    void FillList(int count, GiftType type = GiftType::New) {
        for (int i = 0; i < count; ++i) gifts().giftList.push_back(std::make_shared<GiftInfo>(type, 0));
    }

    FakeGiftInterface giftInterface;
    int refreshes = 0;
    std::vector<int> spans;
};

}  // namespace game::test
