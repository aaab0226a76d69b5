#pragma once

#include <type_traits>

#include "engine/scene/Object.h"

namespace game {

/// Where a forwarder sends its notices: an interface pointer that also notices when
/// the object behind it (a scene component) has been destroyed, so a forwarder never
/// calls into a dead target. A target that is not an engine object is the caller's
/// to keep alive.
template <class I>
class SendTarget {
public:
    SendTarget() = default;
    SendTarget(I* target) { Set(target); }  // NOLINT: assigned like a pointer by design

    SendTarget& operator=(I* target) {
        Set(target);
        return *this;
    }

    /// The target, or null when unset or destroyed.
    I* Get() const {
        if (!target_) return nullptr;
        if (tracked_ && !object_.Get()) return nullptr;
        return target_;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    void Set(I* target) {
        target_ = target;
        auto* object = dynamic_cast<engine::Object*>(target);
        tracked_ = object != nullptr;
        object_ = engine::Weak<engine::Object>(object);
    }

    I* target_ = nullptr;
    bool tracked_ = false;
    engine::Weak<engine::Object> object_;
};

}  // namespace game
