/*
 * Builds the farms from the animal table, connects one to its scenery and supplies the two outside
 * figures animals need: gold per second and unlocked factories per world. Init with the two
 * sources comes first, then LoadComponent binds the scenery, and m_Update passes each frame on to
 * the farms. Running Init again destroys the farms, so pointers to them must be fetched anew.
 */
#include "game/economy/FarmMgr.h"

#include <fmt/format.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/TemplateLoader.h"
#include "game/config/ConfigManager.h"
#include "game/config/FarmProduceConfig.h"
#include "game/config/General.h"

namespace game {

void FarmMgr::Init() {
    component = nullptr;  // the scenery binds again once the farms exist
    farmDic.clear();
    const FarmProduceConfig* table = ConfigManager::GetConfig<FarmProduceConfig>();
    if (!table) {
        ErrLog("no farm animal table; the game has no farm");
        return;
    }
    for (const FarmProduceConfigInfo& row : table->tableList) {
        auto it = farmDic.find(row.FarmID);
        // The first row of a FarmID creates the farm with its workers, which InitAnimal needs for
        // pairing.
        if (it == farmDic.end()) it = farmDic.emplace(row.FarmID, std::make_unique<FarmInfo>(row.FarmID)).first;
        it->second->InitAnimal(row);
    }
}

void FarmMgr::Init(IProduceTimeInterface* produceTimeInterface, WorldUnlockCountFunction worldUnlockCount) {
    // The sources are stored before the farms are built, since creating an animal may already
    // compute its income through ProduceSpeedSec.
    ProduceTimeInterface = produceTimeInterface;
    WorldUnlockCount = std::move(worldUnlockCount);
    Init();
}

void FarmMgr::LoadComponent(engine::Node* parent) {
    if (!parent) {
        ErrLog("LoadComponent without a parent node; the farm stays without scenery");
        return;
    }
    // Scenery already under the parent is used first; the template is instantiated only without
    // it.
    IFarmView* view = parent->GetComponentInChildren<IFarmView>(true);
    if (!view) {
        const General* general = ConfigManager::general();
        const std::string prefab = general ? general->Farm : std::string();
        engine::Engine* engine = engine::Engine::Current();
        engine::Node* made = engine && !prefab.empty() ? engine->templates().Instantiate(prefab, parent) : nullptr;
        view = made ? made->GetComponentInChildren<IFarmView>(true) : nullptr;
        if (!view) {
            ErrLog("no farm scenery (template '" + prefab + "')");
            return;
        }
    }
    FarmInfo* farm = GetFramInfo(kSceneFarmID);
    if (!farm) {
        ErrLog(fmt::format("no farm {}; the farm scenery stays unbound", kSceneFarmID));
        return;
    }
    // Bound only once both view and farm are found; the failing paths above leave component
    // unchanged.
    component = view;
    view->SceneNode()->SetPosition({0, kSceneHeight, 0});
    view->LoadData(farm);
}

void FarmMgr::InitData() {
    if (component) component->InitData();
}

void FarmMgr::m_Update() {
    for (const auto& [id, farm] : farmDic) farm->m_Update();
}

FarmInfo* FarmMgr::GetFramInfo(int farmID) const {
    auto it = farmDic.find(farmID);
    return it != farmDic.end() ? it->second.get() : nullptr;
}

double FarmMgr::ProduceSpeedSec() {
    if (!ProduceTimeInterface) {
        ErrLog("no production source; farm incomes take 0 gold per second");
        // With a rate of 0, an upgrade leaves an income of 0 as it is and takes the 10 % step for
        // a positive one.
        return 0;
    }
    return ProduceTimeInterface->ProduceSpeedSec();
}

int FarmMgr::WorldFactoryUnlockCount(int worldID) {
    if (!WorldUnlockCount) {
        ErrLog(fmt::format("no world source; world {} counts as having no unlocked factory", worldID));
        return 0;
    }
    return WorldUnlockCount(worldID);
}

}  // namespace game
