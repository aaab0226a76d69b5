/*
 * Fills the store window with a gold and a boost section and switches the scene cameras off while
 * it is open. OnShow starts FillGrid, which gathers the sections, waits briefly and then hands
 * them to the scroll view; OnClose switches the cameras on again. The camera switch is a static
 * set from outside, and with none set the window works without it.
 */
#include "game/platform/UIStore.h"

#include "game/config/ConfigManager.h"
#include "game/config/LanguageConfig.h"
#include "game/ui/UI.h"
#include "game/ui/list/StoreScrollView.h"
#include "game/ui/windows/UIMessage.h"

namespace game {

namespace {

std::string LanguageText(const std::string& key) {
    const LanguageConfig* language = ConfigManager::GetConfig<LanguageConfig>();
    return language ? language->GetStringContent(key) : key;
}

void ShowMessage(const std::string& key) {
    if (UI* ui = UI::Existing()) ui->ShowForm<UIMessage>(LanguageText(key));
}

}  // namespace

// A function-local static is built on first use, so the switch can be installed from start-up code
// without depending on the order of static initialization.
std::function<void(bool)>& UIStore::SceneCameraSwitch() {
    static std::function<void(bool)> sceneCameraSwitch;
    return sceneCameraSwitch;
}

void UIStore::SetSceneCameraSwitch(std::function<void(bool on)> sceneCameraSwitch) {
    SceneCameraSwitch() = std::move(sceneCameraSwitch);
}

void UIStore::Awake() {
    BaseUI::Awake();
    RegEvent(EventEnum::PurchaseSuccess, [](std::string) { ShowMessage("BuySuccess"); });
    RegEvent(EventEnum::PurchaseFail, [](std::string) { ShowMessage("BuyFail"); });
}

void UIStore::GetList(std::vector<StoreTypeModel>& list, const StoreConfig::List& rows, const std::string& title) {
    StoreTypeModel section;
    section.name = title;
    for (const StoreConfigInfo* row : rows) section.storeInfoModels.push_back({row, nullptr, 0, StoreCellType::Cell});
    list.push_back(std::move(section));
}

std::vector<StoreTypeModel> UIStore::Sections() {
    std::vector<StoreTypeModel> list;
    const StoreConfig* table = ConfigManager::GetConfig<StoreConfig>();
    // No table gives no sections at all, rather than two titles with nothing under them.
    if (!table) return list;
    GetList(list, table->GetGoldStoreList(), LanguageText("Title_UIStore3"));
    GetList(list, table->GetBuffStoreList(), LanguageText("Title_UIStore4"));
    return list;
}

void UIStore::OnShow(const UIArgs&) {
    if (SceneCameraSwitch()) SceneCameraSwitch()(false);
    StartRoutine(FillGrid(), "FillGrid");
}

void UIStore::OnClose() {
    if (SceneCameraSwitch()) SceneCameraSwitch()(true);
}

engine::Routine UIStore::FillGrid() {
    std::vector<StoreTypeModel> sections = Sections();
    // The scroll view is looked at only after the wait, so a missing one is reported after the
    // window has been shown.
    co_await engine::WaitForSeconds{0.1f};
    if (!scrollListView) {
        ErrLog("no scrollListView; the store shows nothing");
        co_return;
    }
    scrollListView->ResetData(std::move(sections));
}

}  // namespace game
