/*
 * Runs the frame and owns what takes part in it: the nodes, behaviours, routines, hooks and
 * replaceable services. Step advances the clocks, then takes posted actions, input, starts, fixed
 * steps, updates, routines and late updates in that order, and frees destroyed objects before
 * drawing. Behaviours are kept in lists sorted by creation order, where a removed one leaves an
 * empty place, so loops by index survive changes made by the calls they are making. Destroyed
 * nodes and components are held until FreeBuried, because code still running may point at them.
 */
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
    // Engines form a stack: the newest is current, and its destructor brings back the one before.
    previous_ = current_;
    current_ = this;
}

Engine::~Engine() {
    DestroyAll();
    // Destroying routine frames runs their locals' destructors, which may bury more objects; hence
    // the second FreeBuried after it.
    routines_.StopEverything();
    FreeBuried();
    if (current_ == this) current_ = previous_;
}

Input& Engine::input() {
    if (!input_) {
        input_.reset(new Input(*this));
        // The hook is added along with the object, so it is registered once and input is updated
        // only after something has first asked for it.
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
    // A negative step counts as 0, so time does not run backwards.
    float dt = std::max(0.0f, unscaledDeltaTime);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;
    // With a maximum of 0.1 and a scale of 2, a step of 0.5 s moves scaled time by 0.2 and
    // unscaled time by 0.5.
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    DrainPosted();
    RunHooks(FramePhase::Input);
    RunStarts();
    if (time_.fixedDeltaTime > 0) {
        // Catches up in whole steps: from fixedTime 1.00 with steps of 0.02 and time at 1.05 it
        // runs for 1.02 and 1.04, and the remainder carries over to later frames.
        while (time_.fixedTime + time_.fixedDeltaTime <= time_.time) {
            time_.fixedTime += time_.fixedDeltaTime;
            RunHooks(FramePhase::FixedStep);
            RunPass<kFixedUpdate>();
        }
    }
    RunPass<kUpdate>();
    routines_.Tick();
    RunPass<kLateUpdate>();

    RunHooks(FramePhase::EndOfFrame);
    FreeBuried();
    CompactBehaviours();
    // Cleared before drawing, so a LoadScene called from a Draw hook frees the old nodes at once.
    inFrame_ = false;
    RunHooks(FramePhase::Draw);
    // The frame has been drawn: the interface is up to date.
    canvasUpdates_->Clear();
}

template <Engine::FrameStep S>
void Engine::RunPass() {
    StepList& list = stepLists_[S];
    // Holes are closed and newcomers merged only here, before the pass, since both shift indices.
    if (list.holes > 0 || !list.incoming.empty()) SettleStepList(list);
    if (list.entries.empty()) return;
    // Calls may add or remove entries of this list, so it is read by index each time;
    // JoinStep never inserts at or before the cursor, so the index stays true.
    list.inPass = true;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        Behaviour* b = list.entries[i].behaviour;
        if (!b) continue;
        // Set before the call, because JoinStep compares places with it while the behaviour runs.
        list.cursor = i;
        if constexpr (S == kFixedUpdate) b->FixedUpdate();
        else if constexpr (S == kUpdate) b->Update();
        else b->LateUpdate();
    }
    list.inPass = false;
}

// Binary search by creation order; emptied places keep their order number, so the list stays
// sorted around them.
std::vector<Engine::BehaviourEntry>::iterator Engine::FindEntry(std::vector<BehaviourEntry>& entries,
                                                                std::uint64_t order) {
    return std::lower_bound(entries.begin(), entries.end(), order,
                            [](const BehaviourEntry& e, std::uint64_t o) { return e.order < o; });
}

// Brings the lists in line with what the behaviour wants now. The listed_ bits record where it
// already is, so repeated calls change nothing and JoinStep is not asked to add it twice.
void Engine::SyncStepLists(Behaviour* b) {
    for (auto step : {kFixedUpdate, kUpdate, kLateUpdate}) {
        const std::uint8_t bit = StepBit(step);
        const bool wanted = b->running_ && (b->steps_ & bit);
        if (wanted == static_cast<bool>(b->listed_ & bit)) continue;
        if (wanted) {
            b->listed_ |= bit;
            JoinStep(stepLists_[step], b);
        } else {
            b->listed_ &= static_cast<std::uint8_t>(~bit);
            LeaveStep(stepLists_[step], b);
        }
    }
}

// With the cursor on order 5, a behaviour of order 8 is inserted and called in this pass, while
// one of order 3 waits in incoming for the next. Inserting order 3 would push the running entry
// along and have it called again.
void Engine::JoinStep(StepList& list, Behaviour* b) {
    auto it = FindEntry(list.entries, b->order_);
    if (it != list.entries.end() && it->order == b->order_) {
        it->behaviour = b;  // back into the place its tombstone kept
        --list.holes;
    } else if (list.inPass && static_cast<std::size_t>(it - list.entries.begin()) > list.cursor) {
        list.entries.insert(it, {b, b->order_});  // its turn is still ahead in this pass
    } else {
        list.incoming.push_back(b);  // its place has passed, or no pass runs: the next one
    }
}

void Engine::LeaveStep(StepList& list, Behaviour* b) {
    auto it = FindEntry(list.entries, b->order_);
    if (it != list.entries.end() && it->behaviour == b) {
        // Emptied, not erased, so the indices of a running pass hold.
        it->behaviour = nullptr;
        ++list.holes;
        return;
    }
    auto waiting = std::find(list.incoming.begin(), list.incoming.end(), b);
    if (waiting != list.incoming.end()) {
        *waiting = list.incoming.back();
        // Filling the gap with the last element is enough, as incoming is sorted only when it is
        // settled.
        list.incoming.pop_back();
    }
}

void Engine::SettleStepList(StepList& list) {
    if (list.holes > 0) {
        std::erase_if(list.entries, [](const BehaviourEntry& e) { return !e.behaviour; });
        list.holes = 0;
    }
    if (list.incoming.empty()) return;
    std::sort(list.incoming.begin(), list.incoming.end(),
              [](const Behaviour* x, const Behaviour* y) { return x->order_ < y->order_; });
    // Entries 2, 5, 9 with newcomers 7, 11 become 2, 5, 9, 7, 11; since 9 is above 7, the two runs
    // are merged.
    const std::size_t before = list.entries.size();
    for (Behaviour* b : list.incoming) list.entries.push_back({b, b->order_});
    list.incoming.clear();
    // Usually the newcomers are the newest; otherwise the two sorted runs are merged.
    if (before > 0 && list.entries[before - 1].order > list.entries[before].order)
        std::inplace_merge(list.entries.begin(), list.entries.begin() + static_cast<std::ptrdiff_t>(before),
                           list.entries.end(),
                           [](const BehaviourEntry& x, const BehaviourEntry& y) { return x.order < y.order; });
}

void Engine::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Behaviour*> pending;
    // Taken out first, so behaviours queued by a Start below wait for the next call and do not
    // disturb this loop.
    pending.swap(pendingStart_);
    // Creation order, whatever order they were enabled in.
    std::sort(pending.begin(), pending.end(),
              [](const Behaviour* a, const Behaviour* b) { return a->order_ < b->order_; });
    for (Behaviour* b : pending) {
        // Cleared even when the behaviour is then skipped, so it can be queued again later.
        b->startQueued_ = false;
        if (!b->IsAlive() || b->started_ || !b->enableCalled_) continue;
        b->started_ = true;
        b->SetRunning(true);
        b->Start();
    }
}

void Engine::RegisterBehaviour(Behaviour* b) {
    // Numbers only grow, so appending keeps behaviours_ sorted as FindEntry requires.
    b->order_ = nextBehaviourOrder_++;
    b->steps_ = kAllSteps;
    behaviours_.push_back({b, b->order_});
    ++liveBehaviours_;
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    b->SetRunning(false);
    auto it = FindEntry(behaviours_, b->order_);
    // A second call finds the place empty and leaves the counts alone.
    if (it != behaviours_.end() && it->behaviour == b) {
        it->behaviour = nullptr;
        ++behaviourHoles_;
        --liveBehaviours_;
    }
}

void Engine::QueueStart(Behaviour* b) {
    if (b->startQueued_) return;
    b->startQueued_ = true;
    pendingStart_.push_back(b);
}

void Engine::CompactBehaviours() {
    // Only once tombstones are a quarter of the list, so each destroy costs a bounded share.
    if (behaviourHoles_ == 0 || behaviourHoles_ * 4 < behaviours_.size()) return;
    // Of 100 entries, 24 holes are left alone and 25 are swept.
    std::erase_if(behaviours_, [](const BehaviourEntry& e) { return !e.behaviour; });
    behaviourHoles_ = 0;
}

void Engine::Bury(std::unique_ptr<Node> node) { buriedNodes_.push_back(std::move(node)); }

void Engine::Bury(std::unique_ptr<Component> component) { buriedComponents_.push_back(std::move(component)); }

void Engine::FreeBuried() {
    // Pending starts may still point into what is freed here.
    if (!buriedNodes_.empty() || !buriedComponents_.empty())
        std::erase_if(pendingStart_, [](Behaviour* b) { return !b->IsAlive(); });
    // Destructors may bury further objects. The lists are moved to locals so those additions go
    // into the emptied members, and the loop repeats until nothing is left.
    while (!buriedNodes_.empty() || !buriedComponents_.empty()) {
        auto nodes = std::move(buriedNodes_);
        auto components = std::move(buriedComponents_);
        buriedNodes_.clear();
        buriedComponents_.clear();
        nodes.clear();
        components.clear();
    }
}

// "A/B/C" looks for active roots named "A" and asks them for "B/C"; if one lacks it, the next root
// of that name is tried. A plain name that matches no root is then searched for at all depths, but
// a path is not.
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
        // Skipping an inactive root skips everything below it too.
        if (!includeInactive && !r->activeInHierarchy()) continue;
        if (r->name() == name) return r.get();
        if (Node* found = r->FindDeep(name, includeInactive)) return found;
    }
    return nullptr;
}

void Engine::LoadScene(const std::function<void(Engine&)>& build) {
    // Walks backwards and checks the index again, since destroying one root may remove others.
    // Persistent roots stay.
    for (std::size_t i = roots_.size(); i-- > 0;) {
        if (i < roots_.size() && !roots_[i]->persistent()) Node::Destroy(roots_[i].get());
    }
    // Within a frame the old nodes are left for the end of Step, as the caller may be running
    // inside one of them.
    if (!inFrame_) FreeBuried();
    if (build) build(*this);
}

// Persistent roots go too, as do roots created while others are being destroyed. The loop relies
// on Destroy taking the node out of roots_.
void Engine::DestroyAll() {
    while (!roots_.empty()) Node::Destroy(roots_.back().get());
    FreeBuried();
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Behaviours made meanwhile are past `count`; tombstones keep the others in place.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].behaviour;
        if (b && b->IsAlive() && b->awoken() && b->node()->activeInHierarchy()) b->OnApplicationPause(paused);
    }
    // Saved after the callbacks, so what they wrote to the store is included.
    if (paused) store_->Save();
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set first, so a callback that calls Quit again returns at once. Unlike the pause callbacks,
    // those for quitting also reach inactive nodes.
    quitRequested_ = true;
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].behaviour;
        if (b && b->IsAlive() && b->awoken()) b->OnApplicationQuit();
    }
    store_->Save();
}

// May be called from other threads; the action runs inside a later DrainPosted, on the thread that
// calls Step.
void Engine::Post(std::function<void()> action) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(action));
    hasPosted_.store(true, std::memory_order_release);
}

void Engine::DrainPosted() {
    // Spares the lock in frames with nothing posted.
    if (!hasPosted_.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(postedMutex_);
        actions.swap(posted_);
        hasPosted_.store(false, std::memory_order_relaxed);
    }
    // Run outside the lock, so an action can itself call Post without deadlock; what it posts
    // waits for the next frame.
    for (auto& a : actions) a();
}

int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    // Ids are shared by all phases, so RemoveFrameHook needs no phase.
    int id = nextHookId_++;
    hooks_[static_cast<std::size_t>(phase)].push_back(
        {id, false, std::make_unique<std::function<void()>>(std::move(hook))});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    for (auto& phase : hooks_)
        for (Hook& h : phase)
            if (h.id == id) h.removed = true;
    hooksRemoved_ = true;
    EraseRemovedHooks();
}

void Engine::EraseRemovedHooks() {
    // While hooks run, a removed one is only marked, so the pass does not skip its
    // neighbour and a hook removing itself is not destroyed while it runs.
    if (runningHooks_ > 0 || !hooksRemoved_) return;
    hooksRemoved_ = false;
    for (auto& phase : hooks_) std::erase_if(phase, [](const Hook& h) { return h.removed; });
}

void Engine::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<std::size_t>(phase)];
    if (list.empty()) return;
    // A count, because a hook may set off another RunHooks; removed hooks are erased once the
    // outermost has ended.
    ++runningHooks_;
    // The size is read anew each time, so a hook added to this phase by a running one is still
    // called in the same pass.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i].removed) (*list[i].fn)();  // the function stays put if the list moves
    --runningHooks_;
    EraseRemovedHooks();
}

}  // namespace engine
