/*
 * Exercises a component that turns a node into a shadow rig. On its first frame it makes a render
 * texture, adds a camera that draws the casters into it, and sets up the node's projector to cast
 * that same texture. From then on it keeps the rig 15 units behind a followed node, measured along
 * the rig's own forward direction, without turning it. Tests fill in the component's fields
 * between MakeRig and the first engine step, because the rig is built from them at that step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/VectorChecks.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/template/TemplateLoader.h"
#include "game/scene/ProjectionComponent.h"
#include "game/startup/GameComponents.h"
#include "game/support/GameTest.h"
#include "game/util/PoolTestSupport.h"

namespace game {
namespace {

using engine::Camera;
using engine::Layers;
using engine::Node;
using engine::Projector;
using engine::Quaternion;
using engine::RenderTexture;
using engine::Vector3;
using engine::test::Near;

class ProjectionComponentTest : public test::GameTest {
protected:
    /// A shadow rig at `position`, turned by `euler`, with its projector; it starts on the next frame.
    ProjectionComponent* MakeRig(Vector3 position, Vector3 euler, bool withProjector = true) {
        Node* rig = Node::Create("Shadow");
        rig->SetPosition(position);
        rig->SetEulerAngles(euler);
        if (withProjector) {
            auto* projector = rig->AddComponent<Projector>();
            // These two planes are carried over to the camera: the start test looks for the same
            // 0.5 and 40 on its clip planes.
            projector->nearClipPlane = 0.5f;
            projector->farClipPlane = 40;
        }
        return rig->AddComponent<ProjectionComponent>();
    }
};

TEST_F(ProjectionComponentTest, TheDefaultsAreThoseOfTheGamesShadow) {
    // Built bare, without a node or a frame, so the values seen are the ones the component is
    // constructed with.
    ProjectionComponent projection;
    EXPECT_FLOAT_EQ(projection.mProjectorSize, 23);
    EXPECT_EQ(projection.mRenderTexSize, 1024);
    EXPECT_EQ(projection.FollowNode, nullptr);
}

TEST_F(ProjectionComponentTest, StartBuildsTheShadowRig) {
    ProjectionComponent* shadow = MakeRig({0, 20, 0}, {90, 0, 0});
    // The fields have to be set before the step below. The size of 12 ends up as the orthographic
    // size of both projector and camera, which keeps the drawn area and the cast area equal.
    shadow->mProjectorSize = 12;
    shadow->mRenderTexSize = 512;
    shadow->replaceshader = "Shadow/Caster";
    shadow->mLayerCaster = Layers::MaskOf(Layers::Character);
    shadow->mLayerIgnoreReceiver = Layers::MaskOf(Layers::Character) | Layers::MaskOf(Layers::UI);
    engine->Step(0.016f);

    ASSERT_NE(shadow->mShadowRT, nullptr);
    const RenderTexture& rt = *shadow->mShadowRT;
    EXPECT_EQ(rt.name, "ShadowRT");
    EXPECT_EQ(rt.width, 512);
    EXPECT_EQ(rt.height, 512);
    EXPECT_EQ(rt.depth, 0);
    EXPECT_EQ(rt.format, RenderTexture::Format::ARGB32);
    EXPECT_EQ(rt.antiAliasing, 1);
    EXPECT_EQ(rt.filterMode, RenderTexture::FilterMode::Bilinear);
    EXPECT_EQ(rt.wrapMode, RenderTexture::WrapMode::Clamp);

    Projector* projector = shadow->mProjector;
    ASSERT_EQ(projector, shadow->node()->GetComponent<Projector>());
    EXPECT_TRUE(projector->orthographic);
    EXPECT_FLOAT_EQ(projector->orthographicSize, 12);
    // The two masks go to different places. The ignore mask tells the projector which layers
    // receive no shadow, while the caster mask becomes the camera's culling mask further down.
    EXPECT_EQ(projector->ignoreLayers, shadow->mLayerIgnoreReceiver);
    // Projector and camera have to share one texture: what the camera renders into is what the
    // projector casts.
    EXPECT_EQ(projector->material.GetTexture("_ShadowTex"), shadow->mShadowRT);

    Camera* camera = shadow->mShadowCam;
    ASSERT_EQ(camera, shadow->node()->GetComponent<Camera>());
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera->backgroundColor, engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
    EXPECT_FLOAT_EQ(camera->depth, -100);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 40);
    EXPECT_EQ(camera->targetTexture(), shadow->mShadowRT);
    // The pixel width comes from the 512 texture the camera renders into.
    EXPECT_EQ(camera->pixelWidth(), 512);
    EXPECT_EQ(camera->cullingMask, Layers::MaskOf(Layers::Character));
    EXPECT_EQ(camera->replacementShader(), "Shadow/Caster");
    EXPECT_EQ(camera->replacementTag(), "RenderType");
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, ""));

    // Made once: later frames add nothing.
    engine->Step(0.016f);
    EXPECT_EQ(shadow->node()->GetComponents<Camera>().size(), 1u);
}

TEST_F(ProjectionComponentTest, ARigWithoutProjectorOrWithABadSizeIsReportedAndStillBuilt) {
    ProjectionComponent* shadow = MakeRig({}, {}, false);
    // Zero is below the minimum of 1, so it is reported and the default of 1024 takes its place,
    // as the width check below shows.
    shadow->mRenderTexSize = 0;
    engine->Step(0.016f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ProjectionComponent on \"Shadow\": no Projector on the node"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "mRenderTexSize must be at least 1, got 0"));
    // Although the node had no projector, the component ends up with one, and the camera's far
    // plane still agrees with it.
    ASSERT_NE(shadow->mProjector, nullptr);
    EXPECT_EQ(shadow->mShadowRT->width, 1024);
    EXPECT_FLOAT_EQ(shadow->mShadowCam->farClipPlane, shadow->mProjector->farClipPlane);
}

TEST_F(ProjectionComponentTest, AShadowWithoutFollowNodeStaysWhereItWasPut) {
    ProjectionComponent* shadow = MakeRig({3, 4, 5}, {60, 20, 0});
    // Read before the first step, so neither the start nor the frames after it may alter the
    // rotation.
    const Quaternion turned = shadow->node()->rotation();
    for (int i = 0; i < 10; ++i) engine->Step(0.1f);
    EXPECT_EQ(shadow->node()->position(), (Vector3{3, 4, 5}));
    EXPECT_EQ(shadow->node()->rotation(), turned);
}

TEST_F(ProjectionComponentTest, AShadowFollowsItsNodeFifteenUnitsBackAlongItsOwnForward) {
    ProjectionComponent* shadow = MakeRig({0, 0, 0}, {50, 30, 0});
    Node* worker = Node::Create("Worker");
    shadow->FollowNode = worker;
    const Quaternion turned = shadow->node()->rotation();
    // The forward vector has length one, so this is an offset of 15 units. It can be worked out
    // once because following must not turn the rig.
    const Vector3 back = shadow->node()->forward() * 15.0f;
    // The stops include a small move, a long jump and a repeat of the same point. The shadow has
    // to be in place after a single step, which leaves no room for smoothing or lag.
    for (Vector3 at : std::vector<Vector3>{{10, 0, -2}, {11, 0, -2}, {-4, 1, 7}, {-4, 1, 7}}) {
        SCOPED_TRACE(testing::Message() << at.x << "," << at.y << "," << at.z);
        worker->SetPosition(at);
        engine->Step(0.1f);
        EXPECT_TRUE(Near(shadow->node()->position(), at - back, 1e-4f));
        EXPECT_EQ(shadow->node()->rotation(), turned);
    }
}

TEST_F(ProjectionComponentTest, AFollowedNodeThatIsDestroyedLeavesTheShadowWhereItWas) {
    ProjectionComponent* shadow = MakeRig({0, 0, 0}, {90, 0, 0});
    Node* worker = Node::Create("Worker");
    worker->SetPosition({2, 0, 2});
    shadow->FollowNode = worker;
    // Lets the shadow take its place by the worker first. Facing straight down, it stands 15 above
    // (2, 0, 2), and that is the position it must hold later.
    engine->Step(0.1f);
    const Vector3 last = shadow->node()->position();
    Node::Destroy(worker);
    // The test leaves FollowNode as it was, so the component itself has to notice that the node is
    // gone and stop moving.
    engine->Step(0.1f);
    engine->Step(0.1f);
    EXPECT_EQ(shadow->node()->position(), last);
}

TEST_F(ProjectionComponentTest, ATemplateSetsTheShadowsFields) {
    // Types must be registered before Instantiate, because the template refers to components by
    // type name.
    RegisterGameComponents(engine->components());
    test::TempPrefabs prefabs;
    // The template gives layer masks as lists of layer names and FollowNode as the name of a
    // sibling node. The checks below expect them as bit masks and as the instantiated node.
    prefabs.Write("Prefabs/ShadowRig.json", R"({
        "name": "ShadowRig",
        "children": [
            {"name": "Worker", "position": [5, 0, 5]},
            {"name": "Shadow", "rotation": [90, 0, 0], "components": [
                {"type": "Projector"},
                {"type": "ProjectionComponent", "fields": {
                    "mProjectorSize": 8, "mRenderTexSize": 256, "replaceshader": "Shadow/Caster",
                    "mLayerCaster": ["Character"], "mLayerIgnoreReceiver": ["Character", "UI"],
                    "FollowNode": "Worker"}}]}]
    })");
    Node* rig = engine->templates().Instantiate("Prefabs/ShadowRig");
    ASSERT_NE(rig, nullptr);
    auto* shadow = rig->Find("Shadow")->GetComponent<ProjectionComponent>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->mProjectorSize, 8);
    EXPECT_EQ(shadow->mRenderTexSize, 256);
    EXPECT_EQ(shadow->replaceshader, "Shadow/Caster");
    EXPECT_EQ(shadow->mLayerCaster, Layers::MaskOf(Layers::Character));
    EXPECT_EQ(shadow->mLayerIgnoreReceiver, Layers::MaskOf(Layers::Character) | Layers::MaskOf(Layers::UI));
    EXPECT_EQ(shadow->FollowNode, rig->Find("Worker"));
    engine->Step(0.1f);
    EXPECT_TRUE(Near(shadow->node()->position(), Vector3{5, 15, 5}, 1e-4f));  // looking down: 15 above
}

}  // namespace
}  // namespace game
