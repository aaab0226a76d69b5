/*
 * Registers the publisher's components and their fields by name, then hands the same registry on
 * for the platform components.
 */
#include "publisher/ui/PublisherComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "publisher/platform/PlatformComponents.h"
#include "publisher/ui/CustomScrollRectIndex.h"
#include "publisher/ui/ScrollRectEx.h"

namespace publisher {

void RegisterPublisherComponents(engine::ComponentRegistry& registry) {
    registry.Register<ScrollRectEx>("ScrollRectEx")
        .Field("ParentScroller", &ScrollRectEx::ParentScroller)
        .Field("Scroller", &ScrollRectEx::Scroller)
        .Field("ItemTemplate", &ScrollRectEx::ItemTemplate)
        .Field("ClickAutoSelect", &ScrollRectEx::ClickAutoSelect)
        .Record<int>("Padding", &ScrollRectEx::Padding,
                     {{"left", &ScrollPadding::left},
                      {"right", &ScrollPadding::right},
                      {"top", &ScrollPadding::top},
                      {"bottom", &ScrollPadding::bottom}})
        .Field("Spacing", &ScrollRectEx::Spacing);
    // The names are strings separate from the C++ members, so renaming a member leaves the
    // registered name as it was. Scroller is not registered for this component, so it has to be
    // set in code.
    registry.Register<CustomScrollRectIndex>("CustomScrollRectIndex").Field("mIndex", &CustomScrollRectIndex::mIndex);
    RegisterPlatformComponents(registry);
}

}  // namespace publisher
