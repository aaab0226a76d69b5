/*
 * Moves a walker along a list of world points. Walk draws a look, jumps to the first point and
 * faces the second; Update then covers the distance frame by frame until next_ runs past the last
 * point, and Finish reports the end. points_ and next_ matter to Update only while walking_ is
 * set.
 */
#include "game/scene/WalkerComponent.h"

#include "engine/runtime/Engine.h"
#include "game/scene/WalkPathComponent.h"

namespace game {

WalkerComponent::WalkerComponent() = default;

void WalkerComponent::Walk(const WalkPathComponent& path) { Walk(path.GetPath()); }

void WalkerComponent::Walk(std::vector<engine::Vector3> points) {
    meshIndex_ = randomIndex ? randomIndex() : engine().random().Range(0, kMaxMeshIndex + 1);
    ShowMesh(meshIndex_);
    points_ = std::move(points);
    walking_ = false;
    // An empty path does not call onPathEnd; a single point does, before Walk returns.
    if (points_.empty()) {
        ErrLog("Walk: the path has no waypoints");
        return;
    }
    node()->SetPosition(points_.front());
    next_ = 1;
    walking_ = true;
    if (next_ >= points_.size()) {
        Finish();
        return;
    }
    FaceNext();
}

void WalkerComponent::ShowMesh(int index) {
    if (meshList.empty()) return;
    const std::size_t shown =
        index >= 0 && static_cast<std::size_t>(index) < meshList.size() ? static_cast<std::size_t>(index) : 0;
    for (std::size_t i = 0; i < meshList.size(); ++i)
        if (meshList[i]) meshList[i]->SetActive(i == shown);
}

float WalkerComponent::Duration() const {
    float length = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) length += engine::Vector3::Distance(points_[i - 1], points_[i]);
    return length / kSpeed;
}

// For a frame of 1 second the budget is 1.5 units: with the next waypoint 1 unit away, the walker
// reaches it and spends the other 0.5 on the following stretch, so corners cost no time.
void WalkerComponent::Update() {
    if (!walking_) return;
    float budget = kSpeed * engine::Time::deltaTime();
    while (budget > 0 && next_ < points_.size()) {
        const engine::Vector3 position = node()->position();
        const engine::Vector3 target = points_[next_];
        const float distance = engine::Vector3::Distance(position, target);
        if (distance > budget) {
            node()->SetPosition(position + (target - position) * (budget / distance));
            return;
        }
        node()->SetPosition(target);
        budget -= distance;
        ++next_;
        if (next_ < points_.size()) FaceNext();
    }
    if (next_ >= points_.size()) Finish();
}

// A waypoint straight above or below gives no direction to face, so the old rotation stays.
void WalkerComponent::FaceNext() {
    engine::Vector3 target = points_[next_];
    target.y = node()->position().y;  // upright: turn about the vertical only
    if ((target - node()->position()).SqrMagnitude() > 1e-12f) node()->LookAt(target);
}

// The flag is cleared before the callback, which may start a new Walk that sets it again.
void WalkerComponent::Finish() {
    walking_ = false;
    if (onPathEnd) onPathEnd();
}

void WalkerComponent::RecycleNode() {
    walking_ = false;
    points_.clear();
}

}  // namespace game
