#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/EngineComponents.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/CanvasUpdateRegistry.h"

namespace engine {

Engine::Engine(std::shared_ptr<IClock> clock)
    : components_(std::make_unique<ComponentRegistry>()),
      templates_(std::make_unique<TemplateLoader>(*this, *components_)),
      canvasUpdates_(std::make_unique<CanvasUpdateRegistry>()),
      clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()),
      routines_(time_),
      store_(KeyValueStore::OpenInMemory()),
      audio_(std::make_unique<SilentAudioOutput>()) {
    RegisterEngineComponents(*components_);
    previous_ = current_;
    current_ = this;
}

Engine::~Engine() {
    DestroyAll();
    routines_.StopEverything();
    FreeBuried();
    if (current_ == this) current_ = previous_;
}

Input& Engine::input() {
    if (!input_) {
        input_.reset(new Input(*this));
        AddFrameHook(FramePhase::Input, [this] { input_->Update(); });
    }
    return *input_;
}

void Engine::SetStore(std::unique_ptr<KeyValueStore> store) {
    if (store) store_ = std::move(store);
}

void Engine::SetAudio(std::unique_ptr<AudioOutput> audio) {
    if (audio) audio_ = std::move(audio);
}

void Engine::SetClock(std::shared_ptr<IClock> clock) {
    if (clock) clock_ = std::move(clock);
}

void Engine::Step(float unscaledDeltaTime) {
    inFrame_ = true;
    float dt = std::max(0.0f, unscaledDeltaTime);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    DrainPosted();
    RunHooks(FramePhase::Input);
    RunStarts();
    if (time_.fixedDeltaTime > 0) {
        while (time_.fixedTime + time_.fixedDeltaTime <= time_.time) {
            time_.fixedTime += time_.fixedDeltaTime;
            RunHooks(FramePhase::FixedStep);
            RunStep(kFixedUpdate);
        }
    }
    RunStep(kUpdate);
    routines_.Tick();
    RunStep(kLateUpdate);

    RunHooks(FramePhase::EndOfFrame);
    FreeBuried();
    CompactBehaviours();
    inFrame_ = false;
    RunHooks(FramePhase::Draw);
    // The frame has been drawn: the interface is up to date.
    canvasUpdates_->Clear();
}

void Engine::SetSlotSteps(BehaviourSlot& slot, std::uint8_t steps) {
    auto counted = [](std::uint8_t bits, StepBits step) { return (bits & (kRunning | step)) == (kRunning | step); };
    for (auto [step, count] : {std::pair{kFixedUpdate, &fixedUpdateCount_}, std::pair{kUpdate, &updateCount_},
                               std::pair{kLateUpdate, &lateUpdateCount_}}) {
        bool before = counted(slot.steps, step), after = counted(steps, step);
        if (before != after) *count += after ? 1 : std::size_t(-1);
    }
    slot.steps = steps;
}

void Engine::RunStep(StepBits step) {
    const std::size_t wantedCount = step == kFixedUpdate ? fixedUpdateCount_
                                    : step == kUpdate    ? updateCount_
                                                         : lateUpdateCount_;
    if (wantedCount == 0) return;
    // Behaviours added during this pass sit past `count` and start next frame. The
    // array may grow while a behaviour runs, so slots are read by index each time.
    const std::size_t count = behaviours_.size();
    const std::uint8_t wanted = kRunning | step;
    for (std::size_t i = 0; i < count; ++i) {
        if ((behaviours_[i].steps & wanted) != wanted) continue;
        Behaviour* b = behaviours_[i].behaviour;
        switch (step) {
            case kFixedUpdate: b->FixedUpdate(); break;
            case kUpdate: b->Update(); break;
            case kLateUpdate: b->LateUpdate(); break;
            default: break;
        }
    }
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Behaviour*> pending;
    pending.swap(pendingStart_);
    // Creation order, whatever order they were enabled in.
    std::sort(pending.begin(), pending.end(),
              [](const Behaviour* a, const Behaviour* b) { return a->listIndex_ < b->listIndex_; });
    for (Behaviour* b : pending) {
        b->startQueued_ = false;
        if (!b->IsAlive() || b->started_ || !b->enableCalled_) continue;
        b->started_ = true;
        b->SetRunning(true);
        b->Start();
    }
}

void Engine::RegisterBehaviour(Behaviour* b) {
    b->listIndex_ = behaviours_.size();
    behaviours_.push_back({b, kFixedUpdate | kUpdate | kLateUpdate});
    ++liveBehaviours_;
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    b->SetRunning(false);
    if (b->listIndex_ < behaviours_.size() && behaviours_[b->listIndex_].behaviour == b) {
        SetSlotSteps(behaviours_[b->listIndex_], 0);
        behaviours_[b->listIndex_].behaviour = nullptr;
        behavioursHaveHoles_ = true;
        --liveBehaviours_;
    }
}

void Engine::QueueStart(Behaviour* b) {
    if (b->startQueued_) return;
    b->startQueued_ = true;
    pendingStart_.push_back(b);
}

void Engine::CompactBehaviours() {
    if (!behavioursHaveHoles_) return;
    behavioursHaveHoles_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* b = behaviours_[i].behaviour) {
            b->listIndex_ = out;
            behaviours_[out++] = behaviours_[i];
        }
    }
    behaviours_.resize(out);
    std::erase_if(pendingStart_, [](Behaviour* b) { return !b->IsAlive(); });
}

void Engine::Bury(std::unique_ptr<Node> node) { buriedNodes_.push_back(std::move(node)); }

void Engine::Bury(std::unique_ptr<Component> component) { buriedComponents_.push_back(std::move(component)); }

void Engine::FreeBuried() {
    // Pending starts may still point into what is freed here.
    if (!buriedNodes_.empty() || !buriedComponents_.empty())
        std::erase_if(pendingStart_, [](Behaviour* b) { return !b->IsAlive(); });
    while (!buriedNodes_.empty() || !buriedComponents_.empty()) {
        auto nodes = std::move(buriedNodes_);
        auto components = std::move(buriedComponents_);
        buriedNodes_.clear();
        buriedComponents_.clear();
        nodes.clear();
        components.clear();
    }
}

Node* Engine::FindNode(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& r : roots_) {
        if (!r->activeInHierarchy() || r->name() != first) continue;
        if (slash == std::string_view::npos) return r.get();
        Node* found = r->Find(nameOrPath.substr(slash + 1));
        if (found && found->activeInHierarchy()) return found;
    }
    if (slash != std::string_view::npos) return nullptr;
    return FindNodeDeep(nameOrPath, false);
}

Node* Engine::FindNodeDeep(std::string_view name, bool includeInactive) const {
    for (const auto& r : roots_) {
        if (!includeInactive && !r->activeInHierarchy()) continue;
        if (r->name() == name) return r.get();
        if (Node* found = r->FindDeep(name, includeInactive)) return found;
    }
    return nullptr;
}

void Engine::LoadScene(const std::function<void(Engine&)>& build) {
    for (std::size_t i = roots_.size(); i-- > 0;) {
        if (i < roots_.size() && !roots_[i]->persistent()) Node::Destroy(roots_[i].get());
    }
    if (!inFrame_) FreeBuried();
    if (build) build(*this);
}

void Engine::DestroyAll() {
    while (!roots_.empty()) Node::Destroy(roots_.back().get());
    FreeBuried();
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].behaviour;
        if (b && b->IsAlive() && b->awoken() && b->node()->activeInHierarchy()) b->OnApplicationPause(paused);
    }
    if (paused) store_->Save();
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].behaviour;
        if (b && b->IsAlive() && b->awoken()) b->OnApplicationQuit();
    }
    store_->Save();
}

void Engine::Post(std::function<void()> action) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(action));
}

void Engine::DrainPosted() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(postedMutex_);
        actions.swap(posted_);
    }
    for (auto& a : actions) a();
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHookId_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    // While hooks run, a removed one is only emptied, so the pass does not skip its neighbour.
    for (Hook& h : hooks_)
        if (h.id == id) h.fn = nullptr;
    if (runningHooks_ == 0) std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

void Engine::RunHooks(FramePhase phase) {
    ++runningHooks_;
    for (std::size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) {
            auto fn = hooks_[i].fn;  // a hook may add hooks and move the list
            fn();
        }
    if (--runningHooks_ == 0) std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

}  // namespace engine
