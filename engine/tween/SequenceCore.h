#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

/// A timeline of tweens, intervals and callbacks played as one tween. Nested tweens
/// start (capture their start values) when the timeline first reaches them, so a
/// tween appended after a move starts from where the move ended. Callbacks run once
/// per cycle, when the timeline passes their time. Loops of a sequence restart.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    /// False (with a logged warning) once the sequence has started, for a null,
    /// killed, already nested or endlessly looping tween, or for the sequence itself.
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    bool Insert(float atPosition, const std::shared_ptr<TweenCore>& tween);
    bool AppendInterval(float interval);
    bool PrependInterval(float interval);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(float atPosition, std::function<void()> callback);

    std::size_t itemCount() const { return items_.size(); }

protected:
    void Apply(float eased, int loopIndex) override;
    void OnKilled(bool quiet) override;

private:
    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool fired = false;
        float applied = -1;  // local time last applied to the tween; -1: not reached this cycle
    };
    bool CanEdit(const char* operation) const;
    /// Plays the timeline forward to `p`.
    void Forward(float p);
    /// Back to the start of the timeline.
    void Rewind();
    bool Add(float start, const std::shared_ptr<TweenCore>& tween, const char* operation);
    static float Span(const TweenCore& tween) { return tween.delay + tween.FullDuration(); }

    std::vector<Item> items_;
    float lastStart_ = 0;
    float lastPosition_ = -1;
    int lastLoop_ = 0;
};

}  // namespace engine
