/*
 * Lays titled store sections out as flat grid slots and feeds them to a virtualising list.
 * ResetData builds Data, one slot per grid cell, and listToData_, which maps each list item to its
 * slot. The callbacks set in Awake read both when the list asks for an item's kind or content.
 * LateUpdate builds them again once the number of cells per line has changed.
 */
#include "game/ui/list/StoreScrollView.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/list/ILayoutGroupInterface.h"

namespace game {

void StoreScrollView::Awake() {
    if (!list) list = GetComponent<engine::VirtualList>();
    if (!list) {
        engine::Log::Error("[StoreScrollView]:no VirtualList on " + node()->name());
        return;
    }
    list_ = list;
    // A title line is as tall as its template, not as a store cell.
    const auto* titleRect = titleTemplate ? titleTemplate->GetComponent<engine::RectTransform>() : nullptr;
    list->SetKind(TitleKind, titleTemplate, true, titleRect ? titleRect->sizeDelta.y : 0);
    list->SetKind(FillerKind, nullptr);
    // An index outside listToData_ counts as a filler, so it is never used to read Data.
    list->kindOf = [this](int index) {
        const int slot = DataIndexOf(index);
        if (slot < 0) return FillerKind;
        switch (Data[static_cast<std::size_t>(slot)].Type) {
            case StoreCellType::Title: return TitleKind;
            case StoreCellType::Filler: return FillerKind;
            case StoreCellType::Cell: break;
        }
        return CellKind;
    };
    list->bindCell = [this](engine::Node* cell, int index) { Bind(cell, index); };
}

// Gives at least 1, also while list_ is empty, because ResetData takes a remainder by this number.
int StoreScrollView::CellsPerGroup() const {
    const engine::VirtualList* target = list_.Get();
    return target ? std::max(1, target->perLine()) : 1;
}

// With 3 cells per line, a section of two plain rows gives title slots 0 to 2, cells 3 and 4 and
// filler 5. Only the first title slot gets a list item, so listToData_ becomes 0, 3, 4, 5.
void StoreScrollView::ResetData(std::vector<StoreTypeModel> categories) {
    // The slots keep pointers to sections inside CellCategories, so it must be in place first and
    // not change without another ResetData.
    CellCategories = std::move(categories);
    const int s = CellsPerGroup();
    std::vector<StoreInfoModel> cells;
    listToData_.clear();
    auto add = [&](StoreInfoModel model, bool ownListItem) {
        model.Id = static_cast<int>(cells.size());
        if (ownListItem) listToData_.push_back(model.Id);
        cells.push_back(model);
    };
    for (const StoreTypeModel& section : CellCategories) {
        for (int i = 0; i < s; ++i) add({nullptr, &section, 0, StoreCellType::Title}, i == 0);
        bool hasPassAD = false;
        for (const StoreInfoModel& row : section.storeInfoModels) {
            StoreInfoModel cell = row;
            cell.ParentCategory = &section;
            cell.Type = StoreCellType::Cell;
            add(cell, true);
            if (row.storeConfigInfo && row.storeConfigInfo->StoreType == StoreType::PassAD) {
                hasPassAD = true;
                // A PassAD row takes up s slots: with 3 per line, one cell and two fillers.
                for (int i = 0; i < s - 1; ++i) add({nullptr, &section, 0, StoreCellType::Filler}, true);
            }
        }
        if (!hasPassAD)
            while (cells.size() % static_cast<std::size_t>(s) != 0)
                add({nullptr, &section, 0, StoreCellType::Filler}, true);
    }
    _LastKnownNumberOfCellsPerGroup = s;
    Data = std::move(cells);
    if (engine::VirtualList* target = list_.Get()) {
        target->SetItemCount(static_cast<int>(listToData_.size()));
        target->Rebuild();
    }
}

void StoreScrollView::LateUpdate() {
    engine::VirtualList* target = list_.Get();
    if (!target || CellCategories.empty()) return;
    // The parameter is passed by value, so the sections are copied before CellCategories is
    // overwritten.
    if (CellsPerGroup() != _LastKnownNumberOfCellsPerGroup) ResetData(CellCategories);
}

int StoreScrollView::DataIndexOf(int listIndex) const {
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= listToData_.size()) return -1;
    return listToData_[static_cast<std::size_t>(listIndex)];
}

// Fillers match neither branch and leave the cell untouched.
void StoreScrollView::Bind(engine::Node* cell, int listIndex) {
    const int slot = DataIndexOf(listIndex);
    if (slot < 0) return;
    const StoreInfoModel& model = Data[static_cast<std::size_t>(slot)];
    if (model.Type == StoreCellType::Title) BindTitle(cell, model);
    else if (model.Type == StoreCellType::Cell) BindCell(cell, model, slot);
}

void StoreScrollView::BindTitle(engine::Node* cell, const StoreInfoModel& model) {
    engine::Node* title = cell->Find("TitlePanel/title");
    if (!title) {
        engine::Log::Error("[StoreScrollView]:title line " + cell->name() + " has no TitlePanel/title");
        return;
    }
    title->SetActive(true);
    if (engine::Node* textNode = title->Find("Text"))
        if (auto* text = textNode->GetComponent<engine::Text>())
            text->SetText(model.ParentCategory ? model.ParentCategory->name : std::string());
}

void StoreScrollView::BindCell(engine::Node* cell, const StoreInfoModel& model, int dataIndex) {
    engine::Node* bg = cell->Find("BG");
    if (!bg) {
        engine::Log::Error("[StoreScrollView]:store cell " + cell->name() + " has no BG");
        return;
    }
    bg->SetActive(true);
    auto* storeCell = bg->GetComponentInChildren<ILayoutGroupInterface<const StoreConfigInfo*>>(true);
    if (!storeCell) {
        engine::Log::Error("[StoreScrollView]:store cell " + cell->name() + " has no store cell below BG");
        return;
    }
    // Set both ways, because a reused cell that was hidden for a PassAD row must reappear for
    // another row.
    if (auto* component = dynamic_cast<engine::Component*>(storeCell))
        component->node()->SetActive(!(model.storeConfigInfo && model.storeConfigInfo->StoreType == StoreType::PassAD));
    // Gets the Data slot, not the list item: item 1 in the 3-per-line example passes 3.
    storeCell->RefreshInfo(model.storeConfigInfo, dataIndex);
}

}  // namespace game
