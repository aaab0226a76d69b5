/*
 * Checks the configuration tables that keep one object pool per record, using three records and
 * prefab files written for the test. InitPool creates the pools in poolDict, GetNode or
 * GetInfoNode takes an object out and gives it its record, and RecycleNode or RecycleAllNode uses
 * that record to find the way back. Pools are found by the joined key, ID then FactoryID, as in
 * 2_1. Taking objects needs InitPool first, and a second table type covers objects that also
 * receive a number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/config/BaseConfigDataPool.h"
#include "game/config/BasePoolDataConfigurationTable.h"
#include "game/config/ItemComponent.h"
#include "game/config/ItemPrefabConfig.h"
#include "game/util/BasePoolComponent.h"
#include "game/util/PoolTestSupport.h"

namespace game {
namespace {

using engine::Node;

/// A pooled object that is handed out with a number, and notes what it had when Init ran.
class TaggedItem : public BaseConfigDataPool<ItemPrefabConfigInfo, int> {
public:
    // -1 is none of the numbers the tests hand out, so it shows that Init has not run.
    int dataSeenByInit = -1;
    // Copies data at the moment Init runs. If the table set data only afterwards, data would be
    // right but this copy would not.
    void Init(const ItemPrefabConfigInfo* config) override {
        BaseConfigDataPool::Init(config);
        dataSeenByInit = data;
    }
};

class TaggedItemConfig : public BasePoolDataConfigurationTable<ItemPrefabConfigInfo, TaggedItem, int> {};

class PoolConfigurationTableTest : public test::PoolTest {
protected:
    PoolConfigurationTableTest() {
        // The name must equal the "type" used in the prefab text below, and it is registered
        // before any pool creates objects from those prefabs.
        engine->components().Register<TaggedItem>("TaggedItem").Base<BasePool>();
        // Each prefab carries both components, so the same three files serve both tables.
        for (const char* name : {"Wood", "Steel", "Tire"})
            prefabs.Write(
                std::string("Items/Item_") + name + ".json",
                std::string(R"({ "components": [ { "type": "ItemComponent" }, { "type": "TaggedItem" } ] })"));
        Fill(items);
        Fill(tagged);
    }

    // Two rows share ID 2 and differ in FactoryID, so a lookup by ID alone could not tell 2_1 from
    // 2_3. The rows are set in code, so OnEnable is called by hand, after they are in place.
    template <class Table>
    static void Fill(Table& table) {
        table.tableList = {Record(1, 1, "Items/Item_Wood"), Record(2, 1, "Items/Item_Steel"),
                           Record(2, 3, "Items/Item_Tire")};
        table.OnEnable();
    }
    static ItemPrefabConfigInfo Record(int id, int factory, const char* prefab) {
        ItemPrefabConfigInfo r;
        r.ID = id;
        r.FactoryID = factory;
        r.Prefab = prefab;
        return r;
    }
    // Counts the objects lying unused in a pool. An unknown key and a destroyed pool also give 0,
    // so a 0 alone does not prove that the pool exists.
    static std::size_t Resting(const BasePoolConfigurationTable<ItemPrefabConfigInfo, ItemComponent>& table,
                               const std::string& key) {
        auto it = table.poolDict.find(key);
        return it != table.poolDict.end() && it->second ? it->second->PoolList.size() : 0;
    }

    test::TempPrefabs prefabs;
    ItemPrefabConfig items;
    TaggedItemConfig tagged;
};

TEST_F(PoolConfigurationTableTest, ACountListShorterThanTheTableGivesTheRestFive) {
    // Counts go to the records in table order: 1_1 gets the 3, and the two records without a count
    // get 5 each.
    items.InitPool(std::vector<int>{3});
    ASSERT_EQ(items.poolDict.size(), 3u);
    EXPECT_EQ(Resting(items, "1_1"), 3u);
    EXPECT_EQ(Resting(items, "2_1"), 5u);
    EXPECT_EQ(Resting(items, "2_3"), 5u);
    BasePoolComponent* wood = items.poolDict.at("1_1").Get();
    EXPECT_EQ(wood->node()->name(), "BasePool_Item_Wood");
    EXPECT_EQ(wood->node()->parent()->name(), BasePoolComponent::OtherPoolName);
    EXPECT_FALSE(wood->defaultParent);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(PoolConfigurationTableTest, InitPoolAgainOnlyFillsKeysWithoutAPool) {
    items.InitPool(2);
    EXPECT_EQ(Resting(items, "1_1"), 2u);
    BasePoolComponent* steel = items.poolDict.at("2_1").Get();
    // Asking for 7 changes nothing, as every key has its pool: same pool object, still 2 resting.
    items.InitPool(7);
    EXPECT_EQ(items.poolDict.at("2_1").Get(), steel);
    EXPECT_EQ(Resting(items, "2_1"), 2u);

    // Destroying the node empties the handle in poolDict while its key remains. The next InitPool
    // therefore rebuilds 2_1 with 4 objects and leaves 1_1 at 2.
    Node::Destroy(steel->node());
    items.InitPool(4);
    EXPECT_EQ(Resting(items, "1_1"), 2u);
    EXPECT_EQ(Resting(items, "2_1"), 4u) << "a destroyed pool counts as none";
}

TEST_F(PoolConfigurationTableTest, GetNodeTakesFromThePoolOfTheJoinedKeyAndGivesTheRecord) {
    items.InitPool(1);
    Node* porter = Node::Create("Porter");
    // The list {2, 1} is joined to the key "2_1". With one object per pool, taking it leaves 0
    // there and 1 in the others.
    ItemComponent* item = items.GetNode(porter, std::vector<int>{2, 1});
    ASSERT_TRUE(item);
    // Compares addresses: the object refers to the table's own record, not to a copy.
    EXPECT_EQ(item->ConfigInfo(), items.GetConfigInfoByKey("2_1"));
    EXPECT_EQ(item->node()->parent(), porter);
    EXPECT_TRUE(item->node()->activeInHierarchy());
    EXPECT_EQ(Resting(items, "2_1"), 0u);
    EXPECT_EQ(Resting(items, "1_1"), 1u);

    ItemComponent* tire = items.GetNode(porter, "2_3");
    ASSERT_TRUE(tire);
    EXPECT_EQ(tire->ConfigInfo()->Prefab, "Items/Item_Tire");
}

TEST_F(PoolConfigurationTableTest, AKeyWithoutAPoolIsReportedAndGivesNothing) {
    items.InitPool(1);
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each one calls a
        // different GetNode overload.
        ItemComponent* (*take)(const ItemPrefabConfig&);
        const char* message;
    };
    const Case cases[] = {
        {"text key", [](const ItemPrefabConfig& t) { return t.GetNode(nullptr, "9_9"); }, "not find key:9_9 Pool"},
        {"key list",
         [](const ItemPrefabConfig& t) {
             return t.GetNode(nullptr, std::vector<int>{9, 8});
         },
         "not find key:9_8 Pool"},
        {"int key", [](const ItemPrefabConfig& t) { return t.GetNode(nullptr, 7); }, "not find key:7 Pool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        EXPECT_EQ(c.take(items), nullptr);
        // Must be fatal, because back() on an empty list is undefined. Only the last line is
        // compared, so earlier lines are allowed.
        ASSERT_FALSE(log->lines().empty());
        EXPECT_EQ(log->lines().back().level, engine::LogLevel::Error);
        EXPECT_EQ(log->lines().back().message, c.message);
    }
}

TEST_F(PoolConfigurationTableTest, ObjectsGoBackToThePoolOfTheirRecord) {
    items.InitPool(1);
    Node* porter = Node::Create("Porter");
    ItemComponent* wood = items.GetNode(porter, "1_1");
    ItemComponent* steel = items.GetNode(porter, "2_1");
    ItemComponent* tire = items.GetNode(porter, "2_3");

    // No key is passed: the record held by the item leads to pool 2_1, where the node is attached
    // and switched off.
    items.RecycleNode(steel->node());
    EXPECT_EQ(steel->node()->parent(), items.poolDict.at("2_1")->node());
    EXPECT_FALSE(steel->node()->activeSelf());
    EXPECT_EQ(Resting(items, "2_1"), 1u);

    // Steel is already back, so this collects the two objects still out and leaves the porter
    // without children.
    items.RecycleAllNode();
    EXPECT_EQ(wood->node()->parent(), items.poolDict.at("1_1")->node());
    EXPECT_EQ(tire->node()->parent(), items.poolDict.at("2_3")->node());
    EXPECT_EQ(porter->childCount(), 0u);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));
}

TEST_F(PoolConfigurationTableTest, RecycleNodeLeavesAloneWhatItCannotPlace) {
    // All three nodes start on the shelf, so its child count at the end shows that none was moved.
    Node* shelf = Node::Create("Shelf");
    // Its record has no pool yet.
    Node* early = Node::Create("Early", shelf);
    // Init is called by hand to give the item a record although no pool exists; recycling it then
    // does nothing and logs no error.
    early->AddComponent<ItemComponent>()->Init(items.GetConfigInfoByKey("1_1"));
    items.RecycleNode(early);
    EXPECT_EQ(early->parent(), shelf);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));

    items.InitPool(1);
    Node* plain = Node::Create("Plain", shelf);
    items.RecycleNode(plain);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, "game::ItemPrefabConfig: RecycleNode: Plain has no ItemComponent"));
    Node* blank = Node::Create("Blank", shelf);
    // Has the component but was never given a record, so there is no key to find a pool with; the
    // error differs from the one for a node without the component.
    blank->AddComponent<ItemComponent>();
    items.RecycleNode(blank);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Blank was not taken from a pool"));
    EXPECT_EQ(shelf->childCount(), 3u);
}

TEST_F(PoolConfigurationTableTest, SetAllParentGivesEveryPoolItsDefaultParent) {
    items.InitPool(1);
    Node* bag = Node::Create("Bag");
    items.SetAllParent(bag);
    for (const char* key : {"1_1", "2_1", "2_3"}) {
        SCOPED_TRACE(key);
        // With a null parent the pool's default parent decides where the object goes, and here
        // that is the bag.
        ItemComponent* item = items.GetNode(nullptr, key);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->node()->parent(), bag);
    }
}

TEST_F(PoolConfigurationTableTest, GetInfoNodeHandsTheDataOverBeforeInit) {
    tagged.InitPool(1);
    Node* porter = Node::Create("Porter");
    // 42 has to appear both in data and in the copy taken during Init, which fixes the order: data
    // first, then Init.
    TaggedItem* byKey = tagged.GetInfoNode(porter, 42, "2_3");
    ASSERT_TRUE(byKey);
    EXPECT_EQ(byKey->data, 42);
    EXPECT_EQ(byKey->dataSeenByInit, 42);
    EXPECT_EQ(byKey->ConfigInfo(), tagged.GetConfigInfoByKey("2_3"));

    TaggedItem* byList = tagged.GetInfoNode(porter, 7, std::vector<int>{1, 1});
    ASSERT_TRUE(byList);
    EXPECT_EQ(byList->data, 7);
    EXPECT_EQ(byList->ConfigInfo()->Prefab, "Items/Item_Wood");

    // Data handed over for an unknown key is dropped: the result is null and the error is the same
    // as GetNode's.
    EXPECT_EQ(tagged.GetInfoNode(porter, 1, "5_5"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "not find key:5_5 Pool"));
}

}  // namespace
}  // namespace game
