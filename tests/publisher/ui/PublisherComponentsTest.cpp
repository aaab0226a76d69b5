/*
 * Checks that RegisterPublisherComponents makes the scroll list and its cell index known to an
 * engine's component registry under the type and field names listed here.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/ComponentType.h"
#include "publisher/ui/PublisherComponents.h"

namespace publisher {
namespace {

TEST(PublisherComponentsTest, RegistersTheScrollListAndItsCellWithTheirFields) {
    engine::Engine engine;
    RegisterPublisherComponents(engine.components());
    const struct {
        const char* type;
        const char* field;
    } cases[] = {{"ScrollRectEx", "ParentScroller"}, {"ScrollRectEx", "Scroller"},
                 {"ScrollRectEx", "ItemTemplate"},   {"ScrollRectEx", "ClickAutoSelect"},
                 {"ScrollRectEx", "Spacing"},        {"CustomScrollRectIndex", "mIndex"}};
    for (const auto& c : cases) {
        const engine::ComponentType* type = engine.components().Find(c.type);
        // An assertion, not an expectation, because the next line dereferences `type`. The type
        // and field in the message tell which row failed.
        ASSERT_TRUE(type) << c.type;
        EXPECT_TRUE(type->FindField(c.field)) << c.type << "." << c.field;
    }
}

}  // namespace
}  // namespace publisher
