#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

/// Owns the started routines and resumes them once per frame, after the behaviours'
/// frame step, in the order they were started. A routine that throws is logged and
/// ends; the others go on. A behaviour that is inactive or destroyed cannot start one.
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameTime& time);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Takes the routine over and runs it at once up to its first wait.
    /// `owner` may be null for routines nobody owns.
    RoutineHandle Start(Routine&& routine, Behaviour* owner, std::string name);
    /// The same, leaving `routine` as a key that StopRoutine(const Routine&) accepts.
    RoutineHandle Start(Routine& routine, Behaviour* owner, std::string name);

    bool Stop(RoutineHandle handle);
    bool Stop(const Routine& routine);
    /// Stops every routine of that owner started under `name`; returns how many.
    int Stop(const Behaviour* owner, const std::string& name);
    void StopAll(const Behaviour* owner);
    void StopEverything();

    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    /// Resumes every routine whose wait is over.
    void Tick();

private:
    struct Entry;
    RoutineHandle Launch(Routine::Handle h, std::uint64_t serial, Behaviour* owner, std::string name);
    void Resume(Entry& e);
    bool Poll(Entry& e);
    void Report(const Entry& e, const std::exception_ptr& error);
    void Finish(Entry& e);
    /// Erases finished entries unless a routine or a loop over the entries is under way,
    /// so stops between frames do not leave a growing tail for later scans.
    void Compact();
    struct ScanGuard;
    bool Ready(const Entry& e) const;

    const FrameTime& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int resumeDepth_ = 0;  // routines on the call stack; entries are not erased meanwhile
    int scanDepth_ = 0;    // loops walking entries_ by index; entries are not erased meanwhile
    std::uint64_t nextId_ = 1;
    bool needsCompact_ = false;
};

}  // namespace engine
