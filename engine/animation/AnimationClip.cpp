/*
 * Turns clip JSON into curves and events, and puts a clip's pose on a node tree. Loading gathers
 * every problem it can find before giving up, and returns a clip only when there are none. That
 * leaves keys and events in time order and no event past the length, which curve evaluation and
 * the player's stepping depend on.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/AnimationJson.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"

namespace engine {

Vector3 AnimationCurve3::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly after time. The checks above ensure that it exists and has a
    // key before it. Where two inner keys share a time, the later one counts from that moment on,
    // which makes a jump.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& hi = *it;
    const Key& lo = *(it - 1);
    float span = hi.time - lo.time;
    // For keys at 0 and 0.5, time 0.25 gives f 0.5, halfway between the two values.
    float f = span > 0 ? (time - lo.time) / span : 1;
    return lo.value * (1 - f) + hi.value * f;
}

// Curves are applied in list order, so of two curves for the same node and property the later
// wins. A path that finds no node is skipped and the other curves still apply.
void AnimationClip::SampleAnimation(Node& root, float time) const {
    for (const AnimationCurve3& curve : curves) {
        Node* target = curve.path.empty() ? &root : root.Find(curve.path);
        if (!target) continue;
        Vector3 v = curve.Evaluate(time);
        switch (curve.property) {
            case AnimatedProperty::LocalPosition: target->SetLocalPosition(v); break;
            case AnimatedProperty::LocalScale: target->SetLocalScale(v); break;
            case AnimatedProperty::LocalEulerAngles: target->SetLocalEulerAngles(v); break;
        }
    }
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string_view source,
                                                       std::vector<Problem>& problems) {
    AnimationJson json(source);
    auto root = json.Parse(text);
    if (!root) {
        problems = json.problems();
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    std::string fullName(source);
    // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole name is kept.
    clip->name = fullName.substr(fullName.find_last_of('/') + 1);
    json.OnlyKeys(*root, "", {"type", "length", "wrapMode", "curves", "events"});
    // A missing type is accepted here; only a different one is a problem.
    if (root->isMember("type") && json.String(*root, "type", "", false) != "AnimationClip")
        json.Problem("type", "must be \"AnimationClip\"");
    std::string wrap = json.String(*root, "wrapMode", "", false, "Default");
    if (wrap == "Default") clip->wrapMode = WrapMode::Default;
    else if (wrap == "Once") clip->wrapMode = WrapMode::Once;
    else if (wrap == "Loop") clip->wrapMode = WrapMode::Loop;
    else if (wrap == "PingPong") clip->wrapMode = WrapMode::PingPong;
    else if (wrap == "ClampForever") clip->wrapMode = WrapMode::ClampForever;
    else json.Problem("wrapMode", "\"" + wrap + "\" is none of Default, Once, Loop, PingPong, ClampForever");

    float last = 0;
    json.EachObject(*root, "curves", "", [&](const Json::Value& c, const std::string& at) {
        json.OnlyKeys(c, at, {"path", "property", "keys"});
        AnimationCurve3 curve;
        curve.path = json.String(c, "path", at, false);
        std::string property = json.String(c, "property", at, true);
        if (property == "localPosition") curve.property = AnimatedProperty::LocalPosition;
        else if (property == "localScale") curve.property = AnimatedProperty::LocalScale;
        else if (property == "localEulerAngles") curve.property = AnimatedProperty::LocalEulerAngles;
        else if (!property.empty())
            json.Problem(at, "property \"" + property + "\" is none of localPosition, localScale, localEulerAngles");
        const Json::Value& keys = c["keys"];
        // An absent list reads as null and is reported here too, since EachObject would pass over
        // it silently.
        if (!keys.isArray() || keys.empty()) json.Problem(at, "\"keys\" must be a list of at least one key");
        if (keys.isArray())
            json.EachObject(c, "keys", at, [&](const Json::Value& key, const std::string& kat) {
                json.OnlyKeys(key, kat, {"time", "value"});
                AnimationCurve3::Key parsed;
                parsed.time = json.Number(key, "time", kat, 0);
                if (auto v = json.Vector(key["value"], kat + ".value")) parsed.value = *v;
                // Equal times are allowed, but a step back is refused because Evaluate does a
                // binary search.
                if (!curve.keys.empty() && parsed.time < curve.keys.back().time)
                    json.Problem(kat, "keys must be in time order");
                last = std::max(last, parsed.time);
                curve.keys.push_back(parsed);
            });
        clip->curves.push_back(std::move(curve));
    });
    clip->events = json.Events(*root, "");
    // Stable, so events at the same time fire in the order they were written.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const auto& e : clip->events) last = std::max(last, e.time);
    // With the last key at 0.5, an event at 0.75 and no length given, the clip lasts 0.75.
    clip->length = json.Number(*root, "length", "", last);
    if (clip->length < 0) json.Problem("length", "must not be negative");
    for (const auto& e : clip->events)
        if (e.time > clip->length)
            json.Problem("events", "event \"" + e.functionName + "\" comes after the clip's length");
    // Replaces whatever the caller's list held, so it describes this document alone.
    problems = json.problems();
    if (!problems.empty()) return nullptr;
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(std::string_view resourceName) {
    return LoadAnimationAsset<AnimationClip>(resourceName, "Animation clip");
}

}  // namespace engine
