/*
 * Creates windows from templates, each under its own canvas, and tracks which are showing.
 * ShowForm looks a window up in createDict by template path, builds it through CreateFormAt on
 * first use, then adds its canvas to showUIList and activates it. Closing takes the canvas out of
 * showUIList but leaves it in createDict, so the next show finds it there. Init must run before
 * the first window is made, because it creates the camera that the lower layers draw through.
 */
#include "game/ui/UI.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/template/Instantiate.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/PlayerMessages.h"
#include "game/ui/WorldCanvas.h"
#include "game/ui/windows/UIMessage.h"

namespace game {

namespace {
// A function-local static is built on first use, so the hook can be installed before any UI
// exists.
UI::AdStrategyHook& AdHook() {
    static UI::AdStrategyHook hook;
    return hook;
}
}  // namespace

void UI::SetAdStrategyHook(AdStrategyHook hook) { AdHook() = std::move(hook); }

void UI::RunAdStrategy(const std::string& scene) {
    // Calling an empty std::function throws, so nothing is called until a hook is installed.
    if (AdHook()) AdHook()(scene);
}

void UI::Init() {
    canvasScaler = {static_cast<float>(UIWIDTH), static_cast<float>(UIHEIGHT)};
    node()->SetPosition({0, 0, 0});
    node()->DontDestroyOnLoad();
    uiCamera = CreateCamera(1, "UICamera");
    PlayerMessages::Instance().SetShowAction([](const std::string& text) {
        // Looks the manager up on each message instead of capturing this, so the action holds no
        // pointer to a destroyed UI.
        if (UI* ui = UI::Existing()) ui->ShowForm<UIMessage>(text);
    });
}

// Only the instance that Existing returns clears the action; destroying another UI leaves the
// current one's messages working.
void UI::OnDestroy() {
    // Messages go back to the log once no window can show them.
    if (UI::Existing() == this && PlayerMessages::HasInstance()) PlayerMessages::Instance().SetShowAction({});
}

UICanvas* UI::Registered(const std::string& path) const {
    auto it = createDict.find(path);
    return it == createDict.end() ? nullptr : it->second;
}

// The untyped half of CreateForm<T>: find and add are the only steps that need the window's class,
// so the template passes them in as functions.
UICanvas* UI::CreateFormAt(const std::string& path, const std::string& className,
                           const std::function<BaseUI*(engine::Node*)>& find,
                           const std::function<BaseUI*(engine::Node*)>& add) {
    if (UICanvas* existing = Registered(path)) {
        Log("窗口已经创建 无需创建:" + className);
        return existing;
    }
    engine::Engine& engine = node()->engine();
    if (!engine.templates().Exists(path)) {
        ErrLog("创建界面发生错误 地址不存在预制体:" + path);
        return nullptr;
    }
    // Takes what follows the last slash: "a/b/UIQuit" gives "UIQuit" and the canvas
    // "UIQuit_Canvas". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // NONE is provisional: the real layer is a field of the window, known only once its component
    // is found below.
    UICanvas* canvas = CreateCanvas(UILayer::NONE, name + "_Canvas");
    engine::Node* window = engine::Instantiate(path, canvas->node());
    if (!window) {
        // The loader has logged what is wrong with the template.
        ErrLog("创建界面发生错误 地址不存在预制体:" + path);
        // Removes the canvas made for this attempt. Nothing has been registered yet, so a later
        // call tries again from the start.
        engine::Node::Destroy(canvas->node());
        return nullptr;
    }
    BaseUI* ui = find(window);
    if (!ui) {
        WarnLog("预制件没有绑定组件：" + className + " 自动添加组件");
        ui = add(window);
    }
    ApplyLayer(canvas, ui->layer);
    if (ui->isShowBg) {
        engine::Node* bg = CreateBg(canvas->node());
        // The window is already a child of the canvas, so the background has to be moved ahead of
        // it to lie behind it.
        bg->SetAsFirstSibling();
        canvas->SetBaseUI(ui, bg);
    } else {
        canvas->SetBaseUI(ui);
    }
    // A created window stays hidden until ShowFormWith activates its canvas, so CreateForm alone
    // can prepare one in advance.
    canvas->ShowActive(false);
    createDict[path] = canvas;
    return canvas;
}

void UI::ApplyLayer(UICanvas* canvas, UILayer layer) {
    canvas->layer = layer;
    engine::Canvas* c = canvas->canvas;
    if (!c) return;
    c->sortingOrder = static_cast<int>(layer);
    // NORMAL (2) goes to the camera and NORMALPLUS (3) to the overlay. Without uiCamera the low
    // layers become overlays too.
    if (layer < UILayer::NORMALPLUS && uiCamera) {
        c->renderMode = engine::RenderMode::ScreenSpaceCamera;
        c->worldCamera = uiCamera;
    } else {
        c->renderMode = engine::RenderMode::ScreenSpaceOverlay;
        c->worldCamera = nullptr;
    }
}

void UI::CloseAllForm() {
    // Walks backwards so that removing an entry shifts only those already visited. With [A,
    // UIMessage, C], C closes at index 2, UIMessage is skipped at 1 and A closes at 0.
    for (std::size_t i = showUIList.size(); i-- > 0;) {
        if (i >= showUIList.size()) continue;  // a close may have shortened the list
        UICanvas* canvas = showUIList[i];
        const std::string name = canvas->baseUI ? canvas->baseUI->ShortTypeName() : std::string();
        // The two exceptions are matched by class name, so renaming either class means changing
        // its string here.
        if (name == "UIFPS" || name == "UIMessage") continue;
        RemoveShowingForm(canvas);
        if (canvas->baseUI) canvas->baseUI->CloseForm();
    }
}

bool UI::CloseTopClosable() {
    for (std::size_t i = showUIList.size(); i-- > 0;) {
        BaseUI* window = showUIList[i]->baseUI;
        // Windows without a close button are passed over, not treated as a stop, so one lying on
        // top does not block the window below.
        if (!window || window->addCloseBtnListenerList.empty()) continue;
        // The canvas leaves the list before CloseForm runs, so code called during the close no
        // longer counts it as showing.
        RemoveShowingForm(showUIList[i]);
        window->CloseForm();
        return true;
    }
    return false;
}

void UI::AddShowingForm(UICanvas* canvas) {
    // A canvas is listed once and keeps its place when shown again: showing A, B, A leaves [A, B].
    if (!canvas || std::find(showUIList.begin(), showUIList.end(), canvas) != showUIList.end()) return;
    showUIList.push_back(canvas);
}

void UI::RemoveShowingForm(UICanvas* canvas) {
    showUIList.erase(std::remove(showUIList.begin(), showUIList.end(), canvas), showUIList.end());
}

UICanvas* UI::CreateCanvas(UILayer layer, const std::string& name) {
    engine::Node* n = engine::Node::Create(node()->engine(), name.empty() ? "Canvas" : name, node());
    n->SetLayer(engine::Layers::NameToLayer("UI"));
    n->AddComponent<engine::Canvas>();
    auto* scaler = n->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    // Compares the squared length, so a canvasScaler shorter than 0.00001 counts as unset and the
    // 750 x 1334 design size is used.
    const bool unset = canvasScaler.x * canvasScaler.x + canvasScaler.y * canvasScaler.y < 1e-10f;
    scaler->referenceResolution = unset ? engine::Vector2{static_cast<float>(UIWIDTH), static_cast<float>(UIHEIGHT)}
                                        : canvasScaler;
    n->AddComponent<engine::GraphicRaycaster>();
    // Added after the Canvas and the raycaster, because UICanvas::Awake looks both up on this
    // node.
    auto* canvas = n->AddComponent<UICanvas>();
    ApplyLayer(canvas, layer);
    return canvas;
}

engine::Camera* UI::CreateCamera(int depth, const std::string& name) {
    engine::Node* n = engine::Node::Create(node()->engine(), name, node());
    n->SetLocalPosition({1000, 1000, 1000});
    auto* camera = n->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Clears depth only, so what cameras of lower depth have drawn stays visible behind the
    // windows.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = engine::Layers::MaskOf(engine::Layers::NameToLayer("UI"));
    camera->farClipPlane = 250;
    camera->depth = static_cast<float>(depth);
    return camera;
}

engine::Node* UI::CreateEmptyObj(const std::string& name, engine::Node* parent) {
    engine::Node* n = engine::Node::Create(node()->engine(), name, parent);
    auto* rt = n->AddComponent<engine::RectTransform>();
    rt->Stretch();
    n->SetLocalPosition({0, 0, 0});
    n->SetLocalScale({1, 1, 1});
    return n;
}

engine::Node* UI::CreateBg(engine::Node* parent) {
    if (!copyBg.empty()) {
        if (engine::Node* bg = engine::Instantiate(copyBg.path, parent)) return bg;
        // A template that fails to load is not fatal: the plain black background, 78 percent
        // opaque, is built instead.
        WarnLog("背景模板无法创建，改用默认背景:" + copyBg.path);
    }
    engine::Node* bg = CreateEmptyObj("bg", parent);
    auto* image = bg->AddComponent<engine::Image>();
    image->color = engine::Color{0, 0, 0, 0.78f};
    return bg;
}

engine::Canvas* UI::GenerateWorldCanvas(engine::Node* parent, bool needTouch) {
    // The method is static and has no node of its own; without a parent it relies on a current
    // engine.
    engine::Engine& engine = parent ? parent->engine() : *engine::Engine::Current();
    engine::Node* n = engine::Node::Create(engine, "Canvas", parent);
    n->SetLayer(engine::Layers::NameToLayer("UI"));
    n->SetLocalPosition({0, 0, 0});
    n->SetLocalEulerAngles({0, 0, 0});
    auto* canvas = n->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    if (WorldCanvas* world = WorldCanvas::Existing()) canvas->worldCamera = world->ShowCamera;
    if (needTouch) n->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

void UI::HideCameraRenderer() {
    // Hides only the camera-space windows; overlays from NORMALPLUS up are not drawn by this
    // camera and stay on screen.
    if (uiCamera) uiCamera->cullingMask = engine::Layers::Nothing;
}

void UI::ShowCameraRenderer() {
    if (uiCamera) uiCamera->cullingMask = engine::Layers::MaskOf(engine::Layers::NameToLayer("UI"));
}

}  // namespace game
