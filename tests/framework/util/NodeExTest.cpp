/*
 * Checks that NodeEx::ChangeLayer sets the layer of a node and of everything below it, and that a
 * bad layer or a null node is logged and changes nothing. All tests share the small tree built by
 * the fixture, plus one node outside it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "framework/support/FrameworkTest.h"
#include "framework/util/NodeEx.h"

namespace framework {
namespace {

using engine::Node;

class NodeExTest : public test::FrameworkTest {
protected:
    NodeExTest() {
        root = Node::Create("root");
        child = Node::Create("child", root);
        grandchild = Node::Create("grandchild", child);
        sibling = Node::Create("sibling", root);
        // Switched off so that a walk which skips inactive nodes would leave this one on its old
        // layer.
        sibling->SetActive(false);
        outside = Node::Create("outside");
    }
    Node *root, *child, *grandchild, *sibling, *outside;
};

TEST_F(NodeExTest, ChangeLayerReachesEveryDescendantInactiveOnesIncluded) {
    NodeEx::ChangeLayer(root, engine::Layers::UI);
    for (Node* n : {root, child, grandchild, sibling}) EXPECT_EQ(n->layer(), engine::Layers::UI) << n->name();
    EXPECT_EQ(outside->layer(), engine::Layers::Default);

    // Starting at the child changes the child and the grandchild only; the root above keeps the UI
    // layer.
    NodeEx::ChangeLayer(child, engine::Layers::World);
    EXPECT_EQ(root->layer(), engine::Layers::UI);
    EXPECT_EQ(child->layer(), engine::Layers::World);
    EXPECT_EQ(grandchild->layer(), engine::Layers::World);
}

TEST_F(NodeExTest, BadLayersAndNullNodesAreReportedAndChangeNothing) {
    // Valid layers are 0 to 31, so these are the nearest values on either side.
    for (int layer : {-1, 32}) {
        NodeEx::ChangeLayer(root, layer);
        EXPECT_TRUE(
            log->Contains(engine::LogLevel::Error, "ChangeLayer layer out of range 0..31: " + std::to_string(layer)));
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "node: root"));
    for (Node* n : {root, child, grandchild, sibling}) EXPECT_EQ(n->layer(), engine::Layers::Default);
    NodeEx::ChangeLayer(nullptr, 3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ChangeLayer node is null"));
}

}  // namespace
}  // namespace framework
