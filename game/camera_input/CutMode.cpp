/*
 * Cuts a tagged mesh object in two along the plane of a swipe. A press stores the start point; the
 * release casts a ray through the swipe's middle, and the hit point, view direction and swipe
 * angle fix the plane. Cut then sorts the triangles by their corners' signed distances, splits
 * those that straddle the plane, closes both openings and puts out the pieces. These steps pass
 * their results through shared member lists, so their order matters and one cut has to finish
 * before the next begins.
 */
#include "game/camera_input/CutMode.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/NormalTransform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

/// One piece under construction: views of its lists.
struct CutMode::Side {
    // Side holds references into the component's lists, so copies of a Side write to the same
    // piece and none may outlive the component. vertices and normals grow together, one normal per
    // vertex.
    std::vector<Vector3>& vertices;
    std::vector<int>& triangles;
    std::vector<Vector3>& normals;
    std::unordered_map<int, int>& indexMapping;

    // Appends without looking for an equal vertex, so a cut point can carry one normal on the
    // surface and another on the cap.
    int Add(Vector3 position, Vector3 normal) {
        vertices.push_back(position);
        normals.push_back(normal);
        return static_cast<int>(vertices.size()) - 1;
    }
    /// The source vertex on this side, added the first time it is used.
    int Copy(const engine::Mesh& mesh, const std::vector<Vector3>& sourceNormals, int source) {
        // The size is read before the push, so it is the index the new vertex is about to get; a
        // source vertex used again gets the index stored first.
        auto [it, added] = indexMapping.try_emplace(source, static_cast<int>(vertices.size()));
        if (added) {
            vertices.push_back(mesh.vertices[source]);
            normals.push_back(sourceNormals[source]);
        }
        return it->second;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }
};

// Left is the side the plane normal points to (distance >= 0), right the other.
CutMode::Side CutMode::LeftSide() { return {_leftVertices, _leftTriangles, _leftNormals, _leftIndexMapping}; }
CutMode::Side CutMode::RightSide() { return {_rightVertices, _rightTriangles, _rightNormals, _rightIndexMapping}; }

void CutMode::Update() {
    const engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->touchCount() > 0) {
        const engine::Touch& t = input->GetTouch(0);
        // If both tests hold in one frame, the start is stored before the end triggers the cut. A
        // cancelled touch cuts nothing.
        if (t.beganThisFrame) OnPointerDown(t.rawStartPosition);
        if (t.phase == engine::TouchPhase::Ended) OnPointerUp(t.position);
        return;
    }
    if (input->GetMouseButtonDown(0)) OnPointerDown(input->mousePosition());
    if (input->GetMouseButtonUp(0)) OnPointerUp(input->mousePosition());
}

void CutMode::OnPointerDown(Vector2 screenPos) { _startPos = screenPos; }

void CutMode::OnPointerUp(Vector2 screenPos) {
    _endPos = screenPos;
    Ray();
}

// Turns the view's up about dir by the swipe's angle from the vertical, so that up lies along the
// swipe and the plane holds both it and the line of sight. Looking along (0, 0, 1), a swipe of (1,
// 1) gives −45 degrees, up (0.71, 0.71, 0) and normal (−0.71, 0.71, 0).
CutMode::SwipePlane CutMode::GetSwipePlane(Vector3 dir, Vector2 startPos, Vector2 endPos, Vector3 fallbackUp) {
    dir = dir.Normalized();
    Vector3 up = Vector3::ProjectOnPlane(Vector3::up(), dir).Normalized();
    // Looking straight up or down leaves nothing of world up; the screen's up takes its place.
    if (up.SqrMagnitude() < 0.5f) up = Vector3::ProjectOnPlane(fallbackUp, dir).Normalized();
    Vector3 normal = Vector3::Cross(dir, up);

    const Vector2 s = endPos - startPos;
    float angle = s.y >= 0 ? Vector2::Angle(s, Vector2::up()) : Vector2::Angle(s, Vector2::down());
    // The sign makes opposite slanted swipes agree: (−1, −1) is measured from down and also gives
    // −45.
    if ((s.y >= 0 && s.x > 0) || (s.y < 0 && s.x <= 0)) angle = -angle;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    up = (up * std::cos(radians) + normal * std::sin(radians)).Normalized();
    normal = Vector3::Cross(dir, up).Normalized();
    return {up, normal};
}

void CutMode::Ray() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        WarnLog("CutMode needs a camera tagged MainCamera to cut");
        return;
    }
    const Vector2 middle = (_startPos + _endPos) * 0.5f;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay({middle.x, middle.y, 0}));
    if (!hit) {
        _mesh.reset();
        _hitPos = Vector3::zero();
        return;
    }
    engine::Node* target = hit->node;
    // New pieces get this tag in Output, so they can be cut again.
    if (target->tag() != kCutTag) return;
    Log("我切到了", target->name());

    auto* filter = target->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh) {
        ErrLog("cut object has no MeshFilter with a mesh: ", target->name());
        return;
    }
    _hitTrans = target;
    _leftMeshFilter = filter;
    _mesh = filter->mesh;
    const auto* renderer = target->GetComponent<engine::MeshRenderer>();
    cutMaterial = renderer ? renderer->materials : std::vector<engine::Material>{};
    _hitPos = hit->point;

    _dir = (hit->point - camera->node()->position()).Normalized();
    const SwipePlane plane = GetSwipePlane(_dir, _startPos, _endPos, camera->node()->up());
    _upDir = plane.upDir;
    _planeNormal = plane.planeNormal;
    Cut();
}

void CutMode::Cut(const engine::Plane& plane) {
    engine::Node* self = node();
    auto* filter = self->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->mesh) {
        ErrLog("cut object has no MeshFilter with a mesh: ", self->name());
        return;
    }
    _hitTrans = self;
    _leftMeshFilter = filter;
    _mesh = filter->mesh;
    const auto* renderer = self->GetComponent<engine::MeshRenderer>();
    cutMaterial = renderer ? renderer->materials : std::vector<engine::Material>{};
    _hitPos = Vector3::zero();
    _planeNormal = plane.normal;
    Cut();
}

void CutMode::test() { Cut(engine::Plane(Vector3::up(), 0.0f)); }

void CutMode::ClearSides() {
    // Without this, Copy would find indices of the last mesh in indexMapping and return them for
    // the new one.
    for (Side side : {LeftSide(), RightSide()}) {
        side.vertices.clear();
        side.triangles.clear();
        side.normals.clear();
        side.indexMapping.clear();
    }
    _rectionVertexs.clear();
}

void CutMode::Cut() {
    if (!_mesh) return;
    engine::Node* target = _hitTrans.Get();
    if (!target) {
        WarnLog("the object to cut is gone");
        return;
    }
    const engine::Mesh& mesh = *_mesh;
    // The loop below uses the indices in threes without checking them. Turning back here, before
    // ClearSides and Output, leaves the object as it was.
    if (auto problem = mesh.Validate()) {
        ErrLog("cannot cut ", *problem);
        return;
    }
    // Pieces carry normals even when the source has none.
    std::vector<Vector3> recalculated;
    if (mesh.normals.empty() && !mesh.vertices.empty()) {
        engine::Mesh copy = mesh;
        copy.RecalculateNormals();
        recalculated = std::move(copy.normals);
    }
    const std::vector<Vector3>& normals = mesh.normals.empty() ? recalculated : mesh.normals;

    ClearSides();
    Side left = LeftSide(), right = RightSide();
    for (std::size_t t = 0; t < mesh.triangles.size(); t += 3) {
        const std::array<int, 3> index = {mesh.triangles[t], mesh.triangles[t + 1], mesh.triangles[t + 2]};
        for (int k = 0; k < 3; ++k) {
            _triangleTemp[k] = target->TransformPoint(mesh.vertices[index[k]]);
            _resultTemp[k] = Vector3::Dot(_planeNormal, _triangleTemp[k] - _hitPos);
        }
        const bool allLeft = _resultTemp[0] >= 0 && _resultTemp[1] >= 0 && _resultTemp[2] >= 0;
        const bool allRight = _resultTemp[0] <= 0 && _resultTemp[1] <= 0 && _resultTemp[2] <= 0;
        // Corners on the plane do not force a split: distances 0, 1, 2 go whole to the left, 0,
        // −1, −2 to the right, and 0, 0, 0 to the left.
        if (allLeft || allRight) {
            Side& side = allLeft ? left : right;
            side.Triangle(side.Copy(mesh, normals, index[0]), side.Copy(mesh, normals, index[1]),
                          side.Copy(mesh, normals, index[2]));
        } else {
            SplitTriangle(mesh, normals, index, *target);
        }
    }
    AddCap(*target);
    Output(*target);
}

void CutMode::SplitTriangle(const engine::Mesh& mesh, const std::vector<Vector3>& normals,
                            const std::array<int, 3>& index, engine::Node& target) {
    // The lone vertex is the one whose side (distance >= 0 or < 0) the other two do not share.
    const bool positive[3] = {_resultTemp[0] >= 0, _resultTemp[1] >= 0, _resultTemp[2] >= 0};
    // Cut sends only triangles with one distance above 0 and one below, so exactly one corner
    // differs from the other two.
    int lone = 0;
    for (int k = 0; k < 3; ++k)
        if (positive[k] != positive[(k + 1) % 3] && positive[k] != positive[(k + 2) % 3]) lone = k;
    const int k0 = lone, k1 = (lone + 1) % 3, k2 = (lone + 2) % 3;

    auto crossing = [&](int from, int to, Vector3& position, Vector3& normal) {
        // The two ends lie on different sides, so the divisor is never 0. Distances 3 and −1 give
        // t = 3 / 4, three quarters of the way to the second corner.
        const float t = _resultTemp[from] / (_resultTemp[from] - _resultTemp[to]);
        position = target.InverseTransformPoint(Vector3::Lerp(_triangleTemp[from], _triangleTemp[to], t));
        normal = Vector3::Lerp(normals[index[from]], normals[index[to]], t).Normalized();
    };
    Vector3 c1, c2, n1, n2;
    crossing(k0, k1, c1, n1);
    crossing(k0, k2, c2, n2);
    // Pushed in pairs: entries 2i and 2i + 1 are the ends of one cut edge, which AddCap relies on.
    _rectionVertexs.push_back(c1);
    _rectionVertexs.push_back(c2);

    Side loneSide = positive[k0] ? LeftSide() : RightSide();
    Side otherSide = positive[k0] ? RightSide() : LeftSide();
    loneSide.Triangle(loneSide.Copy(mesh, normals, index[k0]), loneSide.Add(c1, n1), loneSide.Add(c2, n2));
    // The rest of the triangle is the quad c1, p1, p2, c2, wound as the source was.
    const int q1 = otherSide.Add(c1, n1), q2 = otherSide.Add(c2, n2);
    const int p1 = otherSide.Copy(mesh, normals, index[k1]), p2 = otherSide.Copy(mesh, normals, index[k2]);
    otherSide.Triangle(q1, p1, p2);
    otherSide.Triangle(q1, p2, q2);
}

void CutMode::AddCap(engine::Node& target) {
    if (_rectionVertexs.empty()) return;
    // Cap triangles fan out from a point halfway between the first entry and the middle one
    // (entries 0 and 4 of 8). Each pair makes its own triangle, so the edges need not be in order.
    const Vector3 center = (_rectionVertexs.front() + _rectionVertexs[_rectionVertexs.size() / 2]) * 0.5f;
    const Vector3 n = engine::InverseTransformNormal(target, _planeNormal);
    // Each piece's cap faces out of it, across the plane: the positive piece looks along −n.
    for (auto [side, capNormal] : {std::pair{LeftSide(), -n}, std::pair{RightSide(), n}}) {
        const int middle = side.Add(center, capNormal);
        for (std::size_t i = 0; i + 1 < _rectionVertexs.size(); i += 2) {
            const Vector3 a = _rectionVertexs[i], b = _rectionVertexs[i + 1];
            const int ia = side.Add(a, capNormal), ib = side.Add(b, capNormal);
            // The cross product shows which way the triangle faces. With a − center (1, 0, 0) and
            // b − center (0, 1, 0) it is (0, 0, 1): a cap normal of (0, 0, 1) keeps the order, (0,
            // 0, −1) swaps it.
            if (Vector3::Dot(Vector3::Cross(a - center, b - center), capNormal) >= 0) side.Triangle(middle, ia, ib);
            else side.Triangle(middle, ib, ia);
        }
    }
}

void CutMode::Output(engine::Node& target) {
    auto build = [](const char* name, const Side& side) {
        auto piece = std::make_shared<engine::Mesh>(name);
        // The lists are copied, since the next cut clears them while the meshes live on.
        piece->vertices = side.vertices;
        piece->triangles = side.triangles;
        piece->normals = side.normals;
        return piece;
    };
    const auto leftMesh = build("leftMesh", LeftSide());
    const auto rightMesh = build("rightMesh", RightSide());

    engine::MeshFilter* filter = _leftMeshFilter.Get();
    if (!filter) filter = target.GetOrAddComponent<engine::MeshFilter>();
    // Held for the collider test below, as the filter's mesh is replaced first.
    const std::shared_ptr<engine::Mesh> before = filter->mesh;
    filter->mesh = leftMesh;
    // A collider still shaped like the whole object would shadow the new piece from rays.
    for (auto* collider : target.GetComponents<engine::MeshCollider>())
        if (collider->sharedMesh == before || collider->sharedMesh == _mesh) collider->sharedMesh = leftMesh;

    engine::Node* piece = engine::Node::Create(target.engine(), fmt::format("newObj{}", newObjNum));
    piece->SetTag(kCutTag);
    piece->SetPosition(target.position());
    piece->SetRotation(target.rotation());
    // The piece's vertices are in the object's space, so it needs the object's scale too.
    piece->SetLocalScale(target.lossyScale());
    piece->AddComponent<engine::MeshFilter>()->mesh = rightMesh;
    piece->AddComponent<engine::MeshRenderer>()->materials = cutMaterial;
    auto* collider = piece->AddComponent<engine::MeshCollider>();
    collider->sharedMesh = rightMesh;
    collider->convex = true;
    ++newObjNum;
}

}  // namespace game
