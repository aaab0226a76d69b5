#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class NavMeshSurface;

/// A character that walks on the walkable ground (NavMeshSurface) towards a
/// destination, steered by the engine in the agent's own Update.
///
/// SetDestination asks for a path; it is computed at the agent's next step (until then
/// pathPending is true and remainingDistance is unknown, infinity). The agent then
/// speeds up by `acceleration` to `speed` along the path, turns its node about the
/// vertical axis towards where it moves at `angularSpeed` degrees per second (when
/// updateRotation), and stops within `stoppingDistance` of the end. The path is kept on
/// arrival (hasPath stays true) until a new destination, Warp or ResetPath.
///
/// Arrival: HasArrived() is !pathPending && remainingDistance <= stoppingDistance.
///
/// A destination off the ground or out of reach gives a partial path to the nearest
/// reachable point (pathStatus PathPartial); an agent that does not stand on any ground
/// gets PathInvalid and no path. With no surface in the scene at all, the ground is the
/// open world and paths are straight lines.
class NavMeshAgent : public Behaviour {
public:
    // Settings (template fields).
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    /// Units per second²; 0 or less reaches `speed` at once.
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    /// Height of the node above the ground.
    float baseOffset = 0.0f;
    bool updateRotation = true;
    /// A stopped agent keeps its path but does not move.
    bool isStopped = false;

    /// False (with a warning) when the agent is not active, or stands on no ground.
    bool SetDestination(Vector3 target);
    /// Puts the agent (its node) at `position` and forgets the path. False, without
    /// moving, when the position is not near any ground.
    bool Warp(Vector3 position);
    void ResetPath();
    void Stop() { isStopped = true; }
    void Resume() { isStopped = false; }

    /// The end of the path; the asked destination while it is pending or invalid; the
    /// agent's own position without a request.
    Vector3 destination() const;
    Vector3 velocity() const { return velocity_; }
    /// Along the path from the agent to its end; infinity while pending or invalid; 0
    /// without a path.
    float remainingDistance() const;
    NavMeshPathStatus pathStatus() const { return status_; }
    bool pathPending() const { return pending_; }
    bool hasPath() const { return hasPath_; }
    /// Standing on (or within NavMeshSurface::kSnapDistance of) walkable ground.
    bool isOnNavMesh() const;
    /// The corner the agent walks towards; its own position without a path.
    Vector3 steeringTarget() const;
    const NavMeshPath& path() const { return path_; }
    bool HasArrived() const;

    void Update() override;
    void OnDisable() override;

private:
    void ComputePath();
    void Move(float dt);
    void Turn(Vector3 direction, float dt);
    Vector3 Position() const;

    Vector3 requested_;
    bool requestedSet_ = false;
    bool pending_ = false;
    bool hasPath_ = false;
    bool openGround_ = false;  // no surface: straight lines in 3D
    NavMeshPathStatus status_ = NavMeshPathStatus::PathComplete;
    NavMeshPath path_;
    std::size_t nextCorner_ = 0;
    float currentSpeed_ = 0;
    Vector3 velocity_;
};

}  // namespace engine
