#include "app/FirstScene.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/core/GameManager.h"

namespace app {

void BuildFirstScene(engine::Engine& engine) {
    engine::Node* root = engine::Node::Create(engine, "GameManager");
    root->AddComponent<game::GameManager>();
    engine::Node* camera = engine::Node::Create(engine, "Main Camera");
    camera->SetTag("MainCamera");
}

}  // namespace app
