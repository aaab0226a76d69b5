/*
 * Checks matrices against results known in another way: a node with the same position, rotation
 * and scale, the product with the inverse, and points of a view volume worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/VectorChecks.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

using namespace engine;
using engine::test::Near;

namespace {

TEST(Matrix4x4Test, TrsMovesPointsLikeANodeAndDirectionsWithoutTranslation) {
    Engine engine;
    Node* n = Node::Create("n");
    n->SetLocalPosition({1, 2, 3});
    n->SetLocalRotation(Quaternion::Euler(30, 60, 10));
    n->SetLocalScale({2, 0.5f, 3});
    const Matrix4x4 m = Matrix4x4::TRS(n->localPosition(), n->localRotation(), n->localScale());
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, -2, 0.5f}, Vector3{-3, 4, 7}}) {
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), n->TransformPoint(p)));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), n->TransformPoint(p)));
    }
    // The z scale of 3 makes (0, 0, 3) before the turn; the position (1, 2, 3) must leave no trace
    // in a direction.
    EXPECT_TRUE(Near(m.MultiplyVector({0, 0, 1}), n->rotation() * Vector3{0, 0, 3}));
}

TEST(Matrix4x4Test, InverseUndoesAndASingularMatrixHasNone) {
    const Matrix4x4 m = Matrix4x4::TRS({4, -1, 2}, Quaternion::Euler(10, 20, 30), {1, 2, 3});
    const Matrix4x4 product = m * m.inverse();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(product.m[i][j], i == j ? 1.0f : 0.0f, 1e-5f) << i << "," << j;
    // A rotation has determinant 1, so the scales remain: 1 * 2 * 3 = 6.
    EXPECT_NEAR(m.determinant(), 6.0f, 1e-4f);
    EXPECT_TRUE(Near(m.transpose().transpose().MultiplyPoint({1, 2, 3}), m.MultiplyPoint({1, 2, 3})));

    // Flattening y makes the determinant 0, and the inverse is then a default-constructed matrix.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.inverse(), Matrix4x4{});
}

TEST(Matrix4x4Test, ProjectionsMapTheViewVolumeToTheUnitCube) {
    // View space looks along -z: the near plane maps to -1 and the far one to +1.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -1}), {0, 0, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, -100}), {0, 0, 1}, 1e-3f));
    // At depth 10 a view of 90 degrees reaches 10 up from the axis and, with aspect 2, 20
    // sideways: (20, 10) is the corner.
    EXPECT_TRUE(Near(p.MultiplyPoint({20, 10, -10}), {1, 1, p.MultiplyPoint({0, 0, -10}).z}));

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0, 10);
    EXPECT_TRUE(Near(o.MultiplyPoint({4, -2, 0}), {1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, -10}), {0, 0, 1}));
}

}  // namespace
