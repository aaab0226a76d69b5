/*
 * Instantiates the opening scene from its template and turns the outcome into a bool, logging an
 * error when nothing comes back.
 */
#include "app/FirstScene.h"

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/template/TemplateLoader.h"

namespace app {

bool BuildFirstScene(engine::Engine& engine) {
    if (engine.templates().Instantiate("Scenes/Main", nullptr)) return true;
    engine::Log::Error("the first scene Scenes/Main could not be built; the game cannot start");
    return false;
}

}  // namespace app
