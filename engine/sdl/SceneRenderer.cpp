#include "engine/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/sdl/CanvasPainter.h"
#include "engine/sdl/MeshPainter.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/Canvas.h"

namespace engine::sdl {

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : SceneRenderer(renderer, kDefaultFontPath) {}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer),
      text_(std::make_unique<TextCache>(renderer, fontPath, kTextCacheCapacity)),
      meshes_(std::make_unique<MeshPainter>(renderer)),
      sprites_(std::make_unique<SpriteCache>(renderer)) {}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::fontLoaded() const { return text_->fontLoaded(); }

std::size_t SceneRenderer::textsRasterised() const { return text_->rasterised(); }

std::vector<std::string> SceneRenderer::missingSprites() const {
    return {sprites_->missing().begin(), sprites_->missing().end()};
}

void SceneRenderer::Draw(Engine& engine) {
    if (!renderer_) return;
    std::vector<Camera*> cameras;
    for (Camera* c : engine.activeCameras())
        if (c->IsAlive() && c->isActiveAndEnabled() && !c->targetTexture()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return Canvas::SceneOrderLess(a->node(), b->node());
    });

    // Whatever no camera covers is black, as on a device; skipped when the first camera
    // clears the whole picture anyway (a full clear is a large share of a software frame).
    SDL_RenderSetClipRect(renderer_, nullptr);
    const bool firstClears = !cameras.empty() && (cameras.front()->clearFlags == CameraClearFlags::SolidColor ||
                                                  cameras.front()->clearFlags == CameraClearFlags::Skybox);
    if (!firstClears) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    if (!cameras.empty()) {
        // The first active light of the scene lights every camera's meshes.
        MeshPainter::Lighting lighting;
        for (const Light* light : engine.FindObjectsOfType<Light>())
            if (light->IsAlive() && light->isActiveAndEnabled()) {
                lighting.towardsLight = -light->node()->forward();
                lighting.ambient = light->ambient;
                lighting.diffuse = light->intensity;
                lighting.color = light->color;
                break;
            }
        meshes_->SetLight(lighting);
        const std::vector<MeshRenderer*> renderers = engine.FindObjectsOfType<MeshRenderer>();
        for (const Camera* camera : cameras) meshes_->Draw(*camera, renderers);
    }
    CanvasPainter(renderer_, *text_, *sprites_).Draw(engine);
}

}  // namespace engine::sdl
