/*
 * Exercises the registry that describes component classes at run time: their names, bases, fields
 * and enumerations. The tests register a set of sample components, look a type up by name or by
 * class, and use its field descriptions to read and write members of live objects. Registration
 * order matters, since a base has to be known before a class derived from it can name it. Mistakes
 * in registration do not throw; they are logged and the faulty part is left out. The last test
 * checks that an Engine fills a registry of its own.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using namespace tpltest;

namespace {

// Each test gets a new registry, so the faulty registrations made in one cannot reach another.
class ComponentRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestComponents(registry); }
    ComponentRegistry registry;
};

TEST_F(ComponentRegistryTest, MemberPointersDecideTheFieldKinds) {
    const ComponentType* probe = registry.Find("Probe");
    ASSERT_TRUE(probe);
    // Both lookups must lead to the same object, so types can be compared by pointer.
    EXPECT_EQ(probe, registry.Find<Probe>());
    EXPECT_EQ(probe->cppName(), "tpltest::Probe");

    // One row per field. For a list, kind is that of the element, so numbers is Int with list set,
    // and the description puts "list of" in front.
    struct Case {
        const char* field;
        FieldKind kind;
        bool list;
        const char* described;
    };
    for (const Case c : {
             Case{"id", FieldKind::String, false, "string"},
             Case{"flag", FieldKind::Bool, false, "bool"},
             Case{"count", FieldKind::Int, false, "int"},
             Case{"big", FieldKind::Int64, false, "int64"},
             Case{"speed", FieldKind::Float, false, "float"},
             Case{"ratio", FieldKind::Double, false, "double"},
             Case{"mood", FieldKind::Enum, false, "enum Mood"},
             Case{"size", FieldKind::Vector2, false, "Vector2"},
             Case{"offset", FieldKind::Vector3, false, "Vector3"},
             Case{"turn", FieldKind::Quaternion, false, "Quaternion"},
             Case{"tint", FieldKind::Color, false, "Color"},
             Case{"mask", FieldKind::LayerMask, false, "LayerMask"},
             Case{"cell", FieldKind::TemplateRef, false, "template reference"},
             Case{"target", FieldKind::NodeRef, false, "node reference"},
             Case{"okButton", FieldKind::ComponentRef, false, "Button reference"},
             Case{"buttons", FieldKind::ComponentRef, true, "list of Button reference"},
             Case{"numbers", FieldKind::Int, true, "list of int"},
             Case{"moods", FieldKind::Enum, true, "list of enum Mood"},
         }) {
        // Adds the field name to any failure inside the loop, which would otherwise not say which
        // row broke.
        SCOPED_TRACE(c.field);
        const FieldInfo* f = probe->FindField(c.field);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kind, c.kind);
        EXPECT_EQ(f->list, c.list);
        EXPECT_EQ(f->Describe(), c.described);
    }
    EXPECT_EQ(probe->FindField("nope"), nullptr);
}

TEST_F(ComponentRegistryTest, FieldAccessReadsAndWritesTheMember) {
    Engine engine;
    Node* node = Node::Create(engine, "n");
    auto* probe = node->AddComponent<Probe>();
    auto* button = node->AddComponent<Button>();
    const ComponentType* type = registry.Find<Probe>();

    // Values travel in a few wide types and are converted to the member's own: double for a float,
    // int64 for an int or an enum, Component* for a reference. 2.5 is exact in a float, so the
    // comparisons below can be exact too.
    type->FindField("speed")->set(*probe, 2.5);
    type->FindField("mood")->set(*probe, std::int64_t{5});
    type->FindField("okButton")->set(*probe, static_cast<Component*>(button));
    // Lists have their own setter and getter, and each element is wrapped like a single value.
    type->FindField("numbers")->setList(*probe, {std::int64_t{1}, std::int64_t{2}});
    EXPECT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->mood, Mood::Angry);
    EXPECT_EQ(probe->okButton, button);
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(std::get<double>(type->FindField("speed")->get(*probe)), 2.5);
    EXPECT_EQ(type->FindField("numbers")->getList(*probe).size(), 2u);

    // A component of the wrong class does not land in a typed reference.
    type->FindField("okButton")->set(*probe, static_cast<Component*>(probe));
    // The reference held button before, so a wrong class clears it and does not leave the old
    // value in place.
    EXPECT_EQ(probe->okButton, nullptr);
    // accepts answers the same question without writing, so a caller can check before set.
    EXPECT_TRUE(type->FindField("okButton")->accepts(button));
    EXPECT_FALSE(type->FindField("okButton")->accepts(probe));
}

TEST_F(ComponentRegistryTest, DerivedTypesInheritTheFieldsOfTheirBase) {
    const ComponentType* shop = registry.Find("ShopWindow");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->base(), registry.Find<BaseWindow>());
    EXPECT_TRUE(shop->IsA(typeid(BaseWindow)));
    EXPECT_TRUE(shop->IsA(typeid(ShopWindow)));
    // IsA goes one way only: a ShopWindow is a BaseWindow, but not the reverse.
    EXPECT_FALSE(registry.Find<BaseWindow>()->IsA(typeid(ShopWindow)));
    ASSERT_TRUE(shop->FindField("showTime"));
    // The inherited field is the very same FieldInfo, not a copy made for the derived type.
    EXPECT_EQ(shop->FindField("showTime"), registry.Find<BaseWindow>()->FindField("showTime"));

    std::vector<std::string> names;
    for (const FieldInfo* f : shop->Fields()) names.push_back(f->name);
    // The order is part of the contract: the inherited showTime comes first and price, last.
    EXPECT_EQ(names, (std::vector<std::string>{"showTime", "layer", "closeButtons", "price"}));

    auto created = shop->Create();
    ASSERT_TRUE(created);
    // Create returns a base pointer, so the cast proves that the object really is a ShopWindow.
    EXPECT_NE(dynamic_cast<ShopWindow*>(created.get()), nullptr);
}

TEST_F(ComponentRegistryTest, AbstractClassesRegisterFieldsButCannotBeCreated) {
    const ComponentType* part = registry.Find("AbstractPart");
    ASSERT_TRUE(part);
    EXPECT_FALSE(part->CanCreate());
    // Creating an abstract type gives null and does not fail hard, so callers need to check
    // CanCreate or the result.
    EXPECT_EQ(part->Create(), nullptr);
    EXPECT_TRUE(part->FindField("weight"));
}

TEST_F(ComponentRegistryTest, RegistrationMistakesAreLoggedAndSkipped) {
    // These types are local to the test, so they are not in the registry until it registers them,
    // and Loose can be missing when Child names it as a base.
    struct Loose : Behaviour {
        int a = 0;
    };
    struct Child : Loose {};
    enum class Unknown { X };
    struct WithUnknownEnum : Behaviour {
        Unknown value = Unknown::X;
    };

    LogCapture log;
    // Taken before any of the registrations below, to compare with at the end.
    const auto revision = registry.revision();
    // A base that is not registered yet.
    registry.Register<Child>("Child").Base<Loose>();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Child: base Loose is not registered"));
    // Only the link to the base is dropped; Child itself is registered and can be found.
    EXPECT_EQ(registry.Find<Child>()->base(), nullptr);
    // The same field twice, and a field named like one of the base's.
    registry.Register<Loose>("Loose").Field("a", &Loose::a).Field("a", &Loose::a);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Loose: field \"a\" is registered already"));
    // ShopWindow is registered already. Naming the same class again gets as far as its fields,
    // where showTime clashes with the one inherited from BaseWindow.
    registry.Register<ShopWindow>("ShopWindow").Field("showTime", &ShopWindow::showTime);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "ShopWindow: field \"showTime\" is registered already"));
    // A name another class holds.
    auto refused = registry.Register<WithUnknownEnum>("Probe");
    // A refused registration still returns a handle, but with a null type. The class is not used
    // up by it: the next step registers it under a free name.
    EXPECT_EQ(refused.type(), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "\"Probe\" is registered already for tpltest::Probe"));
    // An enum field whose enumeration has no names.
    registry.Register<WithUnknownEnum>("WithUnknownEnum").Field("value", &WithUnknownEnum::value);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "WithUnknownEnum.value: enumeration"));
    // The type stays usable without the field, whose enumeration Unknown was never registered.
    EXPECT_EQ(registry.Find("WithUnknownEnum")->FindField("value"), nullptr);
    // The revision has to grow when registrations change the registry, so that a holder of an
    // older number can notice.
    EXPECT_GT(registry.revision(), revision);
}

TEST(EnumTableTest, ParsesAndFormatsPlainAndFlagNames) {
    ComponentRegistry registry;
    RegisterTestComponents(registry);
    // Enumerations can be looked up by name or by C++ type.
    const EnumTable* mood = registry.FindEnum("Mood");
    const EnumTable* touch = registry.FindEnum(typeid(Touch));
    ASSERT_TRUE(mood && touch);
    EXPECT_EQ(mood->Parse("Angry"), 5);
    // Names are case-sensitive, and a failed parse gives nullopt, which cannot be mistaken for a
    // value.
    EXPECT_EQ(mood->Parse("angry"), std::nullopt);
    EXPECT_EQ(mood->Parse("Calm|Busy"), std::nullopt);  // not a flag enum
    // Flag names are combined with or, and blanks around the bar are ignored. One unknown name, as
    // in the next line, fails the whole text.
    EXPECT_EQ(touch->Parse("Tap | Swipe"), 5);
    EXPECT_EQ(touch->Parse("Tap|Nope"), std::nullopt);
    // Formatting goes the other way, without blanks: 6 is 2 | 4, written as Hold and Swipe.
    EXPECT_EQ(touch->Format(6), "Hold|Swipe");
    EXPECT_EQ(touch->Format(0), "None");
    // 3 has no name in Mood, so the number itself is written and the value is not lost.
    EXPECT_EQ(mood->Format(3), "3");
    EXPECT_EQ(mood->NameList(), "Calm, Busy, Angry");
}

TEST(EngineRegistryTest, TheEngineRegistersItsOwnComponents) {
    Engine engine;
    const ComponentType* button = engine.components().Find("Button");
    ASSERT_TRUE(button);
    // Nothing is registered by hand here, so Button must come from the Engine's own setup.
    EXPECT_EQ(button, engine.components().Find<Button>());
    const FieldInfo* interactable = button->FindField("interactable");
    ASSERT_TRUE(interactable);
    EXPECT_EQ(interactable->kind, FieldKind::Bool);
}

}  // namespace
