#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/json/Problem.h"
#include "engine/math/Vector3.h"

namespace engine {

class Node;

/// What a legacy clip does when its time passes its length.
enum class WrapMode {
    Default,       // the Animation's wrap mode; Once when that is Default too
    Once,          // stops at the end and rewinds
    Loop,          // starts over
    PingPong,      // plays backwards, then forwards again
    ClampForever,  // holds the last pose and keeps playing
};

/// The transform properties a clip can animate.
enum class AnimatedProperty { LocalPosition, LocalScale, LocalEulerAngles };

/// Keyframes of one property of one node (below the animated node by `path`, or the
/// node itself when empty), interpolated linearly and held before the first and after
/// the last key.
struct AnimationCurve3 {
    struct Key {
        float time = 0;
        Vector3 value;
    };
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScale;
    std::vector<Key> keys;

    Vector3 Evaluate(float time) const;
};

/// A legacy animation clip: a length, a wrap mode, transform curves and events.
///
/// JSON (e.g. "Animations/ShowAnimation.json"):
///   { "type": "AnimationClip", "length": 0.5, "wrapMode": "Once",
///     "curves": [{"path": "", "property": "localScale",
///                 "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 1, 1]}]}],
///     "events": [{"time": 0.25, "function": "ModelAnimationEvent", "string": "pop"}] }
/// Without "length" the clip lasts until its last key or event.
class AnimationClip {
public:
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationCurve3> curves;
    std::vector<AnimationEvent> events;  // in time order

    /// Puts the clip's pose at `time` on `root` and the nodes below it.
    void SampleAnimation(Node& root, float time) const;

    static std::shared_ptr<AnimationClip> FromJson(std::string_view text, std::string_view source,
                                                   std::vector<Problem>& problems);
    /// Reads a clip resource; its name is the last part of the resource name. Null,
    /// with the problems logged, when missing or wrong.
    static std::shared_ptr<AnimationClip> Load(std::string_view resourceName);
};

}  // namespace engine
