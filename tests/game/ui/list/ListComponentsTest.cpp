/*
 * Checks that RegisterGameComponents makes the list behaviours and their fields available under
 * their string names. The table pairs a component type with a field, and the loop looks up both in
 * the registry.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/ComponentType.h"
#include "game/startup/GameComponents.h"
#include "game/support/GameTest.h"

namespace game {
namespace {

class ListComponentsTest : public test::GameTest {};

TEST_F(ListComponentsTest, TheGameRegistersTheListBehavioursWithTheirFields) {
    engine::ComponentRegistry& registry = engine->components();
    RegisterGameComponents(registry);
    // The names are plain strings, so renaming a registered type or field means changing its entry
    // here too.
    const struct {
        const char* type;
        const char* field;
    } cases[] = {{"LayoutComponent", "content"},
                 {"LayoutComponent", "childNode"},
                 {"LayoutComponent", "orientation"},
                 {"LayoutComponent", "priorityDir"},
                 {"LayoutComponent", "autoLineLie"},
                 {"LayoutComponent", "reverseArrangement"},
                 {"LayoutComponent", "addBtnListenerList"},
                 {"StoreScrollView", "titleTemplate"},
                 {"StoreScrollView", "list"}};
    for (const auto& c : cases) {
        const engine::ComponentType* type = registry.Find(c.type);
        // Ends the test when the type is not found, because the next line goes through the
        // pointer.
        ASSERT_TRUE(type) << c.type;
        EXPECT_TRUE(type->FindField(c.field)) << c.type << "." << c.field;
    }
}

}  // namespace
}  // namespace game
