/*
 * Checks the currency bar, which copies the purse's gold and diamonds into text labels as the
 * engine steps. The bar floors the gold, writes it in the short form with a unit, and writes the
 * diamonds as a whole number, into whichever plain or rich labels are assigned. A change in the
 * purse therefore shows after the next Step. The last two tests cover the registration of the
 * label fields and a bar copied by the template loader, which relies on it.
 */
#include <string>
#include <typeindex>

#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/BaseMonBehaviour.h"
#include "game/economy/CurrencyComponent.h"
#include "game/economy/EconomyComponents.h"
#include "game/economy/EconomyTest.h"

namespace game {
namespace {

class CurrencyComponentTest : public test::EconomyTest {
protected:
    // A currency bar with the four labels as children; each one assigned only when asked.
    CurrencyComponent* MakeBar(bool plain, bool rich) {
        engine::Node* root = engine::Node::Create("CurrencyBar");
        // Inactive until the labels are assigned, so the bar becomes active with its fields
        // already in place.
        root->SetActive(false);
        auto* bar = root->AddComponent<CurrencyComponent>();
        goldText = engine::Node::Create("lb_gold", root)->AddComponent<engine::Text>();
        diamondText = engine::Node::Create("lb_diamond", root)->AddComponent<engine::Text>();
        goldRich = engine::Node::Create("tmp_gold", root)->AddComponent<engine::RichText>();
        diamondRich = engine::Node::Create("tmp_diamond", root)->AddComponent<engine::RichText>();
        if (plain) {
            bar->lb_gold = goldText;
            bar->lb_diamond = diamondText;
        }
        if (rich) {
            bar->tmp_gold = goldRich;
            bar->tmp_diamond = diamondRich;
        }
        root->SetActive(true);
        return bar;
    }

    // These point at the labels of the bar made last. Another MakeBar call overwrites them, while
    // the earlier bar stays in the scene and keeps running.
    engine::Text* goldText = nullptr;
    engine::Text* diamondText = nullptr;
    engine::RichText* goldRich = nullptr;
    engine::RichText* diamondRich = nullptr;
};

TEST_F(CurrencyComponentTest, ShowsTheFlooredGoldInShortFormAndTheDiamondsWhole) {
    struct Case {
        double gold;
        int diamonds;
        const char* goldText;
        const char* diamondText;
    };
    // Flooring changes the number before the unit is chosen: 123456.7 becomes 123456, then 123.456
    // under K, shown as 123.5K. Diamonds get no unit even at 123456, and a negative count keeps
    // its sign.
    const Case cases[] = {
        {0, 0, "0", "0"},
        {0.9, 1, "0", "1"},
        {999.996, 25, "999", "25"},  // floored before formatting, so never "1000"
        {1234.9, 1000, "1.23K", "1000"},
        {123456.7, 123456, "123.5K", "123456"},
        {2.5e16, -3, "25aa", "-3"},
    };
    InitPurse();
    MakeBar(true, true);
    for (const auto& c : cases) {
        // The purse is moved by the difference from its present amount: going from 0.9 to 999.996
        // gold adds 999.096.
        purse().AddGold(c.gold - purse().Gold());
        purse().AddDiamond(c.diamonds - purse().Diamond());
        engine->Step(0.02f);
        EXPECT_EQ(goldText->text(), c.goldText) << c.gold;
        EXPECT_EQ(goldRich->text(), c.goldText) << c.gold;
        EXPECT_EQ(diamondText->text(), c.diamondText) << c.diamonds;
        EXPECT_EQ(diamondRich->text(), c.diamondText) << c.diamonds;
    }
}

TEST_F(CurrencyComponentTest, OnlyAssignedLabelsAreWritten) {
    InitPurse(5000, 9);
    MakeBar(false, true);
    engine->Step(0.02f);
    EXPECT_EQ(goldRich->text(), "5K");
    EXPECT_EQ(diamondRich->text(), "9");
    // The plain labels exist under the bar with matching node names but were not assigned. The bar
    // writes through its fields and does not search for children by name.
    EXPECT_EQ(goldText->text(), "");
    EXPECT_EQ(diamondText->text(), "");

    MakeBar(false, false);  // a bar with nothing assigned runs without complaint
    engine->Step(0.02f);
    // Errors alone fail the test; lines of other levels are allowed.
    for (const auto& line : log->lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
}

TEST_F(CurrencyComponentTest, TheLabelsFollowThePurseEveryFrame) {
    InitPurse(10, 0);
    MakeBar(true, false);
    engine->Step(0.02f);
    EXPECT_EQ(goldText->text(), "10");
    // Takes the gold to exactly 0, which must show as 0 and not as an empty label.
    purse().AddGold(-10);
    purse().AddDiamond(3);
    EXPECT_EQ(goldText->text(), "10");  // not before the next frame
    engine->Step(0.02f);
    EXPECT_EQ(goldText->text(), "0");
    EXPECT_EQ(diamondText->text(), "3");
}

TEST_F(CurrencyComponentTest, IsRegisteredWithItsLabelFields) {
    engine::ComponentRegistry registry;
    // The base is registered first, with its own field, because the checks below expect
    // CurrencyComponent to count as a BaseMonBehaviour and to offer the inherited field too.
    registry.Register<BaseMonBehaviour>("BaseMonBehaviour")
        .Field("addBtnListenerList", &BaseMonBehaviour::addBtnListenerList);
    RegisterEconomyComponents(registry);
    const engine::ComponentType* type = registry.Find("CurrencyComponent");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->CanCreate());
    EXPECT_TRUE(type->IsA(typeid(BaseMonBehaviour)));
    struct Case {
        const char* field;
        std::type_index target;
    };
    // Each reference field records the component type it points at: Text for the two lb_ fields,
    // RichText for the two tmp_ fields.
    const Case cases[] = {{"lb_gold", typeid(engine::Text)},
                          {"lb_diamond", typeid(engine::Text)},
                          {"tmp_gold", typeid(engine::RichText)},
                          {"tmp_diamond", typeid(engine::RichText)}};
    for (const auto& c : cases) {
        const engine::FieldInfo* field = type->FindField(c.field);
        ASSERT_NE(field, nullptr) << c.field;
        EXPECT_EQ(field->kind, engine::FieldKind::ComponentRef) << c.field;
        EXPECT_EQ(field->target, c.target) << c.field;
    }
    EXPECT_NE(type->FindField("addBtnListenerList"), nullptr);
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(CurrencyComponentTest, ACopiedBarPointsAtItsOwnLabels) {
    engine::ComponentRegistry registry;
    registry.Register<BaseMonBehaviour>("BaseMonBehaviour")
        .Field("addBtnListenerList", &BaseMonBehaviour::addBtnListenerList);
    // The label types are registered as well, since the copy needs Text and RichText components of
    // its own to point at.
    registry.Register<engine::Text>("Text");
    registry.Register<engine::RichText>("RichText");
    RegisterEconomyComponents(registry);
    engine::TemplateLoader loader(*engine, registry);

    InitPurse(1500, 2);
    CurrencyComponent* original = MakeBar(true, true);
    // The source is a live bar whose fields point at its own children. The loader must redirect
    // them to the copied children, or the copy would write into the original's labels and leave
    // its own empty.
    engine::Node* copy = loader.Instantiate(*original->node());
    ASSERT_NE(copy, nullptr);
    auto* bar = copy->GetComponent<CurrencyComponent>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->lb_gold, nullptr);
    EXPECT_NE(bar->lb_gold, original->lb_gold);
    // Differing from the original's label is not enough; the parent shows that the label really
    // lies under the copy.
    EXPECT_EQ(bar->lb_gold->node()->parent(), copy);
    EXPECT_EQ(bar->tmp_diamond->node()->parent(), copy);
    engine->Step(0.02f);
    EXPECT_EQ(bar->lb_gold->text(), "1.5K");
    EXPECT_EQ(bar->tmp_diamond->text(), "2");
}

}  // namespace
}  // namespace game
