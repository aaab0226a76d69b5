/*
 * Gives routines their coroutine behaviour: creation, recording of waits, and passing control
 * between a routine and one it awaits. A wait only writes a record into the promise and suspends;
 * whoever drives the coroutine reads it later to decide when to resume. Awaiting another routine
 * links the two promises as parent and child, so the innermost child is the one to resume.
 */
#include "engine/routine/Routine.h"

#include <atomic>

#include "engine/runtime/FrameTime.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

Routine Routine::promise_type::get_return_object() {
    // Set before the Routine is built, because its constructor copies the serial from the promise.
    serial = nextSerial++;
    return Routine(Handle::from_promise(*this));
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A nested routine hands control straight back to the routine awaiting it.
    if (Handle parent = h.promise().parent) {
        // Unlinked before the parent runs on, or a search for the innermost child would end at
        // this finished routine.
        parent.promise().child = nullptr;
        return parent;
    }
    return std::noop_coroutine();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {RoutineWait::Kind::NextFrame, 0, time ? time->frameCount : 0, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    // At scaled time 10, a wait of 2.5 seconds ends at 12.5; the frame is kept as well, so even a
    // wait of 0 lasts until a later frame.
    wait = {RoutineWait::Kind::ScaledTime, (time ? time->time : 0) + w.seconds, time ? time->frameCount : 0, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForRealSeconds w) {
    wait = {RoutineWait::Kind::RealTime,
            (time ? time->realtimeSinceStartup : 0) + w.seconds,
            time ? time->frameCount : 0,
            {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = {RoutineWait::Kind::Predicate, 0, time ? time->frameCount : 0, std::move(w.predicate)};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    auto pred = std::move(w.predicate);
    wait = {RoutineWait::Kind::Predicate, 0, time ? time->frameCount : 0, [pred] { return !pred(); }};
    return {};
}

Routine::Routine(Handle h) : handle_(h), serial_(h.promise().serial) {}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_ && owned_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
        owned_ = o.owned_;
        serial_ = o.serial_;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_ && owned_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& p = handle_.promise();
    p.parent = parent;
    p.time = parent.promise().time;
    parent.promise().child = &p;
    return handle_;  // run the nested routine now, up to its first wait
}

void Routine::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

Routine::Handle Routine::Release() {
    // Ownership ends here, so the destructor no longer frees the frame and the caller must.
    owned_ = false;
    Handle h = handle_;
    handle_ = {};
    return h;
}

}  // namespace engine
