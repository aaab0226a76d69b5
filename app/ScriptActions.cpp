#include "app/ScriptActions.h"

#include <cstdio>

#include "app/GameApp.h"
#include "app/ScriptRunner.h"
#include "game/core/GameStateMgr.h"

namespace app {

void AddGameActions(ScriptRunner& runner) {
    GameApp& game = runner.game();
    runner.AddDumpSection([&game] {
        char buf[96];
        std::snprintf(buf, sizeof buf, "time %.3f s, frame %lld, state ", game.engine().time().unscaledTime,
                      static_cast<long long>(game.engine().time().frameCount));
        return buf + game::GameStateName(game::GameStateMgr::Instance().curState());
    });
}

}  // namespace app
