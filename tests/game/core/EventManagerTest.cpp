/*
 * Checks how the event bus registers, removes and calls handlers, and what it returns and logs
 * when value types disagree. MakeHandler ties a function or lambda to an owner, and removal finds
 * a handler by that pair. The handlers already on an event fix the value types of its list:
 * registering, removing or emitting with other types returns false and calls nobody. The bus is a
 * single shared instance, and the tests count on finding their events without handlers at the
 * start.
 */
#include <string>
#include <vector>

#include "game/core/EventManager.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class EventManagerTest : public test::GameTest {
protected:
    EventManager& bus = EventManager::Instance();
    std::vector<std::string> calls;
};

// Offers one handler without values and one with three, so a single object can try both kinds of
// list. Gold values are cut to whole numbers: "gold", 1.0 and 5.0 give "gold:1->5".
struct Listener {
    std::vector<std::string>* calls;
    void OnSound() { calls->push_back("sound"); }
    void OnGold(const std::string& key, double before, double after) {
        calls->push_back(key + ":" + std::to_string(int(before)) + "->" + std::to_string(int(after)));
    }
};

TEST_F(EventManagerTest, EmittingAnEventNobodyRegisteredIsSilent) {
    // Having no list counts as success, whatever values are sent, and emitting does not create an
    // entry.
    EXPECT_TRUE(bus.EmitEvent(EventEnum::SwitchBackground));
    EXPECT_TRUE(bus.EmitEvent(EventEnum::GoldChange, "k", 1.0, 2.0));
    EXPECT_TRUE(log->lines().empty());
    EXPECT_FALSE(bus.HasEntry(EventEnum::SwitchBackground));
}

TEST_F(EventManagerTest, DeliversValuesInRegistrationOrderAndCountsDuplicates) {
    Listener a{&calls}, b{&calls};
    ASSERT_TRUE(bus.RegisterEvent(EventEnum::GoldChange, MakeHandler(&a, &Listener::OnGold)));
    ASSERT_TRUE(bus.RegisterEvent(EventEnum::GoldChange, MakeHandler(&b, &Listener::OnGold)));
    ASSERT_TRUE(bus.RegisterEvent(EventEnum::GoldChange, MakeHandler(&a, &Listener::OnGold)));
    bus.EmitEvent(EventEnum::GoldChange, "gold", 1.0, 5.0);
    // Registering a twice is allowed and gives it two calls, which with b makes three.
    EXPECT_EQ(calls, (std::vector<std::string>{"gold:1->5", "gold:1->5", "gold:1->5"}));

    // Removal takes every occurrence of the same object and function, and only those.
    calls.clear();
    // One removal takes both registrations of a and leaves b, so the next emission adds a single
    // entry.
    bus.UnRegisterEvent(EventEnum::GoldChange, MakeHandler(&a, &Listener::OnGold));
    EXPECT_EQ(bus.HandlerCount(EventEnum::GoldChange), 1u);
    bus.EmitEvent(EventEnum::GoldChange, "gold", 5.0, 6.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"gold:5->6"}));
}

TEST_F(EventManagerTest, LambdasAreIdentifiedByOwnerAndLambda) {
    int hits = 0;
    // Builds a new handler on each call. The one passed for removal is therefore not the
    // registered object, and still matches by its owner and lambda; with another owner the same
    // lambda stays registered.
    auto make = [&](const void* owner) { return MakeHandler(owner, [&hits] { ++hits; }); };
    int ownerA = 0, ownerB = 0;
    bus.RegisterEvent(EventEnum::Sound, make(&ownerA));
    bus.RegisterEvent(EventEnum::Sound, make(&ownerB));
    bus.UnRegisterEvent(EventEnum::Sound, make(&ownerA));
    bus.EmitEvent(EventEnum::Sound);
    EXPECT_EQ(hits, 1);
}

TEST_F(EventManagerTest, RegistrationWithOtherValuesIsRefusedAndTheListKeepsWorking) {
    Listener a{&calls};
    ASSERT_TRUE(bus.RegisterEvent(EventEnum::Sound, MakeHandler(&a, &Listener::OnSound)));
    int stringHits = 0;
    // The list holds a handler without values, so one taking a string is turned away with a single
    // error, and the later emission still reaches OnSound.
    EXPECT_FALSE(bus.RegisterEvent(EventEnum::Sound, MakeHandler(this, [&](const std::string&) { ++stringHits; })));
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_EQ(log->lines()[0].level, engine::LogLevel::Error);
    // With a start position of 0, rfind can match at the beginning alone, so this checks the
    // prefix and leaves the rest of the message open.
    EXPECT_EQ(log->lines()[0].message.rfind("e:", 0), 0u);

    bus.EmitEvent(EventEnum::Sound);
    EXPECT_EQ(calls, (std::vector<std::string>{"sound"}));
    EXPECT_EQ(stringHits, 0);
}

TEST_F(EventManagerTest, RegistrationWithoutValuesOnAValuedListReportsFailureToTheCaller) {
    Listener a{&calls};
    bus.RegisterEvent(EventEnum::GoldChange, MakeHandler(&a, &Listener::OnGold));
    EXPECT_FALSE(bus.RegisterEvent(EventEnum::GoldChange, MakeHandler(&a, &Listener::OnSound)));
    // Removal with the wrong value types fails just as registration does, and the one valued
    // handler stays.
    EXPECT_FALSE(bus.UnRegisterEvent(EventEnum::GoldChange, MakeHandler(&a, &Listener::OnSound)));
    EXPECT_EQ(bus.HandlerCount(EventEnum::GoldChange), 1u);
}

TEST_F(EventManagerTest, EmittingWithoutValuesOnAValuedListLogsBothLinesAndCallsNobody) {
    int hits = 0;
    bus.RegisterEvent(EventEnum::DiamondChange, MakeHandler(this, [&](const std::string&, int, int) { ++hits; }));
    EXPECT_FALSE(bus.EmitEvent(EventEnum::DiamondChange));
    EXPECT_EQ(hits, 0);
    ASSERT_EQ(log->lines().size(), 2u);
    // The first line names the event, the second explains that the registered handlers expect
    // values.
    EXPECT_EQ(log->lines()[0].message, "eventType:DiamondChange");
    EXPECT_EQ(log->lines()[1].message.rfind("发送事件的参数有错误 注册事件应该是有参数版本 :", 0), 0u);
}

TEST_F(EventManagerTest, EmittingValuesOnAListWithoutValuesLogsOneLine) {
    int hits = 0;
    bus.RegisterEvent(EventEnum::Sound, MakeHandler(this, [&] { ++hits; }));
    // The reverse mismatch is reported in one line, without a separate line for the event name.
    EXPECT_FALSE(bus.EmitEvent(EventEnum::Sound, 3));
    EXPECT_EQ(hits, 0);
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_EQ(log->lines()[0].message.rfind("发送事件的参数有错误 注册事件应该是无参数版本 :", 0), 0u);
}

TEST_F(EventManagerTest, ValueTypesMustMatchExactly) {
    int hits = 0;
    bus.RegisterEvent(EventEnum::GoldChange, MakeHandler(this, [&](const std::string&, double, double) { ++hits; }));
    // An int where a double is registered is another list, not a conversion.
    EXPECT_FALSE(bus.EmitEvent(EventEnum::GoldChange, "k", 1, 2));
    // A std::string key and a literal count as the same type, as the literal keys in the tests
    // above show, so the refusal before this came from the ints 1 and 2.
    EXPECT_TRUE(bus.EmitEvent(EventEnum::GoldChange, std::string("k"), 1.0, 2.0));
    EXPECT_EQ(hits, 1);
}

TEST_F(EventManagerTest, ChangesDuringDeliveryTakeEffectFromTheNextEmission) {
    std::vector<int> order;
    int firstOwner = 0, secondOwner = 0, lateOwner = 0;
    // Kept in variables because the first handler needs the same handlers again, to remove one and
    // add the other while an emission runs.
    auto second = MakeHandler(&secondOwner, [&] { order.push_back(2); });
    auto late = MakeHandler(&lateOwner, [&] { order.push_back(9); });
    // The first handler withdraws the second and adds a late one: neither change
    // touches the emission in progress.
    bus.RegisterEvent(EventEnum::Sound, MakeHandler(&firstOwner, [&] {
                          order.push_back(1);
                          bus.UnRegisterEvent(EventEnum::Sound, second);
                          // In the first emission the removal leaves one handler, so late is
                          // added. In the second the count is already 2 and late is not added
                          // again, which is why 9 appears once.
                          if (bus.HandlerCount(EventEnum::Sound) < 2) bus.RegisterEvent(EventEnum::Sound, late);
                      }));
    bus.RegisterEvent(EventEnum::Sound, second);
    bus.EmitEvent(EventEnum::Sound);
    // The second handler is already withdrawn when its turn comes, yet it is still called, and
    // late has to wait.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    order.clear();
    bus.EmitEvent(EventEnum::Sound);
    EXPECT_EQ(order, (std::vector<int>{1, 9}));
}

TEST_F(EventManagerTest, AHandlerThatRemovesItselfDoesNotStopTheOthers) {
    std::vector<int> order;
    struct SelfRemover {
        EventManager* bus;
        std::vector<int>* order;
        void Handle() {
            order->push_back(1);
            // Builds an equal handler from the same object and member function, so the registered
            // one need not be stored.
            bus->UnRegisterEvent(EventEnum::Sound, MakeHandler(this, &SelfRemover::Handle));
        }
    } remover{&bus, &order};
    // Registered ahead of the other handler, so a removal that disturbed the running delivery
    // would show as a missing 2.
    bus.RegisterEvent(EventEnum::Sound, MakeHandler(&remover, &SelfRemover::Handle));
    bus.RegisterEvent(EventEnum::Sound, MakeHandler(this, [&] { order.push_back(2); }));
    bus.EmitEvent(EventEnum::Sound);
    bus.EmitEvent(EventEnum::Sound);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

TEST_F(EventManagerTest, EnumeratorNamesFollowTheirNumbers) {
    EXPECT_EQ(EventEnumName(EventEnum::None), "None");
    // Pins the number, so an enumerator inserted before this one fails the test.
    EXPECT_EQ(static_cast<int>(EventEnum::GoldChange), 9);
    EXPECT_EQ(EventEnumName(EventEnum::GameStateChange), "GameStateChange");
    EXPECT_EQ(static_cast<int>(EventEnum::UnlockWorld), 76);
    EXPECT_EQ(EventEnumName(EventEnum::Sound), "Sound");
    EXPECT_EQ(static_cast<int>(EventEnum::Sound), 87);
    // No enumerator has this number, so the name falls back to the number itself.
    EXPECT_EQ(EventEnumName(static_cast<EventEnum>(200)), "200");
}

}  // namespace
}  // namespace game
