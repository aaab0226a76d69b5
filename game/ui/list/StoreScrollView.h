#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/Object.h"
#include "engine/ui/VirtualList.h"
#include "game/config/StoreConfig.h"
#include "game/ui/list/StoreInfoModel.h"
#include "game/ui/list/StoreTypeModel.h"

namespace game {

/// The store's grid with titled sections, over a virtualising grid list.
///
/// Data holds one slot per grid cell: each section opens with a whole row of title
/// placeholders, a PassAD row stands alone (fillers after it), and a section without
/// one is filled up to whole rows. The list shows a section's title placeholders as one
/// full-width title line (titleTemplate), fillers as empty slots and store rows as
/// cells; a cell's store side is the ILayoutGroupInterface<const StoreConfigInfo*>
/// below its child "BG".
class StoreScrollView : public engine::Behaviour {
public:
    static constexpr int CellKind = 0;
    static constexpr int TitleKind = 1;
    static constexpr int FillerKind = 2;

    /// The grid list; the one on this node when not set. Its cellTemplate is the store cell.
    engine::VirtualList* list = nullptr;
    /// A section's title line; its text is the child "Text" of "TitlePanel/title".
    engine::Node* titleTemplate = nullptr;

    std::vector<StoreInfoModel> Data;
    std::vector<StoreTypeModel> CellCategories;
    int _LastKnownNumberOfCellsPerGroup = 0;

    void Awake() override;
    void LateUpdate() override;

    void ResetData(std::vector<StoreTypeModel> categories);
    /// The Data slot that list item `index` shows (-1 when none).
    int DataIndexOf(int listIndex) const;

private:
    int CellsPerGroup() const;
    void Bind(engine::Node* cell, int listIndex);
    void BindTitle(engine::Node* cell, const StoreInfoModel& model);
    void BindCell(engine::Node* cell, const StoreInfoModel& model, int dataIndex);

    engine::Weak<engine::VirtualList> list_;
    /// List item -> Data slot: a section's title placeholders share one list item.
    std::vector<int> listToData_;
};

}  // namespace game
