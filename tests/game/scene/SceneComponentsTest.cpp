/*
 * Checks that registering the scene components also publishes the TouchType enum under its name as
 * a table of flags. Single names parse to their listed values, names joined with a bar combine
 * their bits, and formatting combined bits gives the joined names back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/EnumTable.h"
#include "game/scene/SceneComponents.h"
#include "game/scene/TouchType.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class SceneComponentsTest : public test::GameTest {};

TEST_F(SceneComponentsTest, TouchTypesAreNamedByTheirTableAndCombineAsFlags) {
    RegisterSceneComponents(engine->components());
    const engine::EnumTable* table = engine->components().FindEnum("TouchType");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->style(), engine::EnumStyle::Flags);
    for (const auto& [value, name] : kTouchTypeEntries) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(table->Parse(name), static_cast<std::int64_t>(value));
        EXPECT_EQ(EnumFromName<TouchType>(name), value);
    }
    EXPECT_EQ(table->Parse("ShowUnlockWorld|ShowResetWorld"),
              static_cast<std::int64_t>(TouchType::ShowUnlockWorld | TouchType::ShowResetWorld));
    EXPECT_EQ(table->Format(static_cast<std::int64_t>(TouchType::ShowFactoryInfo | TouchType::ShowLoungeInfo)),
              "ShowFactoryInfo|ShowLoungeInfo");
    // One unknown part voids the whole text: the bit for ShowUnlockWorld is not returned on its
    // own.
    EXPECT_EQ(table->Parse("ShowUnlockWorld|Nothing"), std::nullopt);
}

}  // namespace
}  // namespace game
