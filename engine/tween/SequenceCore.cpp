/*
 * Keeps a list of items, each a tween or a callback with a start time, and plays it as one tween.
 * Building calls place items and grow duration until the sequence starts or is killed. From then
 * on SetPosition drives Apply, which turns eased progress into a timeline position, rewinds when
 * time goes back or a cycle ends, and lets Forward bring the items up to that position.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {

// With Ease::Unset the manager's default ease would bend the time of the whole timeline.
SequenceCore::SequenceCore() { ease = Ease::Linear; }

bool SequenceCore::CanEdit(const char* operation) const {
    if (!started() && active()) return true;
    Log::Warning(std::string("Sequence.") + operation + ": the sequence has already started or was killed");
    return false;
}

bool SequenceCore::Add(float start, const std::shared_ptr<TweenCore>& tween, const char* operation) {
    if (!CanEdit(operation)) return false;
    const char* problem = nullptr;
    if (!tween) problem = "no tween";
    else if (tween.get() == this) problem = "a sequence cannot hold itself";
    else if (!tween->active()) problem = "the tween was killed";
    else if (tween->nested()) problem = "the tween already belongs to a sequence";
    else if (tween->started()) problem = "the tween is already running";
    else if (tween->loops < 0 && tween->duration > 0) problem = "a tween that loops forever never ends";
    if (problem) {
        Log::Warning(std::string("Sequence.") + operation + ": " + problem);
        return false;
    }
    // The manager skips nested tweens and drops them at its next sweep, so the item's pointer has
    // to keep the tween alive.
    tween->SetNested();
    Item item;
    item.start = std::max(0.0f, start);
    item.tween = tween;
    items_.push_back(std::move(item));
    // A later Join starts here, also after an Insert. With tweens of 2 s and 1 s appended,
    // lastStart_ is 2 and duration 3; joining one of 4 s makes it run from 2 to 6.
    lastStart_ = std::max(0.0f, start);
    duration = std::max(duration, lastStart_ + Span(*tween));
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { return Add(duration, tween, "Append"); }

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { return Add(lastStart_, tween, "Join"); }

bool SequenceCore::Insert(float atPosition, const std::shared_ptr<TweenCore>& tween) {
    return Add(atPosition, tween, "Insert");
}

bool SequenceCore::AppendInterval(float interval) {
    if (!CanEdit("AppendInterval")) return false;
    // lastStart_ stays as it is, so a Join after the interval still runs beside the last tween.
    duration += std::max(0.0f, interval);
    return true;
}

bool SequenceCore::PrependInterval(float interval) {
    if (!CanEdit("PrependInterval")) return false;
    interval = std::max(0.0f, interval);
    for (Item& item : items_) item.start += interval;
    lastStart_ += interval;
    duration += interval;
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
    return InsertCallback(duration, std::move(callback));
}

bool SequenceCore::InsertCallback(float atPosition, std::function<void()> callback) {
    if (!CanEdit("InsertCallback")) return false;
    Item item;
    item.start = std::max(0.0f, atPosition);
    item.callback = std::move(callback);
    duration = std::max(duration, item.start);
    items_.push_back(std::move(item));
    return true;
}

void SequenceCore::Rewind() {
    // Latest first, so the earliest tween of a property has the last word.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        // A tween not reached this cycle is skipped, since SetPosition would start it up and
        // capture its start value too early.
        if (it->tween && it->applied >= 0 && it->tween->active() && it->tween->TargetAlive()) it->tween->SetPosition(0);
        it->applied = -1;
        it->fired = false;
    }
}

void SequenceCore::Forward(float p) {
    lastPosition_ = p;
    // A callback may drop the last outside reference to this sequence.
    auto keep = shared_from_this();
    for (std::size_t i = 0; i < items_.size() && active(); ++i) {
        // The reference stays valid while callbacks run, because a started sequence refuses new
        // items.
        Item& item = items_[i];
        if (p < item.start) continue;
        if (item.callback) {
            if (!item.fired) {
                item.fired = true;
                item.callback();
            }
            continue;
        }
        TweenCore& tween = *item.tween;
        if (!tween.active()) continue;
        // Capped so that a finished tween gets its exact end once; after that local equals applied
        // and it is skipped. With start 1, delay 0.5 and duration 2, p = 2 gives local 1 and tween
        // position 0.5, and from p = 3.5 local stays 2.5.
        float local = std::min(p - item.start, Span(tween));
        if (local == item.applied) continue;
        item.applied = local;
        if (local < tween.delay) continue;
        tween.SetPosition(local - tween.delay);
    }
}

void SequenceCore::Apply(float eased, int loop) {
    const float p = eased * duration;
    if (loop > lastLoop_) {
        // Cycles the step ran past are played to their end first, callbacks included.
        for (int l = lastLoop_; l < loop && active(); ++l) {
            // A step from cycle 0 into cycle 2 finishes and rewinds cycles 0 and 1 here, then
            // plays cycle 2 up to p below.
            Forward(duration);
            Rewind();
        }
    } else if (loop < lastLoop_ || p < lastPosition_) {
        Rewind();
    }
    lastLoop_ = loop;
    if (active()) Forward(p);
}

void SequenceCore::OnKilled(bool quiet) {
    for (Item& item : items_) {
        if (!item.tween) continue;
        // Abandon keeps the nested tweens from running onKill, while Kill(false) lets them run it.
        if (quiet) item.tween->Abandon();
        else item.tween->Kill(false);
    }
}

}  // namespace engine
