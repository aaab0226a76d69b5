/*
 * Exercises copying a live node tree with Instantiate. A row template with references to itself
 * and its descendants is built first, changed at run time, and then copied. References into the
 * copied tree must move to the matching copies, and those leading outside must stay. The shared
 * journal records component callbacks, which shows that a copy wakes after its fields are set. A
 * component class unknown to the registry makes the whole copy fail.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/template/Instantiate.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using namespace tpltest;

namespace {

class NodeClonerTest : public ::testing::Test {
protected:
    // Probe components write their callbacks to the global journal, so it has to point at this
    // fixture's list before anything is instantiated.
    void SetUp() override {
        RegisterTestComponents(engine.components());
        journal = &steps;
        res.Write("UI/Row.json", R"({
            "name": "Row", "layer": "UI", "tag": "Cell", "position": [4, 5, 6], "scale": [2, 2, 2],
            "components": [ { "type": "Probe", "fields": {
                "id": "row", "count": 1, "okButton": "btnOk", "buttons": ["btnOk", "Inner/btnNo"], "nodes": ["."],
                "other": { "node": "Inner", "type": "Probe" } } } ],
            "children": [
                { "name": "btnOk", "components": [ { "type": "Button", "fields": { "interactable": false } } ] },
                { "name": "Inner", "active": false, "components": [
                    { "type": "Probe", "enabled": false, "fields": { "id": "inner" } } ],
                  "children": [ { "name": "btnNo", "components": [ { "type": "Button" } ] } ] } ]
        })");
    }
    // The list is declared after the engine and is destroyed before it, so the global pointer must
    // be cleared first or it would dangle.
    void TearDown() override { journal = nullptr; }

    TempResources res;
    Engine engine;
    std::vector<std::string> steps;
};

TEST_F(NodeClonerTest, CopiesTheTreeAndPointsInnerReferencesAtTheCopies) {
    Node* original = engine.templates().Instantiate("UI/Row");
    ASSERT_TRUE(original);
    Node* outside = Node::Create(engine, "Outside");
    auto* p = original->GetComponent<Probe>();
    p->count = 9;         // changed at run time: the copy takes the current value
    p->target = outside;  // outside the copied tree: kept as it is
    Node* holder = Node::Create(engine, "Holder");

    Node* copy = Instantiate(*original, holder);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->name(), "Row");
    EXPECT_EQ(copy->layer(), Layers::UI);
    // Layer, tag, position and scale belong to the node rather than to a component, so copying the
    // registered fields alone would miss them.
    EXPECT_EQ(copy->tag(), "Cell");
    EXPECT_EQ(copy->localPosition(), Vector3(4, 5, 6));
    EXPECT_EQ(copy->localScale(), Vector3(2, 2, 2));
    ASSERT_EQ(copy->childCount(), 2u);
    EXPECT_FALSE(copy->Find("Inner")->activeSelf());
    // Two separate switches are copied here: the node Inner is inactive, and its Probe is disabled
    // on its own.
    EXPECT_FALSE(copy->Find("Inner")->GetComponent<Probe>()->enabled());

    auto* q = copy->GetComponent<Probe>();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->count, 9);
    EXPECT_EQ(q->target, outside);
    Button* ok = copy->Find("btnOk")->GetComponent<Button>();
    EXPECT_EQ(q->okButton, ok);
    EXPECT_FALSE(ok->interactable);
    // List elements are redirected one by one and keep their order, including the button two
    // levels down.
    EXPECT_EQ(q->buttons, (std::vector<Button*>{ok, copy->Find("Inner/btnNo")->GetComponent<Button>()}));
    // The template wrote ".", the row itself, so the copy must name its own root here.
    EXPECT_EQ(q->nodes, (std::vector<Node*>{copy}));
    EXPECT_EQ(q->other, copy->Find("Inner")->GetComponent<Probe>());

    // The original keeps its own references.
    EXPECT_EQ(p->okButton, original->Find("btnOk")->GetComponent<Button>());
    EXPECT_EQ(p->nodes, (std::vector<Node*>{original}));
}

TEST_F(NodeClonerTest, AnInactiveOriginalGivesAnInactiveCopyThatWakesWithItsFieldsSet) {
    Node* original = engine.templates().Instantiate("UI/Row");
    ASSERT_TRUE(original);
    original->SetActive(false);  // as a pool does with a scene object it copies
    // Building the original has already recorded its callbacks; dropping them leaves just what the
    // copy causes.
    steps.clear();

    Node* copy = Instantiate(*original, nullptr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_FALSE(copy->activeSelf());
    // No callback may run while the copy is inactive, not even Awake.
    EXPECT_TRUE(steps.empty());
    copy->SetActive(true);
    // "ok=locked" shows that okButton already led to the non-interactable button when Awake ran.
    // Inner is still inactive, so its Probe adds no line.
    EXPECT_EQ(steps, (std::vector<std::string>{"row.Awake count=1 ok=locked", "row.OnEnable"}));
}

TEST_F(NodeClonerTest, AComponentOfAnUnregisteredClassRefusesTheCopy) {
    struct Unregistered : Behaviour {};
    Node* original = engine.templates().Instantiate("UI/Row");
    ASSERT_TRUE(original);
    // Placed on the deepest node, so the failure concerns a descendant and still has to cancel the
    // entire copy.
    original->Find("Inner/btnNo")->AddComponent<Unregistered>();
    const std::size_t roots = engine.rootCount();

    LogCapture log;
    EXPECT_EQ(Instantiate(*original, nullptr), nullptr);
    // An unchanged root count shows that no half-made copy remains in the engine.
    EXPECT_EQ(engine.rootCount(), roots);
    // The message is matched in two pieces, which leaves the text between "component" and the
    // class name open.
    EXPECT_TRUE(log->Contains(LogLevel::Error, "cannot copy Row: Row/Inner/btnNo: component"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Unregistered is not registered"));
}

}  // namespace
