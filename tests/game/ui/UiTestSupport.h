/*
 * Gives window tests a private resources folder, probe windows and a record of what happened. The
 * UiTest constructor points the engine at a temporary copy of the UI templates, registers the
 * component types, writes the probe templates and adds an EventSystem node. Probe windows then
 * write their hooks through the global uiJournal into the running fixture's journal, and the ad
 * hook fills adScenes. The destructor unhooks both before it destroys the nodes, then restores the
 * old resources root.
 */
#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/EventSystem.h"
#include "game/startup/GameComponents.h"
#include "game/support/GameTest.h"
#include "game/ui/UI.h"

namespace game::test {

/// Every show and close of a probe window, in order, across windows.
inline std::vector<std::string>* uiJournal = nullptr;

/// A window that notes its hooks and the last argument it got.
class ProbeWindow : public BaseUI {
public:
    static std::string getPath() { return "UI/ProbeWindow"; }
    int shows = 0;
    int closes = 0;
    int lastArg = -1;
    int updates = 0;
    void OnUpdate() override { ++updates; }
    void OnShow(const UIArgs& args) override {
        ++shows;
        // A null result leaves lastArg alone, so it stays -1 until a show brings an int.
        if (const int* v = UIArg<int>(args)) lastArg = *v;
        Note("show ");
    }
    void OnClose() override {
        ++closes;
        Note("close ");
    }

protected:
    void Note(const std::string& what) const {
        if (uiJournal) uiJournal->push_back(what + ShortTypeName());
    }
};

class OtherWindow : public ProbeWindow {
public:
    static std::string getPath() { return "UI/OtherWindow"; }
};

/// Named as the frame-rate overlay, which CloseAllForm leaves open.
class UIFPS : public ProbeWindow {
public:
    static std::string getPath() { return "UI/UIFPS"; }
};

// Its template holds a CanvasGroup but no UnboundWindow component, and the type is not registered.
class UnboundWindow : public ProbeWindow {
public:
    static std::string getPath() { return "UI/UnboundWindow"; }
};

// The fixture writes no template at this path.
class MissingWindow : public ProbeWindow {
public:
    static std::string getPath() { return "UI/NoSuchWindow"; }
};

/// A window without getPath.
class PathlessWindow : public BaseUI {};

/// A fresh engine with the game's components, the probe windows and a resources folder
/// holding the game's UI templates and the probe templates the test writes.
class UiTest : public GameTest {
protected:
    UiTest() : previous_(engine::Resources::Root()) {
        // The process id separates test processes running at once and the counter separates
        // fixtures within one process, as in tycoon-ui-4242-0 and tycoon-ui-4242-1.
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("tycoon-ui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "UI");
        // The copy comes before the WriteWindow calls, so a probe template replaces a game
        // template of the same name.
        std::filesystem::copy(
            std::filesystem::path(TYCOON_RESOURCES_DIR) / "UI", root_ / "UI",
            std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(root_);
        engine::ComponentRegistry& registry = engine->components();
        RegisterGameComponents(registry);
        registry.Register<ProbeWindow>("ProbeWindow").Base<BaseUI>();
        registry.Register<OtherWindow>("OtherWindow").Base<BaseUI>();
        registry.Register<UIFPS>("UIFPS").Base<BaseUI>();
        WriteWindow("ProbeWindow", R"("type": "ProbeWindow", "fields": { "layer": "NORMAL" })");
        WriteWindow("OtherWindow", R"("type": "OtherWindow", "fields": { "layer": "TOP" })");
        WriteWindow("UIFPS", R"("type": "UIFPS", "fields": { "layer": "DEBUG" })");
        WriteWindow("UnboundWindow", R"("type": "CanvasGroup")");
        engine::Node::Create(*engine, "EventSystem")->AddComponent<engine::EventSystem>();
        uiJournal = &journal;
        UI::SetAdStrategyHook([this](const std::string& scene) { adScenes.push_back(scene); });
    }
    ~UiTest() override {
        // The hook captured this fixture, so it must go before the fixture does.
        UI::SetAdStrategyHook({});
        // Cleared ahead of DestroyAll, so closes during teardown are not noted.
        uiJournal = nullptr;
        if (engine) engine->DestroyAll();
        engine::Resources::SetRoot(previous_);
        // The error_code overload reports failure without throwing, which matters because an
        // exception leaving a destructor ends the process.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    /// A full-screen window template whose root carries `component`.
    void WriteWindow(const std::string& name, const std::string& component) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the cache is cleared and the template can be read again.
        std::ofstream(root_ / "UI" / (name + ".json")) << R"({ "name": ")" << name
                                                       << R"(", "layer": "UI", "components": [
                 { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
                 { )" << component << R"( } ] })";
        engine->templates().ClearCache();
    }

    UI& ui() { return *UI::Instance(); }
    void Frame(float dt = 1.0f / 60.0f) { engine->Step(dt); }
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    std::vector<std::string> journal;
    std::vector<std::string> adScenes;

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

}  // namespace game::test
