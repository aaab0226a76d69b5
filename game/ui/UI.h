#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/template/FieldInfo.h"
#include "game/core/SingletonMonoBehavior.h"
#include "game/ui/BaseUI.h"
#include "game/ui/UIArgs.h"
#include "game/ui/UICanvas.h"
#include "game/ui/UILayer.h"

namespace engine {
class Camera;
class Canvas;
class Node;
}  // namespace engine

namespace game {

class IEffectInterface;

/// A window class names its template with a class-level getPath().
template <class T>
concept HasUIPath = requires {
    { T::getPath() } -> std::convertible_to<std::string>;
};

/// The window manager: creates each window once from its template, gives it a canvas
/// of its own whose sorting order is the window's layer, and shows and closes windows.
///
/// Layers NONE, BACKGROUND and NORMAL are camera-space canvases drawn by UICamera;
/// NORMALPLUS and above are screen overlays, so they always draw over the others.
class UI : public SingletonMonoBehavior<UI> {
public:
    static constexpr int UIWIDTH = 750;
    static constexpr int UIHEIGHT = 1334;
    static constexpr const char* NodeName = "----------UI---------";

    std::map<std::string, UICanvas*> createDict;
    std::vector<UICanvas*> showUIList;
    engine::Camera* uiCamera = nullptr;
    /// Optional template for the dimming background; without it a plain one is built.
    engine::TemplateRef copyBg;
    engine::Vector2 canvasScaler;
    IEffectInterface* effectInterface = nullptr;

    /// What a window's show ("func_open") and close ("func_close") ask of the ad
    /// strategy; the platform manager installs it. By default nothing happens.
    using AdStrategyHook = std::function<void(const std::string& scene)>;
    static void SetAdStrategyHook(AdStrategyHook hook);
    static void RunAdStrategy(const std::string& scene);

    void Init() override;
    void OnDestroy() override;

    template <class T, class... Args>
    UICanvas* ShowForm(Args&&... args) {
        UIArgs list;
        (list.emplace_back(std::forward<Args>(args)), ...);
        return ShowFormWith<T>(list);
    }
    template <class T>
    UICanvas* ShowFormWith(const UIArgs& args) {
        const std::string path = GetUIPath<T>();
        if (path.empty()) return nullptr;
        UICanvas* canvas = Registered(path);
        if (!canvas) canvas = CreateForm<T>();
        if (!canvas) return nullptr;
        if (canvas->baseUI && !canvas->baseUI->CheckArgs(args)) return nullptr;  // refused: nothing changes
        AddShowingForm(canvas);
        canvas->ShowActive(true);
        if (canvas->baseUI) canvas->baseUI->ShowForm(args);
        return canvas;
    }

    template <class T>
    UICanvas* CreateForm() {
        const std::string path = GetUIPath<T>();
        if (path.empty()) return nullptr;
        return CreateFormAt(
            path, engine::DemangleTypeName(typeid(T).name()),
            [](engine::Node* n) -> BaseUI* { return n->GetComponent<T>(); },
            [](engine::Node* n) -> BaseUI* { return n->AddComponent<T>(); });
    }

    template <class T>
    T* GetForm(bool needShowErrLog = false) {
        const std::string path = GetUIPath<T>();
        UICanvas* canvas = path.empty() ? nullptr : Registered(path);
        T* form = canvas ? dynamic_cast<T*>(canvas->baseUI) : nullptr;
        if (!form && needShowErrLog) ErrLog("界面还没有初始化:" + engine::DemangleTypeName(typeid(T).name()));
        return form;
    }

    template <class T>
    T* GetShowForm() {
        for (UICanvas* canvas : showUIList)
            if (canvas->baseUI && typeid(*canvas->baseUI) == typeid(T)) return static_cast<T*>(canvas->baseUI);
        return nullptr;
    }

    template <class T>
    void CloseForm() {
        const std::string path = GetUIPath<T>();
        UICanvas* canvas = path.empty() ? nullptr : Registered(path);
        if (!canvas) return;
        RemoveShowingForm(canvas);
        if (canvas->baseUI) canvas->baseUI->CloseForm();
    }

    /// Closes every showing window but UIFPS and UIMessage, the latest shown first.
    void CloseAllForm();
    /// Closes the latest shown window that has a close button (the back key's step);
    /// false when none is showing.
    bool CloseTopClosable();
    int GetShowFormCount() const { return static_cast<int>(showUIList.size()); }
    void AddShowingForm(UICanvas* canvas);
    void RemoveShowingForm(UICanvas* canvas);

    template <class T>
    std::string GetUIPath() {
        if constexpr (HasUIPath<T>) {
            return std::string(T::getPath());
        } else {
            ErrLog("没有找到静态方法:getPath 请先声明方法用于获取路径");
            return {};
        }
    }

    UICanvas* CreateCanvas(UILayer layer, const std::string& name);
    engine::Camera* CreateCamera(int depth, const std::string& name);
    engine::Node* CreateEmptyObj(const std::string& name, engine::Node* parent);
    engine::Node* CreateBg(engine::Node* parent);
    /// A world-space "Canvas" under `parent`, seen by WorldCanvas's camera.
    static engine::Canvas* GenerateWorldCanvas(engine::Node* parent, bool needTouch);
    void HideCameraRenderer();
    void ShowCameraRenderer();

    engine::Camera* UICamera() const { return uiCamera; }
    const std::vector<UICanvas*>& ShowUIList() const { return showUIList; }
    IEffectInterface* EffectInterface() const { return effectInterface; }
    void SetEffectInterface(IEffectInterface* value) { effectInterface = value; }

private:
    UICanvas* Registered(const std::string& path) const;
    UICanvas* CreateFormAt(const std::string& path, const std::string& className,
                           const std::function<BaseUI*(engine::Node*)>& find,
                           const std::function<BaseUI*(engine::Node*)>& add);
    /// Applies a window's layer to its canvas: draw order and render mode.
    void ApplyLayer(UICanvas* canvas, UILayer layer);
};

}  // namespace game
