/*
 * Instantiates a whole farm from a JSON template and sends its farmer across the field, so
 * template loading, the walkable areas and the agent are tested as one chain. The template gives a
 * 20 by 20 ground, a 6 by 6 blocked barn in its middle and an agent on the left. Once the field
 * values are checked, the engine is stepped until the agent arrives.
 */
#include <gtest/gtest.h>

#include "engine/math/VectorChecks.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using engine::test::Near;

namespace {

TEST(NavigationTemplateTest, AFarmTemplateCarriesItsGroundAndItsWalkers) {
    tpltest::TempResources resources;
    resources.Write("Scene/Farm.json", R"({
        "name": "Farm",
        "components": [{"type": "NavMeshSurface"}],
        "children": [
            {"name": "Field", "components": [{"type": "NavMeshArea", "fields": {"size": [20, 0, 20]}}]},
            {"name": "Barn", "position": [0, 0, 0],
             "components": [{"type": "NavMeshArea", "fields": {"size": [6, 0, 6], "walkable": false}}]},
            {"name": "Farmer", "position": [-8, 0, 0],
             "components": [{"type": "NavMeshAgent", "fields": {"speed": 3, "angularSpeed": 240, "acceleration": 0,
                                                                "stoppingDistance": 0.1, "baseOffset": 0}}]}
        ]
    })");
    Engine engine;
    Node* farm = engine.templates().Instantiate("Scene/Farm");
    ASSERT_TRUE(farm);
    farm->SetPosition({0, 100, 0});  // placed far above the worlds, as the farm is
    auto* agent = farm->Find("Farmer")->GetComponent<NavMeshAgent>();
    ASSERT_TRUE(agent);
    EXPECT_FLOAT_EQ(agent->speed, 3.0f);
    EXPECT_FLOAT_EQ(agent->angularSpeed, 240.0f);
    EXPECT_FALSE(farm->Find("Barn")->GetComponent<NavMeshArea>()->walkable);
    engine.Step(0);
    ASSERT_TRUE(agent->SetDestination({8, 100, 0}));
    // The way round the barn is about 17.7 units, roughly 6 seconds at speed 3. Forty steps of
    // 0.25 give 10 seconds, and the bound ends the loop if the agent never arrives.
    for (int i = 0; i < 40 && !agent->HasArrived(); ++i) engine.Step(0.25f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_GT(agent->path().corners.size(), 2u);  // around the barn
    // The tolerance is just above the template's stopping distance of 0.1.
    EXPECT_TRUE(Near(agent->node()->position(), {8, 100, 0}, 0.11f));
}

}  // namespace
