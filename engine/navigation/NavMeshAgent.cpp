/*
 * Walks a node along a path of corners towards a requested destination. SetDestination just
 * records the request; the next Update turns it into a path through ComputePath and then moves in
 * the same step, so a new path is followed without losing a frame. Move spends a distance budget
 * along the corners and hands the resulting displacement to Turn. The pending, path and status
 * fields change together, because the distance and arrival queries are derived from them.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/log/Log.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

Vector3 NavMeshAgent::Position() const { return node() ? node()->position() : Vector3{}; }

// With no active surface the whole world counts as ground, so the answer is true everywhere.
bool NavMeshAgent::isOnNavMesh() const {
    if (!node()) return false;
    return !NavMeshSurface::AnyIn(engine()) || NavMeshSurface::Find(engine(), Position()) != nullptr;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) {
        Log::Warning("NavMeshAgent.SetDestination: the agent on \"" + (node() ? node()->GetPath() : std::string()) +
                     "\" is not active");
        return false;
    }
    // Kept even if the request fails below, so destination() can still report what was asked for.
    requested_ = target;
    requestedSet_ = true;
    if (!isOnNavMesh()) {
        pending_ = false;
        hasPath_ = false;
        path_ = {};
        // The invalid status makes remainingDistance infinite, so a failed request does not look
        // like an arrival.
        status_ = NavMeshPathStatus::PathInvalid;
        velocity_ = {};
        return false;
    }
    // The old path stays in place until ComputePath replaces it. The current speed survives as
    // well, so an agent given a new target on the move does not start again from rest.
    pending_ = true;
    return true;
}

// Checks the ground before touching the node, so a refused warp changes nothing. The position is
// used as given, without snapping it to the ground or adding baseOffset.
bool NavMeshAgent::Warp(Vector3 position) {
    if (!node()) return false;
    if (NavMeshSurface::AnyIn(engine()) && !NavMeshSurface::Find(engine(), position)) return false;
    node()->SetPosition(position);
    ResetPath();
    return true;
}

void NavMeshAgent::ResetPath() {
    pending_ = false;
    hasPath_ = false;
    requestedSet_ = false;
    path_ = {};
    nextCorner_ = 0;
    // Complete with no path makes remainingDistance 0, so an idle agent counts as arrived.
    // isStopped is left as it was.
    status_ = NavMeshPathStatus::PathComplete;
    currentSpeed_ = 0;
    velocity_ = {};
}

Vector3 NavMeshAgent::destination() const {
    if (pending_ || (requestedSet_ && !hasPath_)) return requested_;
    // Surface corners lie at ground height, so baseOffset lifts the end to where the node will be.
    // On open ground the last corner is the requested point itself and needs no lift.
    if (hasPath_ && !path_.corners.empty()) return path_.corners.back() + Vector3{0, openGround_ ? 0 : baseOffset, 0};
    return Position();
}

float NavMeshAgent::remainingDistance() const {
    if (pending_ || status_ == NavMeshPathStatus::PathInvalid) return kInfinity;
    if (!hasPath_) return 0;
    float remaining = 0;
    Vector3 from = Position();
    for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        Vector3 corner = path_.corners[i];
        // Otherwise baseOffset would count as distance: with an offset of 1, a corner 3 units away
        // would measure about 3.16 and the agent could not get within a small stoppingDistance.
        if (!openGround_) corner.y = from.y;  // across the ground, as the agent walks it
        remaining += Vector3::Distance(from, corner);
        from = corner;
    }
    return remaining;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (!hasPath_ || nextCorner_ >= path_.corners.size()) return Position();
    Vector3 corner = path_.corners[nextCorner_];
    if (!openGround_) corner.y += baseOffset;
    return corner;
}

bool NavMeshAgent::HasArrived() const { return !pending_ && remainingDistance() <= stoppingDistance; }

void NavMeshAgent::ComputePath() {
    pending_ = false;
    // Corner 0 is the start, where the agent already stands.
    nextCorner_ = 1;
    const Vector3 from = Position();
    if (!NavMeshSurface::AnyIn(engine())) {
        openGround_ = true;
        path_.status = NavMeshPathStatus::PathComplete;
        path_.corners = {from, requested_};
    } else {
        openGround_ = false;
        NavMeshSurface* surface = NavMeshSurface::Find(engine(), from);
        // The surface may have gone since the request; the default path is invalid and has no
        // corners.
        path_ = surface ? surface->CalculatePath(from, requested_) : NavMeshPath{};
    }
    status_ = path_.status;
    hasPath_ = status_ != NavMeshPathStatus::PathInvalid && !path_.corners.empty();
    if (!hasPath_) {
        path_.corners.clear();
        velocity_ = {};
        currentSpeed_ = 0;
    }
}

void NavMeshAgent::Update() {
    if (pending_) ComputePath();
    Move(engine().time().deltaTime);
}

void NavMeshAgent::Move(float dt) {
    velocity_ = {};
    if (!hasPath_ || isStopped || speed <= 0 || dt <= 0) {
        currentSpeed_ = 0;
        return;
    }
    float remaining = remainingDistance();
    if (remaining <= stoppingDistance || nextCorner_ >= path_.corners.size()) {
        currentSpeed_ = 0;
        return;
    }
    // There is a ramp up but none down. With speed 3.5, acceleration 8 and steps of 0.1 s the
    // speed goes 0.8, 1.6, 2.4, 3.2, 3.5.
    currentSpeed_ = acceleration > 0 ? std::min(speed, currentSpeed_ + acceleration * dt) : speed;
    // Capped so the agent halts exactly at stoppingDistance: with 0.3 left and a stopping distance
    // of 0.1, a step of 0.35 shrinks to 0.2.
    float budget = std::min(currentSpeed_ * dt, remaining - stoppingDistance);

    const Vector3 start = Position();
    Vector3 position = start;
    // Puts the node at its walking height first, so the budget is spent on ground distance, as
    // remainingDistance measures it.
    if (!openGround_) position.y = path_.corners.front().y + baseOffset;
    while (budget > 0 && nextCorner_ < path_.corners.size()) {
        Vector3 corner = path_.corners[nextCorner_];
        if (!openGround_) corner.y += baseOffset;
        float d = Vector3::Distance(position, corner);
        // Distance left over at a corner carries on along the next leg, so corners cost no speed.
        // Repeated corners have d = 0 and are passed here; below, d exceeds a positive budget and
        // cannot be 0.
        if (d <= budget) {
            position = corner;
            budget -= d;
            ++nextCorner_;
        } else {
            position += (corner - position) * (budget / d);
            budget = 0;
        }
    }
    node()->SetPosition(position);
    velocity_ = (position - start) / dt;
    Turn(position - start, dt);
}

void NavMeshAgent::Turn(Vector3 direction, float dt) {
    direction.y = 0;
    if (!updateRotation || angularSpeed <= 0 || direction.SqrMagnitude() < 1e-12f) return;
    // Yaw as Euler uses it: 0 faces +Z and 90 faces +X.
    const float wanted = std::atan2(direction.x, direction.z) * kRad2Deg;
    Vector3 forward = node()->forward();
    float current = forward.x * forward.x + forward.z * forward.z > 1e-12f ? std::atan2(forward.x, forward.z) * kRad2Deg
                                                                           : wanted;
    // Takes the shorter way round: from -170 to 170 the difference of 340 becomes -20.
    float delta = std::remainder(wanted - current, 360.0f);
    float step = angularSpeed * dt;
    float turned = std::fabs(delta) <= step ? wanted : current + std::copysign(step, delta);
    // Sets a pure yaw, so any pitch or roll the node had is dropped.
    node()->SetRotation(Quaternion::Euler(0, turned, 0));
}

void NavMeshAgent::OnDisable() {
    // A disabled agent forgets where it was going, as the engine we follow does.
    ResetPath();
}

}  // namespace engine
