#pragma once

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
    // The frame loop reads only this array to decide whom to call: a behaviour's
    // running state and the steps it overrides are mirrored here, next to its pointer.
    enum StepBits : std::uint8_t { kRunning = 1, kFixedUpdate = 2, kUpdate = 4, kLateUpdate = 8 };
    struct BehaviourSlot {
        Behaviour* behaviour;  // null where destroyed
        std::uint8_t steps;
    };
    void RunStep(StepBits step);
    /// Keeps the per-step counts true when a slot's bits change.
    void SetSlotSteps(BehaviourSlot& slot, std::uint8_t steps);
    std::vector<BehaviourSlot> behaviours_;  // creation order
    // Running behaviours that override each step: a pass nobody needs is skipped.
    std::size_t fixedUpdateCount_ = 0, updateCount_ = 0, lateUpdateCount_ = 0;
    std::vector<Behaviour*> pendingStart_;
    std::size_t liveBehaviours_ = 0;
    bool behavioursHaveHoles_ = false;
    std::vector<std::unique_ptr<Node>> buriedNodes_;
    std::vector<std::unique_ptr<Component>> buriedComponents_;

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHookId_ = 1;
    int runningHooks_ = 0;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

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
