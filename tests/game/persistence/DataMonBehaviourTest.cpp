/*
 * Checks how a view is bound to its model: LoadData stores the pointer, and a separate InitData
 * call builds from whatever the model holds at that moment. The list variant also creates child
 * components while binding, and has to forget the earlier ones when it is bound again.
 */
#include "engine/scene/Node.h"
#include "game/persistence/DataMonBehaviour.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

struct Model {
    int value = 0;
};

class ModelView : public DataMonBehaviour<Model> {
public:
    // Starts at -1, a value neither model state in the test has, so a build during binding would
    // show.
    int built = -1;
    void InitData() override { built = Data->value; }
};

class ChildView : public BaseMonBehaviour {};

class ListView : public DataChildListMonBehaviour<Model, Model, ChildView> {
public:
    void LoadChildDate() override {
        // Only appends, one component per child model, and relies on the list being empty when it
        // is called.
        for (Model* m : ChildDataList) {
            (void)m;
            childComponentList.push_back(node()->AddComponent<ChildView>());
        }
    }
    void InitData() override {}
};

using DataMonBehaviourTest = test::GameTest;

TEST_F(DataMonBehaviourTest, BindingStoresTheModelAndInitBuildsFromIt) {
    Model model{5};
    auto* view = engine::Node::Create("view")->AddComponent<ModelView>();
    view->LoadData(&model);
    EXPECT_EQ(view->Data, &model);
    EXPECT_EQ(view->built, -1);  // binding builds nothing
    model.value = 8;
    view->InitData();
    EXPECT_EQ(view->built, 8);
}

TEST_F(DataMonBehaviourTest, ASecondListBindingStartsFromAnEmptyChildList) {
    Model parent, a, b;
    auto* view = engine::Node::Create("list")->AddComponent<ListView>();
    view->LoadData(&parent, {&a, &b});
    EXPECT_EQ(view->childComponentList.size(), 2u);
    // Without clearing on binding, the two components of the first call would still be listed
    // here.
    view->LoadData(&parent, {});
    EXPECT_TRUE(view->childComponentList.empty());
    EXPECT_TRUE(view->ChildDataList.empty());
}

}  // namespace
}  // namespace game
