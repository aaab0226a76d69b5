#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Node.h"
#include "game/core/BaseMonBehaviour.h"

namespace game {

/// Slices a cuttable object (tag "cutObj") along the player's swipe into two closed
/// pieces: the object keeps the positive side of the cutting plane as "leftMesh", and
/// a new object "newObj<n>" takes the negative side as "rightMesh", with the same
/// materials and a convex mesh collider, so either piece can be cut again.
///
/// Pointer input: every frame the left mouse button, or finger 0 on a touch screen,
/// reaches OnPointerDown when it goes down and OnPointerUp when it is released, both
/// with screen pixels; a press and release in one frame give both, in order.
///
/// The fields keep the state of the last cut where tools and tests can read it.
class CutMode : public BaseMonBehaviour {
public:
    static constexpr const char* kCutTag = "cutObj";

    engine::Vector2 _startPos, _endPos;
    engine::Vector3 _hitPos;
    engine::Weak<engine::Node> _hitTrans;
    std::shared_ptr<engine::Mesh> _mesh;
    engine::Weak<engine::MeshFilter> _leftMeshFilter;
    std::vector<engine::Material> cutMaterial;
    engine::Vector3 _dir, _upDir, _planeNormal;

    // Left is the plane's positive side, right its negative side.
    std::vector<engine::Vector3> _leftVertices;
    std::vector<int> _leftTriangles;
    std::vector<engine::Vector3> _leftNormals;
    std::unordered_map<int, int> _leftIndexMapping;
    std::vector<engine::Vector3> _rightVertices;
    std::vector<int> _rightTriangles;
    std::vector<engine::Vector3> _rightNormals;
    std::unordered_map<int, int> _rightIndexMapping;
    /// Where the plane crosses the mesh, object space, one pair per crossed triangle.
    std::vector<engine::Vector3> _rectionVertexs;
    std::array<engine::Vector3, 3> _triangleTemp{};
    std::array<float, 3> _resultTemp{};
    int newObjNum = 0;

    void Update() override;
    void OnPointerDown(engine::Vector2 screenPos);
    /// Ends the swipe and cuts along it (Ray()).
    void OnPointerUp(engine::Vector2 screenPos);

    /// Casts from the main camera through the middle of the swipe; a hit on a
    /// cuttable object stores it and the plane along the swipe, then Cut().
    void Ray();
    /// Slices the stored mesh with the plane through _hitPos with normal _planeNormal.
    void Cut();
    /// Slices this behaviour's own object with a plane of the given normal through the
    /// world origin; only the plane's normal is used.
    void Cut(const engine::Plane& plane);
    /// Cut with the horizontal plane through the origin.
    void test();

    /// The cut's up direction and plane normal for a view direction and a swipe: world
    /// up (or `fallbackUp` when looking straight along it) made perpendicular to `dir`,
    /// then turned about `dir` by the swipe's angle, so the plane holds both the view
    /// direction and the swipe.
    struct SwipePlane {
        engine::Vector3 upDir;
        engine::Vector3 planeNormal;
    };
    static SwipePlane GetSwipePlane(engine::Vector3 dir, engine::Vector2 startPos, engine::Vector2 endPos,
                                    engine::Vector3 fallbackUp);

private:
    struct Side;
    Side LeftSide();
    Side RightSide();
    void ClearSides();
    void SplitTriangle(const engine::Mesh& mesh, const std::vector<engine::Vector3>& normals,
                       const std::array<int, 3>& index, engine::Node& target);
    void AddCap(engine::Node& target);
    void Output(engine::Node& target);
};

}  // namespace game
