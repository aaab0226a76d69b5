/*
 * Forwards building calls to the shared SequenceCore, so copies of a handle edit the same
 * timeline. An empty handle ignores the call. When the core refuses an item the chain still goes
 * on, so the logged warning is the only sign.
 */
#include "engine/tween/Sequence.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
    if (sequence_) sequence_->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (sequence_) sequence_->Join(tween.core());
    return *this;
}

// atPosition counts seconds from the start of the timeline; the core raises a negative one to 0.
Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (sequence_) sequence_->Insert(atPosition, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float interval) {
    if (sequence_) sequence_->AppendInterval(interval);
    return *this;
}

Sequence& Sequence::PrependInterval(float interval) {
    if (sequence_) sequence_->PrependInterval(interval);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (sequence_) sequence_->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (sequence_) sequence_->InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace engine
