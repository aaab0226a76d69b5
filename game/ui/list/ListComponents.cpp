/*
 * Makes the list components and their settings known to the component registry under text names.
 * The enums are registered first, then LayoutComponent, whose fields use them, and then
 * StoreScrollView. Each name is a literal tied to a value or member pointer, so renaming a C++
 * member leaves the registered name as it was.
 */
#include "game/ui/list/ListComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "game/ui/list/LayoutComponent.h"
#include "game/ui/list/StoreScrollView.h"

namespace game {

void RegisterListComponents(engine::ComponentRegistry& registry) {
    // GridViewDir is a constant outside the enum's own names, so it needs its own entry here to be
    // selectable as "Grid".
    registry.RegisterEnum<ViewDir>(
        "ViewDir",
        {{"None", ViewDir::None}, {"Vertical", ViewDir::Vertical}, {"Horizontal", ViewDir::Horizontal}, {"Grid", GridViewDir}});
    registry.RegisterEnum<AlignmentType>("AlignmentType", {{"Mid", AlignmentType::Mid},
                                                           {"LeftToRight", AlignmentType::LeftToRight},
                                                           {"RightToLeft", AlignmentType::RightToLeft}});
    registry.RegisterEnum<OtherDirType>(
        "OtherDirType", {{"Mid", OtherDirType::Mid}, {"Top", OtherDirType::Top}, {"Down", OtherDirType::Down}});
    // These choose what gives way in SetData: ControlParentSize resizes the content to the cells,
    // AutoSpacingByParentSize keeps the content and stretches the gaps, and None does neither.
    registry.RegisterEnum<ParentControlType>(
        "ParentControlType", {{"None", ParentControlType::None},
                              {"ControlParentSize", ParentControlType::ControlParentSize},
                              {"AutoSpacingByParentSize", ParentControlType::AutoSpacingByParentSize}});

    // Only settings are listed. layoutInfo and node_pool are left out because Prepare builds them
    // at run time from these values. The padding is registered as one record of four floats, so
    // its sides sit together under a single name.
    registry.Register<LayoutComponent>("LayoutComponent")
        .Base<BaseMonBehaviour>()
        .Field("content", &LayoutComponent::content)
        .Field("childNode", &LayoutComponent::childNode)
        .Field("orientation", &LayoutComponent::orientation)
        .Field("gap_x", &LayoutComponent::gap_x)
        .Field("gap_y", &LayoutComponent::gap_y)
        .Field("lieCount", &LayoutComponent::lieCount)
        .Field("lineCount", &LayoutComponent::lineCount)
        .Field("otherDirType", &LayoutComponent::otherDirType)
        .Field("horizontalAlignmentType", &LayoutComponent::horizontalAlignmentType)
        .Field("verticalAlignmentType", &LayoutComponent::verticalAlignmentType)
        .Field("priorityDir", &LayoutComponent::priorityDir)
        .Record<float>("paddingInfo", &LayoutComponent::paddingInfo,
                       {{"left", &PaddingInfo::left},
                        {"right", &PaddingInfo::right},
                        {"top", &PaddingInfo::top},
                        {"bottom", &PaddingInfo::bottom}})
        .Field("parentControlType", &LayoutComponent::parentControlType)
        .Field("controlOtherOrientationSize", &LayoutComponent::controlOtherOrientationSize)
        .Field("reverseArrangement", &LayoutComponent::reverseArrangement)
        .Field("autoLineLie", &LayoutComponent::autoLineLie);
    registry.Register<StoreScrollView>("StoreScrollView")
        .Field("list", &StoreScrollView::list)
        .Field("titleTemplate", &StoreScrollView::titleTemplate);
}

}  // namespace game
