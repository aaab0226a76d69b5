#include "engine/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/sdl/CanvasPainter.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/MeshPainter.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextCache.h"
#include "engine/ui/Canvas.h"

namespace engine::sdl {

namespace {

// The live mesh renderers under active nodes, in scene order, and the first active light:
// what Engine::FindObjectsOfType gives for each, in one walk instead of two.
void CollectDrawn(const Node& node, std::vector<MeshRenderer*>& renderers, const Light*& light) {
    if (!node.activeInHierarchy()) return;
    for (const auto& c : node.components()) {
        if (!c->IsAlive()) continue;
        if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) renderers.push_back(r);
        else if (const auto* l = dynamic_cast<const Light*>(c.get()); l && !light && l->isActiveAndEnabled()) light = l;
    }
    for (std::size_t i = 0; i < node.childCount(); ++i) CollectDrawn(*node.GetChild(i), renderers, light);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : SceneRenderer(renderer, kDefaultFontPath) {}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer),
      last_(std::make_unique<DrawList>()),
      next_(std::make_unique<DrawList>()),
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
    Record(engine);
    Paint();
}

bool SceneRenderer::DrawIfChanged(Engine& engine) {
    if (!renderer_) return false;
    Record(engine);
    if (!invalid_ && *next_ == *last_) {
        text_->ReleaseRetired();
        sprites_->ReleaseRetired();
        return false;
    }
    Paint();
    return true;
}

void SceneRenderer::Paint() {
    // Leaving out what opaque rectangles cover is exact in the software renderer at one
    // logical pixel per pixel; elsewhere (a graphics card, a scaled window) all is painted.
    SDL_RendererInfo info{};
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool cull = culling_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                      (info.flags & SDL_RENDERER_SOFTWARE) != 0 && sx == 1 && sy == 1 && viewport.x == 0 &&
                      viewport.y == 0;
    next_->Replay(renderer_, cull);
    std::swap(last_, next_);
    invalid_ = false;
    // Only now may textures the list named go.
    text_->ReleaseRetired();
    sprites_->ReleaseRetired();
}

void SceneRenderer::Record(Engine& engine) {
    DrawList& list = *next_;
    list.Reset();
    std::vector<Camera*> cameras;
    for (Camera* c : engine.activeCameras())
        if (c->IsAlive() && c->isActiveAndEnabled() && !c->targetTexture()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return Canvas::SceneOrderLess(a->node(), b->node());
    });

    // Whatever no camera covers is black, as on a device; skipped when the first camera
    // clears the whole picture anyway (a full clear is a large share of a software frame).
    list.SetClip(std::nullopt);
    const bool firstClears = !cameras.empty() && (cameras.front()->clearFlags == CameraClearFlags::SolidColor ||
                                                  cameras.front()->clearFlags == CameraClearFlags::Skybox);
    if (!firstClears) list.Clear({0, 0, 0, 255});
    if (!cameras.empty()) {
        // The first active light of the scene lights every camera's meshes.
        std::vector<MeshRenderer*> renderers;
        const Light* light = nullptr;
        for (std::size_t i = 0; i < engine.rootCount(); ++i) CollectDrawn(*engine.GetRoot(i), renderers, light);
        MeshPainter::Lighting lighting;
        if (light) {
            lighting.towardsLight = -light->node()->forward();
            lighting.ambient = light->ambient;
            lighting.diffuse = light->intensity;
            lighting.color = light->color;
        }
        meshes_->SetLight(lighting);
        for (const Camera* camera : cameras) meshes_->Draw(*camera, renderers, list);
    }
    CanvasPainter(list, *text_, *sprites_).Draw(engine);
}

}  // namespace engine::sdl
