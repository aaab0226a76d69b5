/*
 * Tests the template loader from JSON text to live nodes: node properties, field kinds,
 * references, includes, callback order, error reports and caching. Typical tests write files to
 * temporary resources, ask the engine's loader to instantiate them, and inspect the tree. Probe
 * components log Awake and OnEnable to a shared journal, which TakeSteps reads and empties, so the
 * order of creation can be compared as text. A large table covers faulty files, for which
 * Validate, Load, Instantiate and the log have to agree. Component types must be registered before
 * a template using them can compile.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/template/Instantiate.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using namespace tpltest;

namespace {

class TemplateLoaderTest : public ::testing::Test {
protected:
    // The journal is a global pointer that the test components write through, so it is set before
    // any template is built.
    void SetUp() override {
        RegisterTestComponents(engine.components());
        journal = &steps;
    }
    // The list is destroyed before the engine, being declared after it; clearing the pointer here
    // keeps it from outliving its target.
    void TearDown() override { journal = nullptr; }

    TemplateLoader& loader() { return engine.templates(); }
    // Returns what was recorded and leaves the list empty, so the next call sees just the
    // callbacks that came in between.
    std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

    TempResources res;
    Engine engine;
    std::vector<std::string> steps;
};

using Steps = std::vector<std::string>;

TEST_F(TemplateLoaderTest, SetsNodePropertiesAndEveryKindOfField) {
    // The "cell" field below names this template, and a reference to a template that does not
    // exist is a problem, so even an empty file has to be there.
    res.Write("UI/Cell.json", "{}");
    res.Write("UI/Kinds.json", R"({
        // comments are allowed
        "name": "Kinds", "layer": "UI", "tag": "Player",
        "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "components": [ { "type": "Probe", "fields": {
            "id": "p", "flag": true, "count": -7, "big": 9007199254740993, "speed": 1.5, "ratio": 0.125,
            "mood": "Angry", "touch": "Tap|Swipe", "size": [3, 4], "offset": [1, -2, 3.5], "turn": [0, 90, 0],
            "tint": "#FF000080", "mask": ["UI", "Ground"], "cell": "UI/Cell",
            "numbers": [1, 2, 3], "names": ["a", "b"], "moods": ["Busy", "Calm"] } } ],
        "children": [ { "name": "Other", "components": [ { "type": "Probe", "fields": {
            "tint": [0, 0.5, 1], "mask": "Everything" } } ] },
            { "name": "Ground", "layer": "Ground" } ]
    })");

    Node* root = loader().Instantiate("UI/Kinds");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Kinds");
    EXPECT_EQ(root->layer(), Layers::UI);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(root->localRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(root->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(root->activeInHierarchy());

    auto* p = root->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id, "p");
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, -7);
    // This is 2^53 + 1, which a double cannot hold; read as floating point it would come back as
    // 9007199254740992.
    EXPECT_EQ(p->big, 9007199254740993LL);
    // 1.5 and the 0.125 below are exact in binary, so plain equality is enough.
    EXPECT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->ratio, 0.125);
    EXPECT_EQ(p->mood, Mood::Angry);
    // The names around "|" are combined into one value, 5, hence the cast.
    EXPECT_EQ(p->touch, static_cast<Touch>(5));
    EXPECT_EQ(p->size, Vector2(3, 4));
    EXPECT_EQ(p->offset, Vector3(1, -2, 3.5f));
    EXPECT_EQ(p->turn, Quaternion::Euler(0, 90, 0));
    // Eight hex digits include alpha: 80 is 128, so alpha is 128 / 255, about 0.502.
    EXPECT_EQ(p->tint, Color(1, 0, 0, 128.0f / 255.0f));
    // The written list of layer names collapses into one mask value, the same as Layers::Mask
    // builds in code.
    EXPECT_EQ(p->mask, Layers::Mask("UI", "Ground"));
    // The field stores the path as a reference; the other template is not built as part of this
    // one.
    EXPECT_EQ(p->cell, TemplateRef{"UI/Cell"});
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->moods, (std::vector<Mood>{Mood::Busy, Mood::Calm}));

    Node* other = root->Find("Other");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->layer(), Layers::UI);  // no layer of its own: the parent's
    EXPECT_EQ(other->tag(), "Untagged");
    // Three numbers leave alpha at 1.
    EXPECT_EQ(other->GetComponent<Probe>()->tint, Color(0, 0.5f, 1, 1));
    EXPECT_EQ(other->GetComponent<Probe>()->mask, Layers::Everything);
    EXPECT_EQ(other->GetComponent<Probe>()->count, 0);  // unset fields keep their defaults
    // A layer of its own wins over the one inherited from the root.
    EXPECT_EQ(root->Find("Ground")->layer(), Layers::Ground);
}

TEST_F(TemplateLoaderTest, ResolvesReferencesToNodesAndComponentsInsideTheInstance) {
    res.Write("UI/Refs.json", R"({
        "name": "Win",
        "components": [ { "type": "Probe", "fields": {
            "target": "Panel/Icon", "okButton": "Panel/btnOk",
            "buttons": ["Panel/btnOk", "Panel/btnCancel"], "nodes": [".", "Panel", null],
            "other": { "node": "Panel/btnOk", "type": "Probe" } } } ],
        "children": [ { "name": "Panel", "children": [
            { "name": "Icon" },
            { "name": "btnOk", "components": [ { "type": "Probe", "fields": { "target": null } },
                                               { "type": "Button" } ] },
            { "name": "btnCancel", "components": [ { "type": "Button", "fields": { "interactable": false } } ] }
        ] } ]
    })");

    // Two instances of one template, so a reference shared between them would be noticed below.
    Node* a = loader().Instantiate("UI/Refs");
    Node* b = loader().Instantiate("UI/Refs");
    ASSERT_TRUE(a && b);
    for (Node* root : {a, b}) {
        auto* p = root->GetComponent<Probe>();
        Node* ok = root->Find("Panel/btnOk");
        EXPECT_EQ(p->target, root->Find("Panel/Icon"));
        // The JSON gives a node path for a component field; the component is picked by the field's
        // type. btnOk carries a Probe as well, which must not be taken.
        EXPECT_EQ(p->okButton, ok->GetComponent<Button>());
        EXPECT_EQ(p->buttons, (std::vector<Button*>{ok->GetComponent<Button>(),
                                                    root->Find("Panel/btnCancel")->GetComponent<Button>()}));
        EXPECT_FALSE(p->buttons[1]->interactable);
        // "." stands for the node that holds the component, and null keeps its place in the list
        // as a null pointer, so the list still has three elements.
        EXPECT_EQ(p->nodes, (std::vector<Node*>{root, root->Find("Panel"), nullptr}));
        // Written as an object with node and type, the form that states the component class
        // explicitly.
        EXPECT_EQ(p->other, ok->GetComponent<Probe>());
        // A null written for a single reference is accepted and gives a null pointer instead of an
        // error.
        EXPECT_EQ(ok->GetComponent<Probe>()->target, nullptr);
    }
    // Each instance points into itself only.
    EXPECT_NE(a->GetComponent<Probe>()->okButton, b->GetComponent<Probe>()->okButton);
}

TEST_F(TemplateLoaderTest, DerivedComponentsTakeTheirBaseFields) {
    // The root has no name here, and the fields mix some of the base window with the shop's own
    // price in a single object.
    res.Write("UI/UIShop.json", R"({
        "components": [ { "type": "ShopWindow", "fields": {
            "showTime": 0.5, "layer": "Busy", "closeButtons": ["btnClose"], "price": 30 } } ],
        "children": [ { "name": "btnClose", "components": [ { "type": "Button" } ] } ]
    })");
    Node* root = loader().Instantiate("UI/UIShop");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "UIShop");  // the file name when the root has none
    auto* shop = root->GetComponent<ShopWindow>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->showTime, 0.5f);
    // This layer is a component field of type Mood and has nothing to do with the layer key of a
    // node.
    EXPECT_EQ(shop->layer, Mood::Busy);
    EXPECT_EQ(shop->price, 30);
    EXPECT_EQ(shop->closeButtons, (std::vector<Button*>{root->Find("btnClose")->GetComponent<Button>()}));
}

TEST_F(TemplateLoaderTest, IncludedTemplatesAreInstancesWithTheirOwnReferencesAndOverrides) {
    // The references are written relative to Cell itself and know nothing of where it will be
    // included.
    res.Write("UI/Cell.json", R"({
        "name": "Cell", "position": [1, 2, 3], "layer": "UI",
        "components": [ { "type": "Probe", "fields": { "id": "cell", "target": "Icon", "okButton": "btn" } } ],
        "children": [ { "name": "Icon" }, { "name": "btn", "components": [ { "type": "Button" } ] } ]
    })");
    // The list reaches into the included rows by the names given at the include, so "Row1/btn"
    // works although Cell.json calls its root "Cell". The third include has no name and keeps that
    // one.
    res.Write("UI/List.json", R"({
        "name": "List",
        "components": [ { "type": "Probe", "fields": {
            "id": "list", "buttons": ["Row1/btn", "Row2/btn"], "nodes": ["Row1/Icon"] } } ],
        "children": [
            { "include": "UI/Cell", "name": "Row1", "position": [0, -10, 0] },
            { "include": "UI/Cell", "name": "Row2", "active": false, "layer": "Default" },
            { "include": "UI/Cell" } ]
    })");

    Node* list = loader().Instantiate("UI/List");
    ASSERT_TRUE(list);
    // The children are read by index from here on, so their number must be right, and their order
    // must be the written one.
    ASSERT_EQ(list->childCount(), 3u);
    Node* row1 = list->GetChild(0);
    Node* row2 = list->GetChild(1);
    Node* cell = list->GetChild(2);
    EXPECT_EQ(row1->name(), "Row1");
    EXPECT_EQ(row2->name(), "Row2");
    EXPECT_EQ(cell->name(), "Cell");
    // Row1 replaces the position of the included root, while the third row keeps the [1, 2, 3]
    // from Cell.json.
    EXPECT_EQ(row1->localPosition(), Vector3(0, -10, 0));
    EXPECT_EQ(cell->localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(row1->activeSelf());
    EXPECT_FALSE(row2->activeSelf());
    EXPECT_EQ(row1->layer(), Layers::UI);
    EXPECT_EQ(row2->layer(), Layers::Default);
    EXPECT_EQ(row2->Find("Icon")->layer(), Layers::Default);  // inherited from the overridden root

    // Each row must point at its own Icon and btn, even though all three come from one file.
    for (Node* row : {row1, row2, cell}) {
        auto* p = row->GetComponent<Probe>();
        EXPECT_EQ(p->target, row->Find("Icon"));
        EXPECT_EQ(p->okButton, row->Find("btn")->GetComponent<Button>());
    }
    auto* p = list->GetComponent<Probe>();
    // These belong to the list and cross the include boundary: one button from each of the first
    // two rows.
    EXPECT_EQ(p->buttons, (std::vector<Button*>{row1->Find("btn")->GetComponent<Button>(),
                                                row2->Find("btn")->GetComponent<Button>()}));
    EXPECT_EQ(p->nodes, (std::vector<Node*>{row1->Find("Icon")}));
}

TEST_F(TemplateLoaderTest, CreationRunsOnceTheTreeAndItsFieldsAreInPlace) {
    // Holds one Probe for each situation: an active root, a deep child, an inactive node and a
    // disabled component.
    res.Write("UI/Life.json", R"({
        "name": "Win",
        "components": [ { "type": "Probe", "fields": { "id": "root", "count": 7, "okButton": "Panel/btnOk" } } ],
        "children": [
            { "name": "Panel", "children": [ { "name": "btnOk", "components": [
                { "type": "Button", "fields": { "interactable": false } },
                { "type": "Probe", "fields": { "id": "child", "count": 3 } } ] } ] },
            { "name": "Hidden", "active": false, "components": [ { "type": "Probe", "fields": { "id": "hidden" } } ] },
            { "name": "Off", "components": [ { "type": "Probe", "enabled": false, "fields": { "id": "off" } } ] } ]
    })");

    Node* root = loader().Instantiate("UI/Life");
    ASSERT_TRUE(root);
    // Parents come before children, and a component gets Awake and OnEnable before the next one
    // starts. "ok=locked" at the root proves that the button further down already existed with its
    // fields set. The disabled Probe gets Awake without OnEnable, and the one on the inactive node
    // gets neither.
    EXPECT_EQ(TakeSteps(), (Steps{"root.Awake count=7 ok=locked", "root.OnEnable", "child.Awake count=3 ok=none",
                                  "child.OnEnable", "off.Awake count=0 ok=none"}));
    EXPECT_FALSE(root->Find("Hidden")->GetComponent<Probe>()->awoken());
    EXPECT_FALSE(root->Find("Off")->GetComponent<Probe>()->enabled());

    root->Find("Hidden")->SetActive(true);
    // Activating the node later runs both callbacks that were held back, in the usual order.
    EXPECT_EQ(TakeSteps(), (Steps{"hidden.Awake count=0 ok=none", "hidden.OnEnable"}));
}

TEST_F(TemplateLoaderTest, AnInactiveTemplateOrParentDefersCreation) {
    res.Write("UI/Sleeper.json", R"({ "name": "Sleeper", "active": false,
        "components": [ { "type": "Probe", "fields": { "id": "s", "count": 2 } } ] })");
    res.Write("UI/Awake.json", R"({ "name": "A", "components": [ { "type": "Probe", "fields": { "id": "a" } } ] })");

    Node* sleeper = loader().Instantiate("UI/Sleeper");
    ASSERT_TRUE(sleeper);
    EXPECT_FALSE(sleeper->activeSelf());
    EXPECT_TRUE(TakeSteps().empty());
    sleeper->SetActive(true);
    // The count of 2 shows that the fields were set while the node slept and were still in place
    // at Awake.
    EXPECT_EQ(TakeSteps(), (Steps{"s.Awake count=2 ok=none", "s.OnEnable"}));

    Node* holder = Node::Create(engine, "Holder");
    // The holder is inactive before the instance is made, so the new node starts below an inactive
    // parent.
    holder->SetActive(false);
    Node* a = Instantiate("UI/Awake", holder);  // the free function, through the parent's engine
    ASSERT_TRUE(a);
    EXPECT_EQ(a->parent(), holder);
    // The node is active in itself; its callbacks wait because a parent is not.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(TakeSteps().empty());
    holder->SetActive(true);
    EXPECT_EQ(TakeSteps(), (Steps{"a.Awake count=0 ok=none", "a.OnEnable"}));
}

TEST_F(TemplateLoaderTest, BehavioursOfAnInstanceStartOnTheNextFrame) {
    // Counts its Start calls, so the test can tell "not yet" from "once" and from "twice".
    struct Starter : Behaviour {
        int starts = 0;
        void Start() override { ++starts; }
    };
    // Has to come before Instantiate, which would otherwise reject "Starter" as an unknown type.
    engine.components().Register<Starter>("Starter");
    res.Write("UI/Starter.json", R"({ "name": "S", "components": [ { "type": "Starter" } ] })");
    Node* s = loader().Instantiate("UI/Starter");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetComponent<Starter>()->starts, 0);
    // One step of the engine is what triggers Start; instantiating alone leaves the counter at 0.
    engine.Step(0.016f);
    EXPECT_EQ(s->GetComponent<Starter>()->starts, 1);
}

// One faulty template and the problem it must give.
struct ErrorCase {
    const char* label;
    // Pairs of file name and text, written before the check. An empty list means that the
    // requested file does not exist.
    std::vector<std::pair<std::string, std::string>> files;
    std::string path;
    // The file blamed for the problem. It can differ from the requested one when the fault lies in
    // an included template.
    std::string file;
    // Has to match the reported place exactly. It is empty when the problem concerns the file as a
    // whole.
    std::string where;
    // A fragment is enough for Validate's result, but see the log check in the loop, which is
    // stricter.
    std::string message;
};

TEST_F(TemplateLoaderTest, EveryProblemNamesFileAndPlaceAndNothingIsBuilt) {
    // An unfinished JSON text that stops where the fields object belongs. A case appends that
    // object and then "}]}" to close the component, the list and the node.
    const std::string probeA = R"({"name": "A", "components": [{"type": "Probe", "fields": )";
    // File names differ from case to case, as all cases share one loader and its cache. For broken
    // JSON the place is a line and column counted from 1: in {"name": "A" "x": 1} the quote that
    // opens "x" is character 14. For includes, a missing file gives two problems, one at the
    // include and one for the file itself, and there is a case for each.
    const std::vector<ErrorCase> cases = {
        {"missing file", {}, "UI/Missing", "UI/Missing.json", "", "template file not found"},
        {"bad JSON",
         {{"UI/BadJson.json", R"({"name": "A" "x": 1})"}},
         "UI/BadJson",
         "UI/BadJson.json",
         "line 1, column 14",
         "not valid JSON: Missing ',' or '}' in object declaration"},
        {"repeated key",
         {{"UI/DupKey.json", R"({"name": "A", "name": "B"})"}},
         "UI/DupKey",
         "UI/DupKey.json",
         "line 1, column 15",
         "not valid JSON: Duplicate key: 'name'"},
        {"not an object",
         {{"UI/Array.json", "[]"}},
         "UI/Array",
         "UI/Array.json",
         "",
         "a template must be a JSON object"},
        {"unknown component type",
         {{"UI/UnknownType.json", R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]})"}},
         "UI/UnknownType",
         "UI/UnknownType.json",
         "A/B, components[0]",
         "unknown component type \"Nope\""},
        {"abstract component type",
         {{"UI/Abstract.json", R"({"name": "A", "components": [{"type": "AbstractPart"}]})"}},
         "UI/Abstract",
         "UI/Abstract.json",
         "A, AbstractPart",
         "component type AbstractPart cannot be created"},
        {"unknown field",
         {{"UI/UnknownField.json", probeA + R"({"sped": 1}}]})"}},
         "UI/UnknownField",
         "UI/UnknownField.json",
         "A, Probe.sped",
         "Probe has no field \"sped\""},
        {"wrong kind",
         {{"UI/WrongKind.json",
           R"({"name": "A", "children": [{"name": "C", "components": [{"type": "Probe", "fields": {"speed": "fast"}}]}]})"}},
         "UI/WrongKind",
         "UI/WrongKind.json",
         "A/C, Probe.speed",
         "expects float, got \"fast\""},
        {"fraction for an int",
         {{"UI/Fraction.json", probeA + R"({"count": 1.5}}]})"}},
         "UI/Fraction",
         "UI/Fraction.json",
         "A, Probe.count",
         "expects int"},
        {"short vector",
         {{"UI/Short.json", probeA + R"({"offset": [1, 2]}}]})"}},
         "UI/Short",
         "UI/Short.json",
         "A, Probe.offset",
         "expects Vector3 as [x, y, z], got [1,2]"},
        {"bad colour",
         {{"UI/Colour.json", probeA + R"({"tint": "#GG0000"}}]})"}},
         "UI/Colour",
         "UI/Colour.json",
         "A, Probe.tint",
         "expects Color"},
        {"bad enum name",
         {{"UI/BadEnum.json", probeA + R"({"mood": "Sleepy"}}]})"}},
         "UI/BadEnum",
         "UI/BadEnum.json",
         "A, Probe.mood",
         "bad value \"Sleepy\" for enum Mood (names: Calm, Busy, Angry)"},
        {"bad flag name",
         {{"UI/BadFlag.json", probeA + R"({"touch": "Tap|Nope"}}]})"}},
         "UI/BadFlag",
         "UI/BadFlag.json",
         "A, Probe.touch",
         "bad value \"Tap|Nope\" for enum Touch"},
        {"bad enum name in a list",
         {{"UI/BadEnumList.json", probeA + R"({"moods": ["Busy", "Sad"]}}]})"}},
         "UI/BadEnumList",
         "UI/BadEnumList.json",
         "A, Probe.moods[1]",
         "bad value \"Sad\""},
        {"reference path not found",
         {{"UI/NoNode.json",
           R"({"name": "A", "components": [{"type": "Probe", "fields": {"target": "Panel/Missing"}}], "children": [{"name": "Panel"}]})"}},
         "UI/NoNode",
         "UI/NoNode.json",
         "A, Probe.target",
         "no node \"Panel/Missing\": \"A/Panel\" has no child \"Missing\""},
        {"component not on the node",
         {{"UI/NoComp.json",
           R"({"name": "A", "components": [{"type": "Probe", "fields": {"okButton": "Panel"}}], "children": [{"name": "Panel"}]})"}},
         "UI/NoComp",
         "UI/NoComp.json",
         "A, Probe.okButton",
         "node \"Panel\" has no Button component"},
        {"explicit type of the wrong class",
         {{"UI/WrongRefType.json",
           R"({"name": "A", "components": [{"type": "Probe", "fields": {"okButton": {"node": ".", "type": "Probe"}}}]})"}},
         "UI/WrongRefType",
         "UI/WrongRefType.json",
         "A, Probe.okButton",
         "Probe is not a Button"},
        {"ambiguous reference",
         {{"UI/Ambiguous.json",
           R"({"name": "A", "components": [{"type": "Probe", "fields": {"target": "Row"}}], "children": [{"name": "Row"}, {"name": "Row"}]})"}},
         "UI/Ambiguous",
         "UI/Ambiguous.json",
         "A, Probe.target",
         "node path \"Row\" is ambiguous: \"A\" has 2 children named \"Row\""},
        {"bad list element",
         {{"UI/BadList.json",
           R"({"name": "A", "components": [{"type": "Probe", "fields": {"buttons": ["btn", 5]}}], "children": [{"name": "btn", "components": [{"type": "Button"}]}]})"}},
         "UI/BadList",
         "UI/BadList.json",
         "A, Probe.buttons[1]",
         "expects a component reference"},
        {"list field given one value",
         {{"UI/NotList.json", probeA + R"({"numbers": 3}}]})"}},
         "UI/NotList",
         "UI/NotList.json",
         "A, Probe.numbers",
         "expects list of int (a JSON array), got 3"},
        {"unknown node key",
         {{"UI/UnknownKey.json", R"({"name": "A", "colour": "red"})"}},
         "UI/UnknownKey",
         "UI/UnknownKey.json",
         "A",
         "unknown key \"colour\""},
        {"bad layer",
         {{"UI/BadLayer.json", R"({"name": "A", "children": [{"name": "B", "layer": "Sky"}]})"}},
         "UI/BadLayer",
         "UI/BadLayer.json",
         "A/B",
         "\"layer\" must be a layer name, got \"Sky\""},
        {"child without name",
         {{"UI/NoName.json", R"({"name": "A", "children": [{"active": true}]})"}},
         "UI/NoName",
         "UI/NoName.json",
         "A/children[0]",
         "node without \"name\""},
        {"template reference to nothing",
         {{"UI/NoCell.json", probeA + R"({"cell": "UI/NoSuchCell"}}]})"}},
         "UI/NoCell",
         "UI/NoCell.json",
         "A, Probe.cell",
         "template \"UI/NoSuchCell\" not found"},
        {"include of a missing file",
         {{"UI/IncMissing.json", R"({"name": "A", "children": [{"include": "UI/NoSuchInclude", "name": "X"}]})"}},
         "UI/IncMissing",
         "UI/IncMissing.json",
         "A/X",
         "included template \"UI/NoSuchInclude\" has errors"},
        {"the missing include itself",
         {{"UI/IncMissing2.json", R"({"name": "A", "children": [{"include": "UI/NoSuchInclude2"}]})"}},
         "UI/IncMissing2",
         "UI/NoSuchInclude2.json",
         "",
         "template file not found"},
        {"problem inside an included file",
         {{"UI/InnerBad.json", R"({"components": [{"type": "Probe", "fields": {"count": "many"}}]})"},
          {"UI/OuterOk.json", R"({"name": "Outer", "children": [{"include": "UI/InnerBad"}]})"}},
         "UI/OuterOk",
         "UI/InnerBad.json",
         "InnerBad, Probe.count",
         "expects int"},
        {"include cycle",
         {{"UI/CycleA.json", R"({"name": "A", "children": [{"include": "UI/CycleB", "name": "Next"}]})"},
          {"UI/CycleB.json", R"({"name": "B", "children": [{"include": "UI/CycleA", "name": "Back"}]})"}},
         "UI/CycleA",
         "UI/CycleB.json",
         "B/Back",
         "include cycle: UI/CycleA.json -> UI/CycleB.json -> UI/CycleA.json"},
        {"self include",
         {{"UI/Self.json", R"({"name": "S", "children": [{"include": "UI/Self"}]})"}},
         "UI/Self",
         "UI/Self.json",
         "S/children[0]",
         "include cycle: UI/Self.json -> UI/Self.json"},
        {"unknown key on an include",
         {{"UI/Plain.json", R"({"name": "P"})"},
          {"UI/IncKey.json", R"({"name": "A", "children": [{"include": "UI/Plain", "components": []}]})"}},
         "UI/IncKey",
         "UI/IncKey.json",
         "A/children[0]",
         "unknown key \"components\""},
        {"path leaving the resources", {}, "../outside", "../outside.json", "", "refused template name"},
        {"include leaving the resources",
         {{"UI/IncOutside.json", R"({"name": "A", "children": [{"include": "../x", "name": "X"}]})"}},
         "UI/IncOutside",
         "UI/IncOutside.json",
         "A/X",
         "refused include \"../x\""},
    };

    // Created once and shared by the cases; it must stay without children through all of them.
    Node* holder = Node::Create(engine, "Holder");
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Writes the files first, since some cases need several in place, such as the two halves
        // of an include cycle.
        for (const auto& [name, text] : c.files) res.Write(name, text);

        auto problems = loader().Validate(c.path);
        bool found = false;
        // Looks for one match among all problems, because a single fault can be reported more than
        // once, as with the missing include.
        for (const Problem& p : problems)
            found = found || (p.file == c.file && p.place == c.where && p.message.find(c.message) != std::string::npos);
        // Collected for the failure output, so a mismatch shows what was reported instead.
        std::string all;
        for (const Problem& p : problems) all += "\n  " + p.ToString();
        EXPECT_TRUE(found) << "expected " << c.file << ": " << c.where << ": " << c.message << "\ngot:" << all;

        // A new capture per case, so a line logged by an earlier case cannot satisfy this one.
        LogCapture log;
        // Taken after the holder was made, so the holder is part of the count and any root added
        // below would change it.
        const std::size_t roots = engine.rootCount();
        // Tried with a parent and without one: a leftover would show as a child of the holder in
        // the first call and as an extra root in the second.
        EXPECT_EQ(loader().Instantiate(c.path, holder), nullptr);
        EXPECT_EQ(loader().Instantiate(c.path), nullptr);
        EXPECT_EQ(holder->childCount(), 0u);
        EXPECT_EQ(engine.rootCount(), roots);
        // The expected text follows the place directly, so it must be the start of the message
        // here, not just some part of it. An empty place is left out together with its colon.
        EXPECT_TRUE(log->Contains(
            LogLevel::Error, "Template error: " + c.file + ": " + (c.where.empty() ? "" : c.where + ": ") + c.message))
            << all;
        // Load refuses the template as well, so callers that just want to read it get null instead
        // of partial data.
        EXPECT_EQ(loader().Load(c.path), nullptr);
    }
}

TEST_F(TemplateLoaderTest, ReportsEveryProblemOfAFileAtOnce) {
    // Four independent mistakes, on two nodes, of which one is a reference that leads nowhere.
    res.Write("UI/Many.json", R"({"name": "A", "components": [{"type": "Probe", "fields": {
        "speed": "x", "mood": "Sleepy", "target": "Nope" }}], "children": [{"name": "B", "layer": "Sky"}]})");
    auto problems = loader().Validate("UI/Many");
    std::vector<std::string> where;
    for (const Problem& p : problems) where.push_back(p.place);
    // The order is part of the check: mood precedes speed although it is written after it, and the
    // reference comes last, even after the child's problem, since a path can be judged only once
    // the whole tree is known.
    EXPECT_EQ(where, (std::vector<std::string>{"A, Probe.mood", "A, Probe.speed", "A/B", "A, Probe.target"}));
    // A missing file gives exactly one problem, with no place and no further detail.
    EXPECT_EQ(loader().Validate("UI/Absent"),
              (std::vector<Problem>{{"UI/Absent.json", "", "", "template file not found"}}));
}

TEST_F(TemplateLoaderTest, CompilesEachFileOnceUntilTheCacheIsCleared) {
    res.Write("UI/Once.json", R"({"name": "First"})");
    ASSERT_TRUE(loader().Instantiate("UI/Once"));
    // The file changes on disk, yet the next calls must still return the version compiled first.
    res.Write("UI/Once.json", R"({"name": "Second"})");
    EXPECT_EQ(loader().Instantiate("UI/Once")->name(), "First");
    EXPECT_EQ(loader().Instantiate("UI/Once.json")->name(), "First");  // one entry for both spellings
    // Clearing is what makes the loader read the file again; the changed text alone does not.
    loader().ClearCache();
    EXPECT_EQ(loader().Instantiate("UI/Once")->name(), "Second");
}

TEST_F(TemplateLoaderTest, RegisteringATypeLaterRecompilesTemplatesThatNeedIt) {
    struct Late : Behaviour {
        int value = 0;
    };
    // The file is written once and stays the same; what changes during this test is the set of
    // registered types.
    res.Write("UI/Late.json", R"({"name": "L", "components": [{"type": "Late", "fields": {"value": 4}}]})");
    {
        // The scope ends the capture right after the expected failure, before the part that has to
        // succeed.
        LogCapture log;
        EXPECT_EQ(loader().Instantiate("UI/Late"), nullptr);
    }
    // The earlier failure must not stick: after this registration the same path has to compile
    // without a call to ClearCache.
    engine.components().Register<Late>("Late").Field("value", &Late::value);
    Node* n = loader().Instantiate("UI/Late");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->GetComponent<Late>()->value, 4);
}

TEST_F(TemplateLoaderTest, LoadedTemplatesCanBeReadBeforeInstantiating) {
    res.Write("UI/UIStore.json", R"({"name": "UIStore", "layer": "UI",
        "components": [{"type": "ShopWindow", "fields": {"layer": "Angry", "price": 3}}],
        "children": [{"name": "Body"}]})");
    // Yields the compiled template without creating nodes, so its contents can be examined before
    // deciding to build it.
    auto tpl = loader().Load("UI/UIStore");
    ASSERT_TRUE(tpl);
    // The path is the name used by callers, without an ending, and file() is the name on disk that
    // problem reports use.
    EXPECT_EQ(tpl->path(), "UI/UIStore");
    EXPECT_EQ(tpl->file(), "UI/UIStore.json");
    EXPECT_EQ(tpl->root().name, "UIStore");
    EXPECT_EQ(tpl->nodes().size(), 2u);
    // Nodes form a flat list with the root at 0, and a parent is given as an index into that list,
    // so Body at 1 refers to 0.
    EXPECT_EQ(tpl->nodes()[1].parent, 0);
    const TemplateComponent* window = tpl->RootComponent<BaseWindow>();  // found through its base
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->FindField("layer"));
    // Enum values are stored as 64-bit integers, so the name "Angry" has already been translated
    // when the template is loaded.
    EXPECT_EQ(std::get<std::int64_t>(window->FindField("layer")->values.front().value),
              static_cast<std::int64_t>(Mood::Angry));
    EXPECT_EQ(window->FindField("showTime"), nullptr);  // not written in the file
    // Null when the root has no such component, so callers have to test the result.
    EXPECT_EQ(tpl->RootComponent<Probe>(), nullptr);
    EXPECT_TRUE(loader().Exists("UI/UIStore"));
    EXPECT_FALSE(loader().Exists("UI/UINothing"));
    // A name that climbs out of the resource folder counts as not existing, even though it ends in
    // the name of a real template.
    EXPECT_FALSE(loader().Exists("../UI/UIStore"));
}

}  // namespace
