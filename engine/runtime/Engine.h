#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/RoutineRunner.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameTime.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Node.h"

namespace engine {

class AudioOutput;
class Behaviour;
class Camera;
class CanvasUpdateRegistry;
class EventSystem;
class GraphicRaycaster;
class Input;
class NavMeshSurface;
class ComponentRegistry;
class KeyValueStore;
class TemplateLoader;

/// Points of the frame where engine systems (input, navigation, drawing) hook in.
enum class FramePhase {
    Input,       // before the behaviours: read input, deliver touches
    FixedStep,   // once per fixed step, before Update
    EndOfFrame,  // after late frames and before destroyed objects are freed
    Draw,        // last: the renderer reads the scene
};

/// The engine: the scene, the frame loop, time, routines and the main-thread queue.
///
/// One frame runs, in this order: time advances; queued main-thread actions run;
/// Input hooks; Start of behaviours that became enabled since the last frame; the
/// fixed steps that fit; Update of every running behaviour in creation order;
/// routines; LateUpdate; EndOfFrame hooks; destroyed objects are freed; Draw hooks.
///
/// The game's static accessors (Time, singletons) reach the engine through
/// Engine::Current(), which the program or the test sets by creating one engine.
/// Everything that exists once per engine (registries, the store, input, the lists of
/// enabled cameras, receivers and event systems) is a member here, never a
/// process-wide list filtered by engine.
class Engine {
public:
    explicit Engine(std::shared_ptr<IClock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return current_; }

    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    const IClock& clock() const { return *clock_; }
    void SetClock(std::shared_ptr<IClock> clock);
    /// The run's random numbers; tests seed them or replace the draws.
    Random& random() { return random_; }
    RoutineRunner& routines() { return routines_; }
    /// Component types templates can name; the engine's own are registered at construction.
    ComponentRegistry& components() { return *components_; }
    /// Templates of this engine's resources, instantiated into its scene.
    TemplateLoader& templates() { return *templates_; }
    /// The interface's rebuild queues, emptied at the end of every frame after drawing.
    CanvasUpdateRegistry& canvasUpdates() { return *canvasUpdates_; }
    /// The persistent key-value store; an in-memory one until the program opens a file.
    KeyValueStore& store() { return *store_; }
    void SetStore(std::unique_ptr<KeyValueStore> store);
    /// Where sounds go; a silent one that records them until the program sets another.
    AudioOutput& audio() { return *audio_; }
    void SetAudio(std::unique_ptr<AudioOutput> audio);

    /// Runs one frame of `unscaledDeltaTime` real seconds.
    void Step(float unscaledDeltaTime);
    bool inFrame() const { return inFrame_; }

    // Scene ------------------------------------------------------------------
    std::size_t rootCount() const { return roots_.size(); }
    Node* GetRoot(std::size_t index) const { return roots_[index].get(); }
    /// An active node by name, or by slash path from a root ("UI/Canvas/btnOk").
    Node* FindNode(std::string_view nameOrPath) const;
    /// A node by name anywhere in the scene.
    Node* FindNodeDeep(std::string_view name, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : roots_) {
            auto part = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    /// Destroys every root that is not persistent, then lets `build` create the new scene.
    void LoadScene(const std::function<void(Engine&)>& build);
    /// Destroys every node, persistent ones included.
    void DestroyAll();

    // Application ------------------------------------------------------------
    /// The application goes to the background (true) or comes back (false). Going to
    /// the background makes the store durable after the behaviours have heard it.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    /// Asks the program to end after the current frame; behaviours hear
    /// OnApplicationQuit, then the store is made durable.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    /// Queues an action for the start of the next frame; callable from any thread.
    void Post(std::function<void()> action);

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    /// Behaviours alive in the scene, running or not.
    std::size_t BehaviourCount() const { return liveBehaviours_; }
    /// Nodes this engine ever created, and those not yet freed (a destroyed node
    /// counts until the end of its frame). Kept by the node's constructor and destructor.
    std::uint64_t NodesCreated() const { return nodesCreated_; }
    std::uint64_t NodesAlive() const { return nodesAlive_; }

    /// Cameras enabled on active nodes, in the order they became so. Cameras keep it as
    /// they are enabled and disabled, so finding one never walks the scene.
    std::vector<Camera*>& activeCameras() { return activeCameras_; }
    /// The same for walkable ground, which every walking agent looks up.
    std::vector<NavMeshSurface*>& activeNavMeshSurfaces() { return activeNavMeshSurfaces_; }
    /// The same for the interface's touch receivers, which the event system asks in turn.
    std::vector<GraphicRaycaster*>& activeGraphicRaycasters() { return activeGraphicRaycasters_; }
    /// The same for event systems; the first one enabled is the scene's.
    std::vector<EventSystem*>& activeEventSystems() { return activeEventSystems_; }
    const std::vector<EventSystem*>& activeEventSystems() const { return activeEventSystems_; }
    /// This engine's pointer state, made on first use; its Input-phase hook is added then,
    /// so hooks added earlier run before it.
    Input& input();

private:
    friend class Node;
    friend class Component;
    friend class Behaviour;

    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void QueueStart(Behaviour* b);
    void Bury(std::unique_ptr<Node> node);
    void Bury(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Node>>& roots() { return roots_; }

    void RunHooks(FramePhase phase);
    void RunStarts();
    void DrainPosted();
    void FreeBuried();
    void CompactBehaviours();
    void EraseRemovedHooks();

    static inline Engine* current_ = nullptr;
    Engine* previous_ = nullptr;

    // First members, so they outlive the scene as it is torn down.
    std::uint64_t nodesCreated_ = 0;
    std::uint64_t nodesAlive_ = 0;
    std::unique_ptr<ComponentRegistry> components_;
    std::unique_ptr<TemplateLoader> templates_;
    std::unique_ptr<CanvasUpdateRegistry> canvasUpdates_;
    std::unique_ptr<Input> input_;

    FrameTime time_;
    std::shared_ptr<IClock> clock_;
    Random random_;
    RoutineRunner routines_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<AudioOutput> audio_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Camera*> activeCameras_;
    std::vector<NavMeshSurface*> activeNavMeshSurfaces_;
    std::vector<GraphicRaycaster*> activeGraphicRaycasters_;
    std::vector<EventSystem*> activeEventSystems_;
    // Behaviour lists -----------------------------------------------------------
    // Every behaviour in creation order, running or not (pause, quit and starts read it);
    // a destroyed one leaves a tombstone until enough of them pile up.
    struct BehaviourEntry {
        Behaviour* behaviour;  // null: a tombstone
        std::uint64_t order;   // creation order, kept by tombstones so lookups stay sorted
    };
    // The frame steps a behaviour may override. Each has a dense list of the running
    // behaviours that do, in creation order, so a pass visits only what it calls. A
    // behaviour leaving a list leaves a tombstone that keeps its place (re-enabled
    // within the pass, it comes back there); tombstones are compacted between passes.
    // One joining during the step's pass whose place is still ahead goes straight there
    // and runs in this pass; any other waits in `incoming`, merged in creation order
    // before the next pass.
    enum FrameStep : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kFrameStepCount };
    static constexpr std::uint8_t StepBit(FrameStep step) { return static_cast<std::uint8_t>(1u << step); }
    static constexpr std::uint8_t kAllSteps = 7;
    struct StepList {
        std::vector<BehaviourEntry> entries;  // ascending order
        std::vector<Behaviour*> incoming;     // joined since the last pass, any order
        std::size_t holes = 0;                // tombstones in `entries`
        std::size_t cursor = 0;               // the entry being called while the pass runs
        bool inPass = false;
    };
    template <FrameStep S>
    void RunPass();
    /// Puts the behaviour into, or takes it out of, each step's list as its running
    /// state and the steps it overrides say.
    void SyncStepLists(Behaviour* b);
    void JoinStep(StepList& list, Behaviour* b);
    void LeaveStep(StepList& list, Behaviour* b);
    /// Compacts the tombstones and merges the incoming behaviours in creation order.
    static void SettleStepList(StepList& list);
    static std::vector<BehaviourEntry>::iterator FindEntry(std::vector<BehaviourEntry>& entries, std::uint64_t order);

    std::vector<BehaviourEntry> behaviours_;  // creation order
    std::size_t behaviourHoles_ = 0;
    std::uint64_t nextBehaviourOrder_ = 0;
    StepList stepLists_[kFrameStepCount];
    std::vector<Behaviour*> pendingStart_;
    std::size_t liveBehaviours_ = 0;
    std::vector<std::unique_ptr<Node>> buriedNodes_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;

    // One list per phase, in the order hooks were added. The function lives on the heap,
    // so a hook may add hooks (moving the list) while it runs; a removed one is only
    // marked while any hook runs, and erased once none does.
    struct Hook {
        int id;
        bool removed;
        std::unique_ptr<std::function<void()>> fn;
    };
    static constexpr std::size_t kPhaseCount = 4;
    std::vector<Hook> hooks_[kPhaseCount];
    int nextHookId_ = 1;
    int runningHooks_ = 0;
    bool hooksRemoved_ = false;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    // Set with the queue under the lock; read without it, so an empty queue costs no lock.
    std::atomic<bool> hasPosted_ = false;

    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
};

/// Static access to the current engine's frame clock, as game code reads it.
struct Time {
    static float deltaTime() { return Engine::Current()->time().deltaTime; }
    static float unscaledDeltaTime() { return Engine::Current()->time().unscaledDeltaTime; }
    static float timeScale() { return Engine::Current()->time().timeScale; }
    static void SetTimeScale(float s) { Engine::Current()->time().timeScale = s; }
    static double time() { return Engine::Current()->time().time; }
    static double realtimeSinceStartup() { return Engine::Current()->time().realtimeSinceStartup; }
    static float fixedDeltaTime() { return Engine::Current()->time().fixedDeltaTime; }
    static std::int64_t frameCount() { return Engine::Current()->time().frameCount; }
};

}  // namespace engine
