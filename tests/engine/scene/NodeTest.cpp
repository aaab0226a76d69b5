/*
 * Exercises the scene tree: lookup by path, name and component type, world transforms, parenting
 * and sibling order, persistence across scene loads, and rotation conversions. The node tests
 * build a local Engine before any node, since nodes created without naming an engine are then
 * found through it. Transform and lookup tests ask the same question before and after a change, so
 * that an answer remembered from earlier would show up as wrong. Table-driven tests build a new
 * Engine per case, which keeps one case from affecting the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

using namespace engine;

namespace {

class Marker : public Behaviour {};
// Derives from Marker so that a lookup by the base type has a subclass to find.
class OtherMarker : public Marker {};

TEST(NodeTest, FindByPathNameAndTypeIncludingInactive) {
    Engine engine;
    Node* root = Node::Create("UI");
    Node* panel = Node::Create("Panel", root);
    Node* ok = Node::Create("btnOk", panel);
    ok->AddComponent<Button>();
    // Switching off the panel also hides btnOk from searches that skip inactive nodes, although
    // btnOk itself was not switched off. Find and the default FindDeep still reach it, while
    // GetComponentInChildren skips it unless passed true.
    panel->SetActive(false);

    EXPECT_EQ(root->Find("Panel/btnOk"), ok);
    EXPECT_EQ(root->Find("Panel/missing"), nullptr);
    EXPECT_EQ(root->FindDeep("btnOk"), ok);
    EXPECT_EQ(root->FindDeep("btnOk", false), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Button>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Button>(true), ok->GetComponent<Button>());
    EXPECT_EQ(engine.FindNode("UI/Panel/btnOk"), nullptr);  // inactive
    panel->SetActive(true);
    EXPECT_EQ(engine.FindNode("UI/Panel/btnOk"), ok);
    // The engine accepts a bare name as well as a path from the root, even for a node two levels
    // down.
    EXPECT_EQ(engine.FindNode("btnOk"), ok);
    EXPECT_EQ(ok->GetPath(), "UI/Panel/btnOk");
}

TEST(NodeTest, ComponentLookupByBaseTypeAndAcrossScene) {
    Engine engine;
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    a->AddComponent<Marker>();
    // One node holds the base type and the other the derived one, so a search for Marker counts 2,
    // and 1 once b is inactive.
    auto* other = b->AddComponent<OtherMarker>();
    EXPECT_EQ(b->GetComponent<Marker>(), other);
    EXPECT_EQ(engine.FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(engine.FindObjectOfType<OtherMarker>(), other);
    b->SetActive(false);
    EXPECT_EQ(engine.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<Marker>(true).size(), 2u);
}

TEST(NodeTest, WorldTransformFollowsParent) {
    Engine engine;
    Node* parent = Node::Create("parent");
    // The parent applies scale, then rotation, then translation. The child's (0, 0, 1) becomes (0,
    // 0, 2), then (2, 0, 0), then (12, 0, 0).
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Node* child = Node::Create("child", parent);
    child->SetLocalPosition({0, 0, 1});
    // +Z turned 90 degrees about Y points along +X; scaled by 2.
    EXPECT_TRUE(Approximately(child->position(), {12, 0, 0}));
    // This runs the parent's transform backwards: (10, 4, 0) less (10, 0, 0) is (0, 4, 0), the
    // turn about Y leaves it alone, and halving gives the local (0, 2, 0).
    child->SetPosition({10, 4, 0});
    EXPECT_TRUE(Approximately(child->localPosition(), {0, 2, 0}));
    EXPECT_TRUE(Approximately(child->lossyScale(), {2, 2, 2}));

    // The second argument keeps the world transform, so the former parent's 90 degree turn must
    // now be held in the child's own rotation.
    child->SetParent(nullptr, true);
    EXPECT_TRUE(Approximately(child->position(), {10, 4, 0}));
    EXPECT_TRUE(Approximately(child->eulerAngles(), {0, 90, 0}, 1e-3f));
}

// What the world transform of `node` is, worked out level by level from the local ones.
Vector3 WorkedOutPosition(const Node* node) {
    return node->parent() ? node->parent()->TransformPoint(node->localPosition()) : node->localPosition();
}
Quaternion WorkedOutRotation(const Node* node) {
    // The parent's rotation stands on the left because it is applied last. For the leaf this
    // unrolls to top * middle * leaf, built from local rotations alone, so it doesn't depend on
    // the world rotation being tested.
    return node->parent() ? WorkedOutRotation(node->parent()) * node->localRotation() : node->localRotation();
}

TEST(NodeTest, AKeptWorldTransformFollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        std::function<void(Node* top, Node* middle, Node* elsewhere)> change;
        // Whether the change should alter the leaf's world position. Cases that leave it out get
        // true; only reparenting the top while keeping its place sets false.
        bool movesTheLeaf = true;
    };
    const std::vector<Case> cases = {
        {"the top moves",
         [](Node* top, Node*, Node*) {
             top->SetLocalPosition({3, -1, 2});
         }},
        {"the top turns",
         [](Node* top, Node*, Node*) {
             top->SetLocalEulerAngles({10, 45, 0});
         }},
        {"the top grows",
         [](Node* top, Node*, Node*) {
             top->SetLocalScale({1, 3, 0.5f});
         }},
        {"the middle is placed in the world",
         [](Node*, Node* middle, Node*) {
             middle->SetPosition({-4, 5, 6});
         }},
        {"the middle is turned in the world",
         [](Node*, Node* middle, Node*) { middle->SetRotation(Quaternion::Euler(0, -30, 20)); }},
        {"the middle moves under another node",
         [](Node*, Node* middle, Node* elsewhere) { middle->SetParent(elsewhere); }},
        {"the top moves under another node keeping its place",
         [](Node* top, Node*, Node* elsewhere) { top->SetParent(elsewhere, true); }, false},
        {"the top moves under another node", [](Node* top, Node*, Node* elsewhere) { top->SetParent(elsewhere); }},
        {"the middle leaves for the scene root", [](Node*, Node* middle, Node*) { middle->SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Node* elsewhere = Node::Create("elsewhere");
        // This node is both moved and turned, so ending up under it alters the position and the
        // rotation of a branch.
        elsewhere->SetLocalPosition({100, 0, 0});
        elsewhere->SetLocalEulerAngles({0, 90, 0});
        Node* top = Node::Create("top");
        top->SetLocalPosition({1, 2, 3});
        top->SetLocalEulerAngles({0, 30, 0});
        Node* middle = Node::Create("middle", top);
        middle->SetLocalPosition({0, 1, 0});
        middle->SetLocalScale({2, 2, 2});
        Node* leaf = Node::Create("leaf", middle);
        leaf->SetLocalPosition({0, 0, 1});
        leaf->SetLocalEulerAngles({0, 0, 15});

        // The leaf is asked first, before any node above it has been.
        const Vector3 before = leaf->position();
        // Besides checking the first answer, reading the position here gives the leaf a world
        // transform from before the change, which must not survive it.
        EXPECT_EQ(before, WorkedOutPosition(leaf));
        c.change(top, middle, elsewhere);
        EXPECT_EQ(leaf->position(), WorkedOutPosition(leaf));
        EXPECT_EQ(leaf->rotation(), WorkedOutRotation(leaf));
        // Guards the table itself: a change with no effect on the leaf would let the comparisons
        // above pass without proving anything.
        EXPECT_EQ(Approximately(leaf->position(), before), !c.movesTheLeaf);
        // Asked again after only the node in between was asked, then changed once more.
        top->SetLocalPosition(top->localPosition() + Vector3{0, 7, 0});
        // Only the middle answers between the two changes to the top. The leaf has not been asked
        // since the first of them, and must still take in both when it is read below.
        EXPECT_EQ(middle->position(), WorkedOutPosition(middle));
        top->SetLocalEulerAngles({0, 60, 0});
        EXPECT_EQ(leaf->position(), WorkedOutPosition(leaf));
        EXPECT_EQ(leaf->rotation(), WorkedOutRotation(leaf));
    }
}

TEST(NodeTest, ComponentLookupFollowsComponentsAddedAndDestroyed) {
    // Once on a fresh node, once on one that has answered lookups of many other types.
    for (bool manyTypesAskedBefore : {false, true}) {
        SCOPED_TRACE(manyTypesAskedBefore ? "many types asked before" : "a fresh node");
        Engine engine;
        Node* node = Node::Create("node");
        Button* button = node->AddComponent<Button>();
        if (manyTypesAskedBefore) {
            // These lookups cover the class itself, its bases, an interface and one type that
            // isn't there, so later lookups run on a node that has already answered both ways.
            EXPECT_EQ(node->GetComponent<Button>(), button);
            EXPECT_EQ(node->GetComponent<Selectable>(), button);
            EXPECT_EQ(node->GetComponent<Behaviour>(), button);
            EXPECT_EQ(node->GetComponent<Component>(), button);
            EXPECT_EQ(node->GetComponent<Object>(), button);
            EXPECT_EQ(node->GetComponent<Graphic>(), nullptr);
            // Button reaches this interface through a separate base, so the cast yields the
            // pointer to that part, whose address may differ from the button's own.
            EXPECT_EQ(node->GetComponent<IPointerClickHandler>(), static_cast<IPointerClickHandler*>(button));
        }
        // Asking before the component exists matters: a remembered "none" would make the lookup
        // after AddComponent fail.
        EXPECT_EQ(node->GetComponent<Marker>(), nullptr);
        auto* first = node->AddComponent<Marker>();
        EXPECT_EQ(node->GetComponent<Marker>(), first);
        auto* second = node->AddComponent<OtherMarker>();
        EXPECT_EQ(node->GetComponent<Marker>(), first);  // the first of the type stays the answer
        EXPECT_EQ(node->GetComponent<OtherMarker>(), second);
        // No Step follows, so a destroyed component must drop out of lookups at once, and the next
        // match takes its place.
        Node::Destroy(first);
        EXPECT_EQ(node->GetComponent<Marker>(), second);
        Node::Destroy(second);
        EXPECT_EQ(node->GetComponent<Marker>(), nullptr);
        EXPECT_EQ(node->GetComponent<OtherMarker>(), nullptr);
        // Marker has just been answered with null again, so this repeats the change from none to
        // found, now through a subclass.
        auto* third = node->AddComponent<OtherMarker>();
        EXPECT_EQ(node->GetComponent<Marker>(), third);
        EXPECT_EQ(node->GetComponent<Button>(), button);
        EXPECT_EQ(node->GetComponent<IPointerClickHandler>(), static_cast<IPointerClickHandler*>(button));
    }
}

TEST(NodeTest, SetParentRefusesCyclesAndReordersSiblings) {
    Engine engine;
    Node* a = Node::Create("a");
    Node* b = Node::Create("b", a);
    Node* c = Node::Create("c", a);
    // b is already a child of a, so this would close a loop. The call leaves a at the root.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    // Children go from b, c to c, b, which puts b at index 1.
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(b->GetSiblingIndex(), 1u);
}

TEST(NodeTest, SetAsLastSiblingMovesANodeBehindAllItsSiblings) {
    struct Case {
        std::size_t moved;
        const char* order;
    };
    // Each string is the order after moving one child of "abcd" to the end. Moving index 1 takes
    // out b and closes the gap, giving "acdb"; moving index 3 changes nothing.
    const Case cases[] = {{0, "bcda"}, {1, "acdb"}, {2, "abdc"}, {3, "abcd"}};
    auto orderOf = [](const std::vector<Node*>& nodes) {
        std::string out;
        for (Node* n : nodes) out += n->name();
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        Engine engine;
        Node* parent = Node::Create("parent");
        std::vector<Node*> children;
        for (const char* name : {"a", "b", "c", "d"}) children.push_back(Node::Create(name, parent));
        children[c.moved]->SetAsLastSibling();
        std::vector<Node*> now;
        for (std::size_t i = 0; i < parent->childCount(); ++i) now.push_back(parent->GetChild(i));
        EXPECT_EQ(orderOf(now), c.order);
        EXPECT_EQ(children[c.moved]->GetSiblingIndex(), 3u);

        // Scene roots are siblings too.
        for (Node* child : children) child->SetParent(nullptr);
        // The loop above detached the children in their original order, so the roots read parent,
        // a, b, c, d whatever the first half did, and the same expected order applies.
        children[c.moved]->SetAsLastSibling();
        std::vector<Node*> roots;
        // Starts at 1 because root 0 is the former parent, created before the children became
        // roots.
        for (std::size_t i = 1; i < engine.rootCount(); ++i) roots.push_back(engine.GetRoot(i));
        EXPECT_EQ(orderOf(roots), c.order);
        EXPECT_EQ(engine.GetRoot(engine.rootCount() - 1), children[c.moved]);
    }
}

TEST(NodeTest, APersistentNodeMovedUnderASceneNodeGoesWithTheScene) {
    Engine engine;
    Node* manager = Node::Create("manager");
    manager->DontDestroyOnLoad();
    ASSERT_TRUE(manager->persistent());
    Node* scene = Node::Create("scene");
    // Being under a scene node outweighs the persistent flag, and the flag is cleared rather than
    // suspended.
    manager->SetParent(scene);
    EXPECT_FALSE(manager->persistent());
    // Back at the root it stays an ordinary scene node until asked again.
    manager->SetParent(nullptr);
    EXPECT_FALSE(manager->persistent());
    manager->SetParent(scene);
    // The load destroys the manager along with its parent, so a raw pointer could not be tested
    // afterwards. The weak reference turns false instead.
    Weak<Node> weak(manager);
    engine.LoadScene({});
    EXPECT_FALSE(weak);
    EXPECT_EQ(engine.rootCount(), 0u);
}

TEST(NodeTest, ReparentingUnderInactiveParentDisables) {
    Engine engine;
    Node* off = Node::Create("off");
    off->SetActive(false);
    Node* n = Node::Create("n");
    auto* m = n->AddComponent<Marker>();
    EXPECT_TRUE(m->isActiveAndEnabled());
    // The node's own switch stays on; only its effective state follows the inactive parent, so the
    // component reports itself as not active.
    n->SetParent(off);
    EXPECT_FALSE(m->isActiveAndEnabled());
    EXPECT_TRUE(n->activeSelf());
}

TEST(QuaternionTest, EulerRoundTripAndLookRotation) {
    struct Case {
        Vector3 euler;
    };
    for (Vector3 e : {Vector3{0, 0, 0}, Vector3{30, 45, 60}, Vector3{10, 200, 5}, Vector3{0, 270, 0}}) {
        // Different angle triples can describe the same rotation, so the triple that comes back
        // need not equal the one put in. The angle between the two rotations is compared instead.
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(e)), 0.01f)
            << e.x << "," << e.y << "," << e.z;
    }
    // Looking along +X is a quarter turn about Y from the default forward +Z, hence a yaw of 90.
    Quaternion look = Quaternion::LookRotation({1, 0, 0});
    EXPECT_TRUE(Approximately(look * Vector3::forward(), {1, 0, 0}));
    EXPECT_NEAR(look.EulerAngles().y, 90.0f, 1e-3f);
}

}  // namespace
