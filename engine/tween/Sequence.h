#pragma once

#include <functional>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A handle on a sequence: tweens played one after another (Append), side by side
/// (Join, Insert), with pauses and callbacks between them. Build it before its first
/// frame; the tweens it takes are played by the sequence only.
///
///   Sequence s = DOTween::Sequence();
///   s.Append(DOMove(node, p, 0.2f)).Append(DOMoveY(node, p.y + 0.5f, 0.1f)).AppendCallback(land);
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), sequence_(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float interval);
    Sequence& PrependInterval(float interval);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    std::shared_ptr<SequenceCore> sequence_;
};

}  // namespace engine
