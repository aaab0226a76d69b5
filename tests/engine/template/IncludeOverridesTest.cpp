/*
 * Checks how a template that includes another can change component fields of the included copy
 * through an "overrides" list. The fixture writes one part file, and Build writes a holder file
 * that includes it twice, with overrides on the first copy, so the second copy acts as the
 * control. Accepted overrides are checked on the built nodes and in the loaded template data.
 * Rejected ones come from a parameter table and must be reported with the holder file, the entry's
 * place and a message, while Build returns null.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"
#include "support/TestNames.h"

using namespace engine;
using namespace tpltest;

namespace {

struct Margin {
    float left = 0;
    float top = 0;
};

class Framed : public Behaviour {
public:
    Margin margin;
};

// A part with a probe on its root and one on a child, included by the tests below.
constexpr const char* kPart = R"({
    "name": "Part",
    "components": [ { "type": "Probe", "fields": { "id": "root", "count": 1, "speed": 2, "target": "Body" } } ],
    "children": [ { "name": "Body", "components": [
        { "type": "Probe", "fields": { "id": "body", "names": ["a", "b"] } },
        { "type": "ShopWindow", "fields": { "price": 5 } },
        { "type": "Framed", "fields": { "margin": { "left": 4, "top": 6 } } } ] } ]
})";

class IncludeOverridesTest : public ::testing::Test {
protected:
    // Types are looked up by name when a template is compiled, so registration has to come before
    // the first Build. Framed belongs to this file and is added by hand, with its margin as a
    // record of two named floats.
    void SetUp() override {
        RegisterTestComponents(engine.components());
        engine.components().Register<Framed>("Framed").Record<float>("margin", &Framed::margin,
                                                                     {{"left", &Margin::left}, {"top", &Margin::top}});
        res.Write("Prefabs/Part.json", kPart);
    }

    // Splices the text into the JSON unquoted, so it must be a complete JSON value; a test can
    // also pass something that is not an array. PartB gets no overrides and shows whether a change
    // leaks between copies. The result is null when the holder has a problem.
    Node* Build(const std::string& overrides) {
        res.Write("Prefabs/Holder.json", R"({ "name": "Holder", "children": [
            { "include": "Prefabs/Part", "name": "PartA", "overrides": )" +
                                             overrides + R"( },
            { "include": "Prefabs/Part", "name": "PartB" } ] })");
        return engine.templates().Instantiate("Prefabs/Holder");
    }

    TempResources res;
    Engine engine;
};

TEST_F(IncludeOverridesTest, SetsFieldsOfTheIncludedTreeForThatCopyOnly) {
    // One entry addresses one component by node path and type; "." is the included root, here
    // PartA, and "Body" is relative to it. Each entry lists just the fields to change.
    Node* holder = Build(R"([
        { "node": ".", "type": "Probe", "fields": { "count": 7, "id": "changed" } },
        { "node": "Body", "type": "Probe", "fields": { "names": ["x"], "flag": true } },
        { "node": "Body", "type": "BaseWindow", "fields": { "showTime": 0.5 } },
        { "node": "Body", "type": "Framed", "fields": { "margin": { "top": 9 } } } ])");
    ASSERT_TRUE(holder);
    const auto* a = holder->Find("PartA")->GetComponent<Probe>();
    const auto* aBody = holder->Find("PartA/Body")->GetComponent<Probe>();
    const auto* b = holder->Find("PartB")->GetComponent<Probe>();
    const auto* bBody = holder->Find("PartB/Body")->GetComponent<Probe>();
    EXPECT_EQ(a->count, 7);
    EXPECT_EQ(a->id, "changed");
    EXPECT_FLOAT_EQ(a->speed, 2);                      // not overridden: the included value
    EXPECT_EQ(a->target, holder->Find("PartA/Body"));  // references of the include still resolve
    // The written list replaces the included one as a whole: ["a", "b"] becomes ["x"], with
    // nothing merged or appended.
    EXPECT_EQ(aBody->names, std::vector<std::string>{"x"});
    EXPECT_TRUE(aBody->flag);  // a field the include did not write
    // The derived window takes a base-class override; its own field stays.
    const auto* shop = holder->Find("PartA/Body")->GetComponent<ShopWindow>();
    EXPECT_FLOAT_EQ(shop->showTime, 0.5f);
    EXPECT_EQ(shop->price, 5);
    // A record's member takes its new value; the other member keeps the included one.
    const auto* framed = holder->Find("PartA/Body")->GetComponent<Framed>();
    EXPECT_FLOAT_EQ(framed->margin.top, 9);
    // The 4 comes from kPart. Had the override replaced the whole record, left would have fallen
    // back to its default of 0.
    EXPECT_FLOAT_EQ(framed->margin.left, 4);
    EXPECT_FLOAT_EQ(holder->Find("PartB/Body")->GetComponent<Framed>()->margin.top, 6);

    // From here on the control copy is checked: the values overridden in PartA must still be those
    // of kPart or the defaults.
    EXPECT_EQ(b->count, 1);
    EXPECT_EQ(b->id, "root");
    EXPECT_EQ(bBody->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(bBody->flag);
}

TEST_F(IncludeOverridesTest, AnOverriddenFieldReplacesTheIncludedOneInPlace) {
    ASSERT_TRUE(Build(R"([{ "node": ".", "type": "Probe", "fields": { "count": 9 } },
                          { "node": "Body", "type": "Probe", "fields": { "names": ["z"] } }])"));
    // Load gives the compiled data without building nodes, which lets the test compare the field
    // lists themselves rather than their effect on components.
    const auto part = engine.templates().Load("Prefabs/Part");
    const auto holder = engine.templates().Load("Prefabs/Holder");
    ASSERT_TRUE(part && holder);
    // The same fields in the same order, none twice, on the root and on the child (where the
    // overridden field is the last one): only the overridden values differ.
    for (std::size_t node : {0u, 1u}) {
        const TemplateComponent& before = part->nodes()[node].components.front();
        // The holder's own root is node 0, so the nodes of PartA are shifted by one: part node 0
        // is holder node 1, and part node 1 (Body) is holder node 2.
        const TemplateComponent& after = holder->nodes()[node + 1].components.front();
        // A size mismatch has to stop the test here, because the loop below indexes both lists
        // with the same i.
        ASSERT_EQ(after.fields.size(), before.fields.size()) << node;
        for (std::size_t i = 0; i < before.fields.size(); ++i) EXPECT_EQ(after.fields[i].field, before.fields[i].field);
    }
    // Integer field values are held as 64-bit integers in the template, whatever the width of the
    // component's member, so std::get has to ask for that type.
    EXPECT_EQ(std::get<std::int64_t>(holder->nodes()[1].components.front().FindField("count")->values.front().value),
              9);
    // The part's own template still says 1: overriding must work on a copy of the included data,
    // since the same part can be included elsewhere.
    EXPECT_EQ(std::get<std::int64_t>(part->nodes()[0].components.front().FindField("count")->values.front().value), 1);
}

// One rejected override: the JSON text handed to Build and a fragment that the reported message
// has to contain.
struct BadOverride {
    std::string name;
    std::string overrides;
    std::string message;
};

// Inherits the fixture for Build and the registered types, and adds the parameter, so the table
// runs against the same part file as the tests above.
class IncludeOverrideProblemsTest : public IncludeOverridesTest, public ::testing::WithParamInterface<BadOverride> {};

TEST_P(IncludeOverrideProblemsTest, IsReportedWithItsPlaceAndNothingIsBuilt) {
    LogCapture log;
    EXPECT_FALSE(Build(GetParam().overrides));
    // Build has already written the file and failed on it; Validate is asked again to get the
    // problems as data instead of log text.
    const auto problems = engine.templates().Validate("Prefabs/Holder.json");
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().file, "Prefabs/Holder.json");
    // The place leads to the entry in the including file, not to the node inside the part: include
    // PartA of Holder, first element of its list.
    EXPECT_NE(problems.front().place.find("Holder/PartA, overrides[0]"), std::string::npos) << problems.front().place;
    EXPECT_NE(problems.front().message.find(GetParam().message), std::string::npos) << problems.front().message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeOverrideProblemsTest,
    ::testing::Values(BadOverride{"no such node", R"([{ "node": "Head", "type": "Probe", "fields": { "count": 1 } }])",
                                  "has no child \"Head\""},
                      BadOverride{"no such component", R"([{ "node": "Body", "type": "Button", "fields": {} }])",
                                  "has no Button component"},
                      BadOverride{"unknown type", R"([{ "node": ".", "type": "Nope", "fields": {} }])",
                                  "unknown component type"},
                      BadOverride{"record member outside its record",
                                  R"([{ "node": "Body", "type": "Framed", "fields": { "margin.top": 1 } }])",
                                  "has no field \"margin.top\""},
                      BadOverride{"unknown field", R"([{ "node": ".", "type": "Probe", "fields": { "cost": 1 } }])",
                                  "has no field \"cost\""},
                      BadOverride{"wrong kind", R"([{ "node": ".", "type": "Probe", "fields": { "count": "many" } }])",
                                  "expects int"},
                      BadOverride{"reference", R"([{ "node": ".", "type": "Probe", "fields": { "target": "." } }])",
                                  "cannot set a reference"},
                      BadOverride{"missing fields", R"([{ "node": ".", "type": "Probe" }])", "needs \"node\""},
                      BadOverride{"unknown key", R"([{ "node": ".", "type": "Probe", "fields": {}, "colour": 1 }])",
                                  "unknown key \"colour\""}),
    test_names::ByName());

TEST_F(IncludeOverridesTest, OverridesMustBeAList) {
    // The entry is passed without its surrounding array, so the value of "overrides" becomes a
    // plain object.
    EXPECT_FALSE(Build(R"({ "node": "." })"));
    const auto problems = engine.templates().Validate("Prefabs/Holder.json");
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().message.find("must be an array"), std::string::npos);
}

}  // namespace
