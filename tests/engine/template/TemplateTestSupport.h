/*
 * Gives template tests a throwaway resources folder, a log collector, and sample enums and
 * behaviours registered under fixed names. Templates refer to component types and fields by the
 * strings passed in RegisterTestComponents, so a registry needs that call before it meets a
 * template that uses them. Two pieces of state are shared by the whole process: the resources
 * root, which TempResources swaps and puts back, and the journal pointer, through which Probe
 * reports its lifecycle steps.
 */
#pragma once

#include <unistd.h>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace tpltest {

/// A resources folder of its own for one test, removed afterwards; the previous
/// root is restored so tests do not leak their data into each other.
class TempResources {
public:
    // The old root is read in the initialiser list, before SetRoot replaces it, so the destructor
    // has the right value to put back.
    TempResources() : previous_(engine::Resources::Root()) {
        // The process id keeps apart test programs running at once, and the counter keeps apart
        // instances within one program: process 812 gets tycoon-tpl-812-0, then tycoon-tpl-812-1.
        static std::atomic<int> counter{0};
        base_ = std::filesystem::temp_directory_path() /
                ("tycoon-tpl-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // The root sits one level below the base so that a file can lie outside the root and still
        // be removed with the rest.
        root_ = base_ / "resources";
        std::filesystem::create_directories(root_);
        engine::Resources::SetRoot(root_);
    }
    ~TempResources() {
        // The root moves back first, so it does not point at a folder that is already gone.
        engine::Resources::SetRoot(previous_);
        // With an error code, a failed removal is ignored instead of thrown; an exception leaving
        // a destructor would end the test program.
        std::error_code ec;
        std::filesystem::remove_all(base_, ec);
    }
    // A copy would delete the same folder and reset the root a second time.
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    /// Writes `text` to `name` below the root (or, with outside=true, beside the root).
    void Write(const std::string& name, const std::string& text, bool outside = false) const {
        auto file = (outside ? base_ : root_) / name;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line endings exactly as given, and the temporary stream closes at the
        // end of the statement, so the file is complete when Write returns.
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path base_;
    std::filesystem::path root_;
};

/// Collects log lines for the life of the object.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<engine::MemoryLogSink>()) { engine::Log::AddSink(sink_); }
    ~LogCapture() { engine::Log::RemoveSink(sink_); }
    engine::MemoryLogSink& operator*() const { return *sink_; }
    engine::MemoryLogSink* operator->() const { return sink_.get(); }

private:
    std::shared_ptr<engine::MemoryLogSink> sink_;
};

// Angry skips to 5, so its value differs from its position 2 in the entry table, and code that
// mixes up the two gives a wrong result.
enum class Mood { Calm = 0, Busy = 1, Angry = 5 };
inline constexpr engine::EnumEntry<Mood> kMoodEntries[] = {
    {Mood::Calm, "Calm"}, {Mood::Busy, "Busy"}, {Mood::Angry, "Angry"}};
// Only the argument's type matters: it picks the overload, and argument-dependent lookup finds the
// function in the enum's own namespace.
constexpr std::span<const engine::EnumEntry<Mood>> EnumEntries(Mood) { return kMoodEntries; }

// Each value except None is a single bit, so combinations stay distinct: Tap with Swipe is 5.
enum class Touch { None = 0, Tap = 1, Hold = 2, Swipe = 4 };
inline constexpr engine::EnumEntry<Touch> kTouchEntries[] = {
    {Touch::None, "None"}, {Touch::Tap, "Tap"}, {Touch::Hold, "Hold"}, {Touch::Swipe, "Swipe"}};
constexpr std::span<const engine::EnumEntry<Touch>> EnumEntries(Touch) { return kTouchEntries; }

// While this is null, Probe records nothing. A test that sets it owns the vector and must clear
// the pointer before the vector dies.
inline std::vector<std::string>* journal = nullptr;

/// A behaviour with a field of every kind; its creation and enable steps note what
/// they see, so tests can tell the fields were in place before they ran.
class Probe : public engine::Behaviour {
public:
    std::string id;
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    float speed = 0;
    double ratio = 0;
    Mood mood = Mood::Calm;
    Touch touch = Touch::None;
    engine::Vector2 size{};
    engine::Vector3 offset{};
    engine::Quaternion turn{};
    engine::Color tint{};
    engine::LayerMask mask{};
    engine::TemplateRef cell;
    engine::Node* target = nullptr;
    engine::Button* okButton = nullptr;
    Probe* other = nullptr;
    std::vector<engine::Button*> buttons;
    std::vector<engine::Node*> nodes;
    std::vector<int> numbers;
    std::vector<std::string> names;
    std::vector<Mood> moods;

    void Awake() override {
        // With id "p", count 3 and no button this notes "p.Awake count=3 ok=none". The id is a
        // template field too, so the prefix also shows whether it was filled in time.
        Note("Awake count=" + std::to_string(count) +
             " ok=" + (okButton ? (okButton->interactable ? "interactable" : "locked") : "none"));
    }
    void OnEnable() override { Note("OnEnable"); }

private:
    void Note(const std::string& step) const {
        if (journal) journal->push_back(id + "." + step);
    }
};

/// Window-like base and derived class, to check that fields are inherited.
class BaseWindow : public engine::Behaviour {
public:
    // The default is not zero, so a field the template leaves out can be told from one that was
    // zeroed.
    float showTime = 0.2f;
    Mood layer = Mood::Calm;
    std::vector<engine::Button*> closeButtons;
};

class ShopWindow : public BaseWindow {
public:
    int price = 0;
};

/// Registered for its fields only: it cannot be created.
class AbstractPart : public engine::Behaviour {
public:
    virtual void Describe() = 0;
    int weight = 0;
};

inline void RegisterTestComponents(engine::ComponentRegistry& registry) {
    registry.RegisterEnum<Mood>("Mood");
    // Registered as flags, unlike Mood, because its values are meant to be combined.
    registry.RegisterEnum<Touch>("Touch", engine::EnumStyle::Flags);
    registry.Register<Probe>("Probe")
        .Field("id", &Probe::id)
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("big", &Probe::big)
        .Field("speed", &Probe::speed)
        .Field("ratio", &Probe::ratio)
        .Field("mood", &Probe::mood)
        .Field("touch", &Probe::touch)
        .Field("size", &Probe::size)
        .Field("offset", &Probe::offset)
        .Field("turn", &Probe::turn)
        .Field("tint", &Probe::tint)
        .Field("mask", &Probe::mask)
        .Field("cell", &Probe::cell)
        .Field("target", &Probe::target)
        .Field("okButton", &Probe::okButton)
        .Field("other", &Probe::other)
        .Field("buttons", &Probe::buttons)
        .Field("nodes", &Probe::nodes)
        .Field("numbers", &Probe::numbers)
        .Field("names", &Probe::names)
        .Field("moods", &Probe::moods);
    registry.Register<BaseWindow>("BaseWindow")
        .Field("showTime", &BaseWindow::showTime)
        .Field("layer", &BaseWindow::layer)
        .Field("closeButtons", &BaseWindow::closeButtons);
    // Only price is listed here; showTime, layer and closeButtons come through Base, so a template
    // can set them directly on a ShopWindow.
    registry.Register<ShopWindow>("ShopWindow").Base<BaseWindow>().Field("price", &ShopWindow::price);
    registry.Register<AbstractPart>("AbstractPart").Field("weight", &AbstractPart::weight);
}

}  // namespace tpltest
