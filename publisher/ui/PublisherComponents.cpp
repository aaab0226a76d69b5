#include "publisher/ui/PublisherComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "publisher/ui/CustomScrollRectIndex.h"
#include "publisher/ui/ScrollRectEx.h"

namespace publisher {

void RegisterPublisherComponents(engine::ComponentRegistry& registry) {
    // The padding record has no template field (fields hold plain values); code sets it.
    registry.Register<ScrollRectEx>("ScrollRectEx")
        .Field("ParentScroller", &ScrollRectEx::ParentScroller)
        .Field("Scroller", &ScrollRectEx::Scroller)
        .Field("ItemTemplate", &ScrollRectEx::ItemTemplate)
        .Field("ClickAutoSelect", &ScrollRectEx::ClickAutoSelect)
        .Field("Spacing", &ScrollRectEx::Spacing);
    registry.Register<CustomScrollRectIndex>("CustomScrollRectIndex").Field("mIndex", &CustomScrollRectIndex::mIndex);
}

}  // namespace publisher
