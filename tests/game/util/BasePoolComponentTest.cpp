/*
 * Tests the node pool from its creation out of a live node or a resource path, through handing
 * copies out, to taking them back. PoolList holds the resting copies and GetList those in use;
 * most tests move copies between the two and compare lists, parents, active state and log
 * messages. Copies come from the front of PoolList and return to its back, and new ones are made
 * when none is left. Hooks on a copy run at each hand-out and return, which the probe component
 * records. Nodes destroyed by others must drop out of both lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/util/BasePool.h"
#include "game/util/BasePoolComponent.h"
#include "game/util/PoolTestSupport.h"

namespace game {
namespace {

using engine::Node;
using engine::Vector3;

class BasePoolComponentTest : public test::PoolTest {
protected:
    // Each call builds a template of its own, so two pools made here share no copies. The count is
    // the number of copies made ahead; zero and negative counts are allowed.
    BasePoolComponent* MakePool(int count) {
        return BasePoolComponent::Init(MakeLiveTemplate(), nullptr, nullptr, count);
    }
};

// A type that no copy carries, used to make the typed hand-out fail.
class Missing : public BasePool {};

TEST_F(BasePoolComponentTest, APoolOfFourAskedForAFifthMakesOneCopyAndRestsWithFiveAfterAllReturn) {
    BasePoolComponent* pool = MakePool(4);
    ASSERT_TRUE(pool);
    ASSERT_EQ(pool->PoolList.size(), 4u);
    // Taken before the first hand-out, because PoolList is empty once the copies are out.
    const std::vector<Node*> ahead = Live(pool->PoolList);
    for (Node* n : ahead) {
        EXPECT_FALSE(n->activeSelf());
        EXPECT_EQ(n->parent(), pool->node());
    }

    Node* shelf = Node::Create("Shelf");
    std::vector<Node*> out;
    for (int i = 0; i < 5; ++i) out.push_back(pool->GetNode(shelf));
    for (Node* n : out) {
        ASSERT_TRUE(n);
        EXPECT_TRUE(n->activeInHierarchy());
        EXPECT_EQ(n->parent(), shelf);
    }
    // The first four come out in the order in which they rested; only the fifth request finds the
    // list empty and makes a copy.
    EXPECT_TRUE(std::equal(ahead.begin(), ahead.end(), out.begin()));
    EXPECT_EQ(std::count(ahead.begin(), ahead.end(), out[4]), 0) << "the fifth is a new copy";
    EXPECT_TRUE(pool->PoolList.empty());
    EXPECT_EQ(Live(pool->GetList), out);

    for (Node* n : out) pool->RecycleNode(n);
    EXPECT_EQ(pool->PoolList.size(), 5u);
    EXPECT_TRUE(pool->GetList.empty());
    // A return also moves the copy back under the pool's own node, which is why the shelf ends up
    // empty.
    EXPECT_EQ(pool->node()->childCount(), 5u);
    EXPECT_EQ(shelf->childCount(), 0u);
    for (Node* n : out) EXPECT_FALSE(n->activeSelf());
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, ""));
}

TEST_F(BasePoolComponentTest, HandsOutTheCopyThatHasRestedLongestFirst) {
    BasePoolComponent* pool = MakePool(2);
    Node* a = pool->GetNode();
    Node* b = pool->GetNode();
    ASSERT_TRUE(a && b);
    // Returned in the opposite order to the hand-out, so that b has rested longer than a although
    // a went out first.
    pool->RecycleNode(b);
    pool->RecycleNode(a);
    EXPECT_EQ(pool->GetNode(), b);
    EXPECT_EQ(pool->GetNode(), a);
}

TEST_F(BasePoolComponentTest, ReturningTwiceKeepsOneCopyAndWarnsOnce) {
    BasePoolComponent* pool = MakePool(1);
    Node* a = pool->GetNode();
    pool->RecycleNode(a);
    // The copy is already resting, so this call must neither list it twice nor run its recycle
    // hook again. A double entry would later hand the same node to two users.
    pool->RecycleNode(a);
    EXPECT_EQ(Live(pool->PoolList), std::vector<Node*>{a});
    EXPECT_EQ(log->Count("此节点已经在缓存池中 不需要重新缓存 BasePool_Coin"), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "此节点已经在缓存池中 不需要重新缓存 BasePool_Coin"));
    EXPECT_EQ(a->GetComponent<test::PoolProbe>()->recycled, 1);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(BasePoolComponentTest, AForeignNodeIsTakenInWithAnError) {
    BasePoolComponent* pool = MakePool(1);
    Node* stranger = Node::Create("Stranger", Node::Create("Elsewhere"));
    // Despite the error the node is adopted in full: it moves under the pool's node, is switched
    // off, gets hooks and joins the back of the resting list.
    pool->RecycleNode(stranger);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "此节点不属于此缓存池 BasePool_Coin"));
    EXPECT_EQ(stranger->parent(), pool->node());
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_TRUE(stranger->GetComponent<BasePool>()) << "it got the default hooks";
    ASSERT_EQ(pool->PoolList.size(), 2u);
    EXPECT_EQ(pool->PoolList.back().Get(), stranger);

    // Uses up the copy made ahead, which rests in front of the adopted node.
    pool->GetNode();
    EXPECT_EQ(pool->GetNode(), stranger);
}

TEST_F(BasePoolComponentTest, RecycleAllNodeTakesBackTheLastHandedOutFirst) {
    BasePoolComponent* pool = MakePool(3);
    Node* a = pool->GetNode();
    Node* b = pool->GetNode();
    Node* c = pool->GetNode();
    Label(a, "a");
    Label(b, "b");
    Label(c, "c");
    // Drops what the hand-outs may have recorded, leaving only the order of the returns.
    journal.clear();

    pool->RecycleAllNode();
    EXPECT_EQ(journal, (std::vector<std::string>{"recycle c", "recycle b", "recycle a"}));
    EXPECT_TRUE(pool->GetList.empty());
    // Each return goes to the back of the resting list, so the copy returned first,
    // the one handed out last, has rested longest and is handed out next.
    EXPECT_EQ(Live(pool->PoolList), (std::vector<Node*>{c, b, a}));
    EXPECT_EQ(pool->GetNode(), c);
}

TEST_F(BasePoolComponentTest, HooksRunOnEveryHandOutAndReturn) {
    BasePoolComponent* pool = MakePool(1);
    Node* a = pool->GetNode();
    auto* probe = a->GetComponent<test::PoolProbe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->reused, 1);
    EXPECT_EQ(probe->recycled, 0);
    pool->RecycleNode(a);
    pool->GetNode();
    pool->RecycleAllNode();
    // Two hand-outs and two returns. One return went through RecycleNode and one through
    // RecycleAllNode, so both ways must run the hook.
    EXPECT_EQ(probe->reused, 2);
    EXPECT_EQ(probe->recycled, 2);
    EXPECT_EQ(a->GetComponents<IPool>().size(), 1u) << "no default hooks beside the object's own";
}

TEST_F(BasePoolComponentTest, ACopyWithoutHooksOfItsOwnGetsABasePoolWhenHandedOut) {
    Node* plain = Node::Create("Plain", Node::Create("Templates"));
    BasePoolComponent* pool = BasePoolComponent::Init(plain, nullptr, nullptr, 1);
    // Hooks are added at the hand-out rather than when the copy is made, so a resting copy still
    // has none.
    EXPECT_FALSE(pool->PoolList.front()->GetComponent<IPool>());
    Node* a = pool->GetNode();
    EXPECT_TRUE(a->GetComponent<BasePool>());
    pool->RecycleNode(a);
    pool->GetNode();
    // The second hand-out finds the hooks added by the first and adds no more.
    EXPECT_EQ(a->GetComponents<IPool>().size(), 1u);
}

TEST_F(BasePoolComponentTest, HandedOutCopiesTakeTheTemplatesScale) {
    Node* tpl = MakeLiveTemplate();
    tpl->SetLocalScale({2, 3, 4});
    BasePoolComponent* pool = BasePoolComponent::Init(tpl, nullptr, nullptr, 1);
    EXPECT_EQ(pool->scaleLocal, Vector3(2, 3, 4));

    // Before the pool's first frame, so before its start step.
    Node* a = pool->GetNode(Node::Create("Shelf"));
    EXPECT_EQ(a->localScale(), Vector3(2, 3, 4));
    // A user may rescale a copy freely; the next hand-out sets the template's scale again.
    a->SetLocalScale({9, 9, 9});
    pool->RecycleNode(a);
    EXPECT_EQ(pool->GetNode()->localScale(), Vector3(2, 3, 4));

    // The start step takes the template's scale again.
    tpl->SetLocalScale({5, 5, 5});
    // The first step runs the pool's start step, which reads the scale anew. Without it, changes
    // made to the template after Init would go unnoticed.
    engine->Step(0.016f);
    EXPECT_EQ(pool->scaleLocal, Vector3(5, 5, 5));
    // The one copy made ahead is still out, so this one is made on demand and must take the new
    // scale too.
    EXPECT_EQ(pool->GetNode()->localScale(), Vector3(5, 5, 5));
}

TEST_F(BasePoolComponentTest, ALiveTemplateUnderAParentIsSwitchedOffAndARootOneIsNot) {
    struct Case {
        const char* what;
        bool underParent;
        bool activeAfter;
    };
    for (const Case& c : {Case{"under a parent", true, false}, Case{"a scene root", false, true}}) {
        SCOPED_TRACE(c.what);
        Node* tpl = c.underParent ? MakeLiveTemplate() : Node::Create("Root");
        BasePoolComponent* pool = BasePoolComponent::Init(tpl, nullptr, nullptr, 2);
        EXPECT_EQ(tpl->activeSelf(), c.activeAfter);
        EXPECT_EQ(pool->PoolList.size(), 2u);
        // Copies made after the template was switched off still come out active.
        pool->GetNode();
        pool->GetNode();
        // The third request exceeds the two copies made ahead. In the first case, this copy comes
        // from a template that is already switched off.
        Node* extra = pool->GetNode();
        ASSERT_TRUE(extra);
        EXPECT_TRUE(extra->activeInHierarchy());
    }
}

TEST_F(BasePoolComponentTest, ACopyDestroyedWhileHandedOutNeverComesBack) {
    BasePoolComponent* pool = MakePool(2);
    Node* owner = Node::Create("Owner");
    Node* a = pool->GetNode(owner);
    Node* b = pool->GetNode(owner);
    // Ids are noted while the nodes still exist. Comparing addresses later would prove nothing, as
    // a new node may reuse the memory of a freed one.
    const std::vector<std::uint64_t> goneIds = {a->GetInstanceID(), b->GetInstanceID()};
    Node::Destroy(owner);  // takes both handed-out copies with it

    // The pointer may still be used here because a destroyed node is freed only by the next step.
    // The pool reports it and does not put it to rest.
    pool->RecycleNode(a);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is destroyed"));
    // Entries for destroyed copies are dropped from GetList without entering PoolList, so the
    // requests below have to make fresh copies.
    pool->RecycleAllNode();
    EXPECT_TRUE(pool->GetList.empty());
    EXPECT_TRUE(pool->PoolList.empty());
    engine->Step(0.016f);  // the destroyed nodes are freed now

    for (int i = 0; i < 3; ++i) {
        Node* n = pool->GetNode();
        ASSERT_TRUE(n);
        EXPECT_TRUE(n->IsAlive());
        EXPECT_EQ(std::count(goneIds.begin(), goneIds.end(), n->GetInstanceID()), 0);
    }
}

TEST_F(BasePoolComponentTest, ARestingCopyDestroyedByOthersIsSkipped) {
    BasePoolComponent* pool = MakePool(2);
    Node* first = pool->PoolList[0].Get();
    Node* second = pool->PoolList[1].Get();
    Node::Destroy(first);
    // The dead entry at the front is removed on the way to the second copy, which leaves the list
    // empty.
    EXPECT_EQ(pool->GetNode(), second);
    EXPECT_TRUE(pool->PoolList.empty());
}

TEST_F(BasePoolComponentTest, WithoutATemplateNothingIsHandedOutOrTakenBack) {
    struct Case {
        const char* what;
        PoolTemplate poolTemplate;
        bool destroyTemplate;
    };
    Node* doomed = MakeLiveTemplate("Doomed");
    for (const Case& c : {Case{"no template", PoolTemplate(), false}, Case{"empty path", PoolTemplate(""), false},
                          Case{"live template destroyed", PoolTemplate(doomed), true}}) {
        SCOPED_TRACE(c.what);
        log->Clear();
        BasePoolComponent* pool = BasePoolComponent::Init(c.poolTemplate, nullptr, nullptr, 2);
        ASSERT_TRUE(pool);
        if (c.destroyTemplate) {
            // Two copies are resting at this point, yet once the template is destroyed the pool
            // refuses to hand them out.
            EXPECT_EQ(pool->PoolList.size(), 2u);
            Node::Destroy(doomed);
            // Clears what was logged so far, so the error expected below has to come from the
            // hand-out.
            log->Clear();
        }
        EXPECT_EQ(pool->GetNode(), nullptr);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "拷贝对象为空"));

        Node* stranger = Node::Create("Stranger");
        const std::size_t resting = pool->PoolList.size();
        // Without a template the pool adopts nothing: the node keeps its place, stays active, and
        // the resting list does not grow.
        pool->RecycleNode(stranger);
        EXPECT_EQ(stranger->parent(), nullptr);
        EXPECT_TRUE(stranger->activeSelf());
        EXPECT_EQ(pool->PoolList.size(), resting);
    }
}

TEST_F(BasePoolComponentTest, PoolsRestUnderOneOtherPoolNodeUnlessGivenTheirOwn) {
    // With a count of zero, Init creates only the pool's node, which is all this test looks at.
    BasePoolComponent* first = MakePool(0);
    BasePoolComponent* second = MakePool(0);
    Node* holder = Node::Create("Holder");
    BasePoolComponent* own = BasePoolComponent::Init(MakeLiveTemplate("Gem"), nullptr, holder, 0);

    EXPECT_EQ(first->node()->name(), "BasePool_Coin");
    ASSERT_TRUE(first->node()->parent());
    EXPECT_EQ(first->node()->parent()->name(), "OtherPool");
    // Both pools rest under the same OtherPool node; the second finds the one made for the first.
    EXPECT_EQ(second->node()->parent(), first->node()->parent());
    EXPECT_EQ(own->node()->name(), "BasePool_Gem");
    EXPECT_EQ(own->node()->parent(), holder);
}

TEST_F(BasePoolComponentTest, CopiesGoUnderTheDefaultParentWhenNoneIsNamed) {
    Node* canvas = Node::Create("Canvas");
    // The second argument is the parent for copies handed out, the third the parent for the pool's
    // own node.
    BasePoolComponent* pool = BasePoolComponent::Init(MakeLiveTemplate(), canvas, nullptr, 1);
    EXPECT_EQ(pool->GetNode()->parent(), canvas);
    Node* other = Node::Create("Other");
    EXPECT_EQ(pool->GetNode(other)->parent(), other);
    // With neither a named nor a default parent, the copy becomes a scene root.
    pool->defaultParent = nullptr;
    EXPECT_EQ(pool->GetNode()->parent(), nullptr);
}

TEST_F(BasePoolComponentTest, ADestroyedParentIsRefusedAndTheCopyStaysResting) {
    BasePoolComponent* pool = MakePool(1);
    Node* gone = Node::Create("Gone");
    Node::Destroy(gone);
    // The parent is checked before a copy leaves PoolList, so a refusal loses nothing.
    EXPECT_EQ(pool->GetNode(gone), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "parent node is destroyed"));
    EXPECT_EQ(pool->PoolList.size(), 1u);
    EXPECT_TRUE(pool->GetList.empty());
}

TEST_F(BasePoolComponentTest, TheTypedFormHandsOutTheComponentOrPutsTheCopyBack) {
    BasePoolComponent* pool = MakePool(1);
    test::PoolProbe* probe = pool->GetNode<test::PoolProbe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(Live(pool->GetList), std::vector<Node*>{probe->node()});
    pool->RecycleNode(probe->node());

    // The copy is taken out before the missing component is noticed, so it has to be put back.
    // Otherwise it would stay in GetList with no caller holding it.
    EXPECT_EQ(pool->GetNode<Missing>(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "has no Missing"));
    EXPECT_EQ(pool->PoolList.size(), 1u);
    EXPECT_TRUE(pool->GetList.empty());
}

TEST_F(BasePoolComponentTest, TemplatesFromTheResourcesAreCopiedWithTheirScale) {
    test::TempPrefabs prefabs;
    // Written before Init, which reads the file through the path without its extension.
    prefabs.Write("Prefabs/Thing.json", R"({ "name": "Thing", "scale": [2, 2, 2],
        "components": [ { "type": "PoolProbe", "fields": { "id": "thing" } } ] })");
    BasePoolComponent* pool = BasePoolComponent::Init("Prefabs/Thing", nullptr, nullptr, 2);
    EXPECT_EQ(pool->node()->name(), "BasePool_Thing");
    EXPECT_EQ(pool->PoolList.size(), 2u);
    auto* probe = pool->GetNode<test::PoolProbe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->id, "thing");
    EXPECT_EQ(probe->node()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(BasePoolComponentTest, BadCountsAndTemplatesAreReportedByName) {
    test::TempPrefabs prefabs;
    BasePoolComponent* missing = BasePoolComponent::Init("Prefabs/Nope", nullptr, nullptr, 3);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Prefabs/Nope"));
    // No such template exists, so the name Nope can only be the last part of the path. Init still
    // returns a pool, one that hands out null.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "could not copy the template Nope; 0 of 3 copies made ahead"));
    EXPECT_TRUE(missing->PoolList.empty());
    EXPECT_EQ(missing->GetNode(), nullptr);

    // A negative count is reported and then makes no copies ahead, just as zero would.
    BasePoolComponent* negative = MakePool(-2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "defaultCount must not be negative, got -2"));
    EXPECT_TRUE(negative->PoolList.empty());
    EXPECT_TRUE(negative->GetNode()) << "the pool still works, making copies on demand";
}

}  // namespace
}  // namespace game
