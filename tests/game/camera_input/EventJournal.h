#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/math/Vector3.h"
#include "game/core/EventManager.h"

namespace game::test {

/// Writes down every touch and zoom event of the bus as text: "TouchStart(10,20)",
/// "EnlargeScreen". Tests compare whole sequences, so order and extra events show.
class EventJournal {
public:
    EventJournal() {
        for (EventEnum e :
             {EventEnum::TouchStart, EventEnum::TouchMove, EventEnum::TouchEnd, EventEnum::TouchStartWithOutUI,
              EventEnum::TouchMoveWithOutUI, EventEnum::TouchEndWithOutUI}) {
            EventManager::Instance().RegisterEvent(
                e, EventHandler<engine::Vector3>(this, [this, e](engine::Vector3 p) {
                    entries.push_back(fmt::format("{}({},{},{})", EventEnumName(e), p.x, p.y, p.z));
                }));
        }
        for (EventEnum e : {EventEnum::ShrinkScreen, EventEnum::EnlargeScreen})
            EventManager::Instance().RegisterEvent(
                e, EventHandler<>(this, [this, e] { entries.push_back(EventEnumName(e)); }));
    }

    /// Everything written since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(entries);
        return out;
    }

    std::vector<std::string> entries;
};

}  // namespace game::test
