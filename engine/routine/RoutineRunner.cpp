/*
 * Keeps started routines as entries and drives them: Launch runs a new one to its first wait, then
 * Tick polls the entries in start order and resumes those whose wait is over. Ending goes through
 * Finish, which destroys the frame at once, or only marks the entry while its routine is on the
 * call stack. Finished entries stay in the list as dead until Compact may erase them, which it
 * does not do while a routine is resuming or a guarded loop is walking the list.
 */
#include "engine/routine/RoutineRunner.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/runtime/FrameTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace engine {

// Held through a unique_ptr, so a reference to an entry stays good when a routine starts others
// and the vector grows.
struct RoutineRunner::Entry {
    Routine::Handle top;
    std::uint64_t serial = 0;
    RoutineHandle handle;
    const Behaviour* owner = nullptr;
    std::string name;
    bool dead = false;
    bool stopRequested = false;
    bool resuming = false;  // on the call stack right now; destroying it must wait
};

// Holds off Compact for the length of a loop by index; it is a depth and not a flag, because
// stopping a routine inside one loop can lead to another.
struct RoutineRunner::ScanGuard {
    explicit ScanGuard(RoutineRunner& runner) : runner(runner) { ++runner.scanDepth_; }
    ~ScanGuard() { --runner.scanDepth_; }
    RoutineRunner& runner;
};

RoutineRunner::RoutineRunner(const FrameTime& time) : time_(time) {}

RoutineRunner::~RoutineRunner() { StopEverything(); }

RoutineHandle RoutineRunner::Start(Routine&& routine, Behaviour* owner, std::string name) {
    std::uint64_t serial = routine.serial();
    return Launch(routine.Release(), serial, owner, std::move(name));
}

RoutineHandle RoutineRunner::Start(Routine& routine, Behaviour* owner, std::string name) {
    std::uint64_t serial = routine.serial();
    return Launch(routine.Release(), serial, owner, std::move(name));
}

RoutineHandle RoutineRunner::Launch(Routine::Handle h, std::uint64_t serial, Behaviour* owner, std::string name) {
    if (!h) return {};
    // Deactivation or destruction already stopped this owner's routines; one started
    // now would outlive that (and the owner's memory).
    if (owner && (!owner->IsAlive() || !owner->node()->activeInHierarchy())) {
        Log::Error("routine '" + name + "' not started: its object is inactive or destroyed");
        // Release has already given up ownership, so the frame has to be freed here.
        h.destroy();
        return {};
    }
    // Needed before the first resume, since the waits read the clock as they are recorded; nested
    // routines copy the pointer from their parent.
    h.promise().time = &time_;
    Compact();
    auto entry = std::make_unique<Entry>();
    entry->top = h;
    entry->serial = serial;
    entry->handle = RoutineHandle{nextId_++};
    entry->owner = owner;
    entry->name = std::move(name);
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // Copied before the routine runs, as it may already end inside Resume; the caller then gets a
    // handle for which IsRunning is false.
    RoutineHandle handle = e.handle;
    Resume(e);
    return handle;
}

// Only the innermost nested routine holds the wait that counts. A NextFrame recorded in frame 7 is
// not ready in frame 7 but is in frame 8. The frame test comes first for predicates too, so they
// are not called in the frame that recorded them.
bool RoutineRunner::Ready(const Entry& e) const {
    const Routine::promise_type* leaf = &e.top.promise();
    while (leaf->child) leaf = leaf->child;
    const RoutineWait& w = leaf->wait;
    switch (w.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::NextFrame: return time_.frameCount > w.frame;
        case RoutineWait::Kind::ScaledTime: return time_.frameCount > w.frame && time_.time >= w.until;
        case RoutineWait::Kind::RealTime: return time_.frameCount > w.frame && time_.realtimeSinceStartup >= w.until;
        case RoutineWait::Kind::Predicate: return time_.frameCount > w.frame && w.predicate();
    }
    return true;
}

void RoutineRunner::Resume(Entry& e) {
    Routine::promise_type* leaf = &e.top.promise();
    while (leaf->child) leaf = leaf->child;
    // Cleared beforehand, because the routine records its next wait while it runs.
    leaf->wait = {};
    e.resuming = true;
    ++resumeDepth_;
    Routine::Handle::from_promise(*leaf).resume();
    --resumeDepth_;
    e.resuming = false;
    // The top routine is tested, not the leaf: a nested routine that ends continues its parent
    // within the same resume. An exception the parents do not catch travels up to the top promise
    // in the same way.
    if (e.top.done()) {
        if (auto error = e.top.promise().error) Report(e, error);
        Finish(e);
    } else if (e.stopRequested) {
        Finish(e);
    }
}

void RoutineRunner::Report(const Entry& e, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        Log::Error("routine '" + e.name + "' failed: " + ex.what());
    } catch (...) {
        Log::Error("routine '" + e.name + "' failed");
    }
}

bool RoutineRunner::Poll(Entry& e) {
    // A predicate is user code: it may throw, or stop routines including its own,
    // whose frame holds the predicate; so it runs as if the routine were resuming.
    e.resuming = true;
    ++resumeDepth_;
    bool ready = false;
    std::exception_ptr error;
    try {
        ready = Ready(e);
    } catch (...) {
        error = std::current_exception();
    }
    --resumeDepth_;
    e.resuming = false;
    if (error) Report(e, error);
    if (error || e.stopRequested) {
        Finish(e);
        return false;
    }
    return ready;
}

void RoutineRunner::Finish(Entry& e) {
    if (e.dead) return;
    if (e.resuming) {
        // Stopped from inside itself: destroy the frame once it has suspended.
        e.stopRequested = true;
        return;
    }
    // Marked dead and emptied before the frame is destroyed, since destructors of the routine's
    // locals may call back into the runner and must find nothing left to finish.
    e.dead = true;
    Routine::Handle top = std::exchange(e.top, {});
    needsCompact_ = true;
    if (top) top.destroy();  // also destroys the nested routines it awaits
}

void RoutineRunner::Tick() {
    {
        ScanGuard guard(*this);
        // Fixed up front: routines started during this loop have already run to their first wait
        // and are polled from the next Tick on.
        std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = *entries_[i];
            if (e.dead) continue;
            if (Poll(e)) Resume(e);
        }
    }
    Compact();
}

void RoutineRunner::Compact() {
    // If erasing has to wait, needsCompact_ stays set and a later call does the work.
    if (!needsCompact_ || resumeDepth_ > 0 || scanDepth_ > 0) return;
    needsCompact_ = false;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

bool RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (!e->dead && e->handle == handle) {
            Finish(*e);
            // Compact may erase the element the loop stands on, so the loop must not go on after
            // it.
            Compact();
            return true;
        }
    }
    return false;
}

bool RoutineRunner::Stop(const Routine& routine) {
    for (auto& e : entries_) {
        if (!e->dead && e->serial == routine.serial()) {
            Finish(*e);
            Compact();
            return true;
        }
    }
    return false;
}

int RoutineRunner::Stop(const Behaviour* owner, const std::string& name) {
    int stopped = 0;
    {
        ScanGuard guard(*this);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = *entries_[i];
            // Entries already asked to stop are passed over, so a routine stopping its own name
            // twice is counted once.
            if (!e.dead && !e.stopRequested && e.owner == owner && e.name == name) {
                Finish(e);
                ++stopped;
            }
        }
    }
    Compact();
    return stopped;
}

void RoutineRunner::StopAll(const Behaviour* owner) {
    {
        ScanGuard guard(*this);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = *entries_[i];
            if (!e.dead && e.owner == owner) Finish(e);
        }
    }
    Compact();
}

void RoutineRunner::StopEverything() {
    {
        ScanGuard guard(*this);
        for (std::size_t i = 0; i < entries_.size(); ++i) Finish(*entries_[i]);
    }
    Compact();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    // A routine that has stopped itself counts as ended even before its frame has suspended and
    // been destroyed.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return !e->dead && !e->stopRequested && e->handle == handle; });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead && !e->stopRequested; }));
}

}  // namespace engine
