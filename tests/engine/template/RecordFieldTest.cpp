/*
 * Tests a component field that is a small struct, written in JSON as a nested object with named
 * members. The fixture registers Framed with a four-float margin record and a plain int beside it.
 * The tests follow the record through a template file, through a copy of a live node, and through
 * mistakes that must be reported with the member's full name and must stop instantiation.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/template/Instantiate.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using namespace tpltest;

namespace {

// The declaration order counts: the copy test fills this struct by position as left, right, top,
// bottom.
struct Margin {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class Framed : public Behaviour {
public:
    Margin margin;
    int count = 0;
};

class RecordFieldTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the engine is ready for registration.
    // Record ties each JSON name to a struct member, and Field can be chained after it.
    RecordFieldTest() {
        engine.components()
            .Register<Framed>("Framed")
            .Record<float>(
                "margin", &Framed::margin,
                {{"left", &Margin::left}, {"right", &Margin::right}, {"top", &Margin::top}, {"bottom", &Margin::bottom}})
            .Field("count", &Framed::count);
    }

    std::string Framing(const std::string& fields) {
        return R"({ "name": "Box", "components": [ { "type": "Framed", "fields": )" + fields + " } ] }";
    }
    // Joins all problems into one text, one per line, for substring checks and failure output. It
    // is empty when the template is valid.
    std::string Problems(const std::string& name) {
        std::string all;
        for (const auto& p : engine.templates().Validate(name)) all += p.ToString() + "\n";
        return all;
    }

    TempResources res;
    // Declared before the engine, so it is created earlier and destroyed later, and it covers
    // messages from the engine's whole lifetime.
    LogCapture log;
    Engine engine;
};

TEST_F(RecordFieldTest, ARecordIsWrittenAsAnObjectAndUnwrittenMembersKeepTheirValues) {
    // Leaves out right and bottom, and writes left as the whole number 10, which a float member
    // accepts.
    res.Write("Prefabs/Box.json", Framing(R"({ "margin": { "left": 10, "top": 20.5 }, "count": 3 })"));
    Node* box = engine.templates().Instantiate("Prefabs/Box");
    ASSERT_TRUE(box) << Problems("Prefabs/Box");
    const Framed* framed = box->GetComponent<Framed>();
    EXPECT_FLOAT_EQ(framed->margin.left, 10);
    EXPECT_FLOAT_EQ(framed->margin.top, 20.5f);
    EXPECT_FLOAT_EQ(framed->margin.right, 0);
    EXPECT_FLOAT_EQ(framed->margin.bottom, 0);
    EXPECT_EQ(framed->count, 3);
}

TEST_F(RecordFieldTest, ACopyOfALiveNodeCarriesTheRecord) {
    Node* original = Node::Create(engine, "Original");
    Framed* framed = original->AddComponent<Framed>();
    // Four different values, so two swapped members would be noticed.
    framed->margin = {1, 2, 3, 4};
    // This copy has no template file behind it; the record has to be read from the live component
    // through the registered members.
    Node* copy = engine.templates().Instantiate(*original);
    ASSERT_TRUE(copy);
    const Margin& m = copy->GetComponent<Framed>()->margin;
    EXPECT_FLOAT_EQ(m.left, 1);
    EXPECT_FLOAT_EQ(m.right, 2);
    EXPECT_FLOAT_EQ(m.top, 3);
    EXPECT_FLOAT_EQ(m.bottom, 4);
}

TEST_F(RecordFieldTest, MistakesInARecordAreNamedWithTheMember) {
    struct Case {
        const char* name;
        const char* fields;
        const char* mentions;
    };
    const Case cases[] = {
        {"unknown member", R"({ "margin": { "lft": 1 } })",
         "Box, Framed.margin.lft: unknown member \"lft\" (expected: left, right, top, bottom)"},
        {"not an object", R"({ "margin": 5 })",
         "Framed.margin: expects a record (a JSON object of left, right, top, bottom), got 5"},
        {"wrong kind", R"({ "margin": { "top": "high" } })", "Framed.margin.top: expects float"},
        // Members are written inside their record only: one way to write each value.
        {"member as a field", R"({ "margin.left": 1 })", "Framed has no field \"margin.left\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance from the start of the array is the case index, giving Broken_0 to Broken_3.
        // Separate names keep the loader from answering with an earlier case's result.
        const std::string name = std::string("Prefabs/Broken_") + std::to_string(&c - cases);
        res.Write(name + ".json", Framing(c.fields));
        const std::string problems = Problems(name);
        EXPECT_NE(problems.find(c.mentions), std::string::npos) << problems;
        EXPECT_EQ(engine.templates().Instantiate(name), nullptr);
    }
}

}  // namespace
