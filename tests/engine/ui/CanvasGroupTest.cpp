#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "support/TestNames.h"

using namespace engine;

namespace {

// A button inside an inner group inside an outer group. Each flag of a group (touch,
// raycast blocking) is combined the same way: a group that says no decides, whatever
// the groups around it say, until a group ignores its parents.
struct Nesting {
    const char* name;
    bool outer;
    bool inner;
    bool innerIgnoresParents;
    bool innerEnabled;
    bool secondInner;  // a second, enabled group saying no on the inner node
    bool expected;
    friend void PrintTo(const Nesting& n, std::ostream* os) { *os << n.name; }
};

class CanvasGroupNestingTest : public ::testing::TestWithParam<Nesting> {
protected:
    CanvasGroupNestingTest() {
        Node* outerNode = Node::Create("outer");
        Node* innerNode = Node::Create("inner", outerNode);
        button = Node::Create("btn", innerNode)->AddComponent<Button>();
        outer = outerNode->AddComponent<CanvasGroup>();
        inner = innerNode->AddComponent<CanvasGroup>();
        second = innerNode->AddComponent<CanvasGroup>();
        const Nesting& c = GetParam();
        inner->ignoreParentGroups = c.innerIgnoresParents;
        inner->SetEnabled(c.innerEnabled);
        second->SetEnabled(c.secondInner);
    }
    void Set(bool CanvasGroup::*flag) {
        const Nesting& c = GetParam();
        outer->*flag = c.outer;
        inner->*flag = c.inner;
        second->*flag = false;  // counts only while enabled
    }

    Engine engine;
    Button* button = nullptr;
    CanvasGroup* outer = nullptr;
    CanvasGroup* inner = nullptr;
    CanvasGroup* second = nullptr;
};

TEST_P(CanvasGroupNestingTest, DecidesWhetherTheButtonTakesTouches) {
    Set(&CanvasGroup::interactable);
    EXPECT_EQ(CanvasGroup::EffectiveInteractable(button->node()), GetParam().expected);
    EXPECT_EQ(button->IsInteractable(), GetParam().expected);
    EXPECT_EQ(button->Press(), GetParam().expected);
}

TEST_P(CanvasGroupNestingTest, DecidesWhetherTheButtonBlocksRaycasts) {
    Set(&CanvasGroup::blocksRaycasts);
    EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(button->node()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CanvasGroupNestingTest,
    ::testing::Values(
        //      name                                      outer  inner  ignore enabled second expected
        Nesting{"BothSayYes", true, true, false, true, false, true},
        Nesting{"InnerSaysNoOuterSaysYes", true, false, false, true, false, false},
        Nesting{"InnerSaysYesOuterSaysNo", false, true, false, true, false, false},
        Nesting{"BothSayNo", false, false, false, true, false, false},
        Nesting{"InnerIgnoresAnOuterNo", false, true, true, true, false, true},
        Nesting{"InnerIgnoringParentsStillSaysNo", true, false, true, true, false, false},
        Nesting{"ADisabledInnerNoCountsForNothing", true, false, false, false, false, true},
        Nesting{"ASecondGroupOnTheInnerNodeSaysNo", true, true, false, true, true, false}),
    test_names::ByName{});

}  // namespace
