#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct FrameTime;

/// Identifies a started routine; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// What a suspended routine waits for. Routines are resumed by the RoutineRunner
/// after the behaviours' frame step, once their wait is over.
struct RoutineWait {
    enum class Kind { None, NextFrame, ScaledTime, RealTime, Predicate };
    Kind kind = Kind::None;
    double until = 0;        // scaled or real time at which the wait ends
    std::int64_t frame = 0;  // frame in which the routine suspended
    std::function<bool()> predicate;
};

// Awaitables. `co_await NextFrame{}` resumes in the next frame; the timed waits
// resume in the first frame whose clock has reached the end time; WaitUntil
// checks its predicate once per frame from the next frame on.
struct NextFrame {};
struct WaitForSeconds {
    double seconds;
};
struct WaitForRealSeconds {
    double seconds;
};
// Constructors, not aggregates: GCC 12 duplicates an aggregate temporary awaited
// by co_await bitwise and destroys both copies, which frees the predicate twice.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

/// A routine: a C++20 coroutine that returns nothing and waits on the awaitables
/// above or on another Routine, which then runs nested until it ends.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        promise_type* child = nullptr;    // nested routine being awaited
        Handle parent;                    // routine awaiting this one
        const FrameTime* time = nullptr;  // set by the runner when the routine starts
        std::exception_ptr error;
        std::uint64_t serial = 0;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForRealSeconds w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        Routine&& await_transform(Routine&& r) { return std::move(r); }
        // GCC 12 copies an awaitable returned by lvalue reference, which a move-only
        // Routine cannot be, so a routine held in a variable is awaited through a pointer.
        struct NestedAwaiter {
            Routine* routine;
            bool await_ready() const noexcept { return routine->await_ready(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept { return routine->await_suspend(parent); }
            void await_resume() { routine->await_resume(); }
        };
        NestedAwaiter await_transform(Routine& r) { return {&r}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})), owned_(o.owned_), serial_(o.serial_) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    /// Unique per coroutine; stays the same after the runner takes the routine over.
    std::uint64_t serial() const { return serial_; }

    // Awaiting a routine from another routine runs it nested.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    /// Hands the coroutine frame to the runner; this object keeps only its serial.
    Handle Release();

private:
    explicit Routine(Handle h);
    Handle handle_;
    bool owned_ = true;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
