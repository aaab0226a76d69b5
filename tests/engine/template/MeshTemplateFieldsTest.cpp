/*
 * Covers the template fields of MeshFilter and MeshRenderer: a primitive with a size becomes a
 * mesh, and a colour or material name becomes the renderer's first material. Most tests write a
 * small JSON file, instantiate it and measure the resulting mesh or material, while one drives the
 * filter directly from code. They also pin down who owns a mesh: a copied node gets its own, a
 * resize makes a new one, and a mesh assigned by hand survives clearing the primitive. Bad input
 * is checked through validation results and the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/template/Instantiate.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;
using namespace tpltest;

namespace {

class MeshTemplateFieldsTest : public ::testing::Test {
protected:
    // The file on disk needs the ".json" ending, while the loader is asked by the name without it.
    // Null comes back when the template has problems.
    Node* Build(const std::string& name, const std::string& text) {
        res.Write(name + ".json", text);
        return engine.templates().Instantiate(name);
    }
    // The argument must be a whole JSON object, braces included. The node name "Shape" matters
    // too, as the negative size test expects it in the log line.
    static std::string Shape(const std::string& fields) {
        return R"({ "name": "Shape", "components": [ { "type": "MeshFilter", "fields": )" + fields +
               R"( }, { "type": "MeshRenderer" } ] })";
    }
    // Compares by component with a small tolerance, as sizes and normals come out of float
    // arithmetic. The label tells which case or vertex failed.
    static void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }

    TempResources res;
    Engine engine;
};

TEST_F(MeshTemplateFieldsTest, APrimitiveFilterBuildsASoundMeshFillingItsSize) {
    // The size here is the expected extent of the mesh bounds, which need not equal the size
    // written in the fields.
    struct Case {
        std::string fields;
        Vector3 size;
        int triangles;
    };
    // The quad is flat, so its written depth of 9 shows up as 0 in the bounds. A box without a
    // size is the unit cube. A box has 6 faces of 2 triangles, which makes 12; the cylinder is
    // expected to have 24 * 4 = 96.
    const std::vector<Case> cases = {
        {R"({ "primitive": "Box", "size": [10, 2, 6] })", {10, 2, 6}, 12},
        // Written size first: the order of the fields does not matter.
        {R"({ "size": [0.5, 0.25, 2], "primitive": "Box" })", {0.5f, 0.25f, 2}, 12},
        {R"({ "primitive": "Cylinder", "size": [1, 3, 2] })", {1, 3, 2}, 24 * 4},
        {R"({ "primitive": "Quad", "size": [4, 2, 9] })", {4, 2, 0}, 2},
        {R"({ "primitive": "Box" })", {1, 1, 1}, 12},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // A separate file name per case, Shape_0 to Shape_4, because the loader keeps compiled
        // templates and would return the first shape again for a repeated name.
        Node* node = Build("Prefabs/Shape_" + std::to_string(i), Shape(c.fields));
        ASSERT_TRUE(node) << c.fields;
        const auto* filter = node->GetComponent<MeshFilter>();
        ASSERT_TRUE(filter && filter->mesh) << c.fields;
        const Mesh& mesh = *filter->mesh;
        EXPECT_EQ(mesh.Validate(), std::nullopt) << c.fields;
        EXPECT_EQ(mesh.triangleCount(), c.triangles) << c.fields;
        // The shape is built around the node's origin: a box of size 10 reaches from -5 to 5 on x.
        ExpectNear(mesh.bounds().center, Vector3{}, c.fields);
        ExpectNear(mesh.bounds().size(), c.size, c.fields);
        // One normal per vertex; the loop below and any code that walks both arrays with one index
        // rely on it.
        ASSERT_EQ(mesh.normals.size(), mesh.vertices.size()) << c.fields;
        for (const Vector3& n : mesh.normals) EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-4f) << c.fields;
    }
}

TEST_F(MeshTemplateFieldsTest, AStretchedCylinderKeepsItsWallNormalsPerpendicularToTheWall) {
    // Size 4 by 1 gives an oval with half axes 2 and 0.5, far enough from a circle for wrongly
    // scaled normals to show.
    Node* node = Build("Prefabs/Oval", Shape(R"({ "primitive": "Cylinder", "size": [4, 1, 1] })"));
    ASSERT_TRUE(node);
    const Mesh& mesh = *node->GetComponent<MeshFilter>()->mesh;
    // On the ellipse x²/a² + z²/b² = 1 the outward normal is along (x/a², z/b²).
    const float a = 2.0f, b = 0.5f;
    int wall = 0;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 v = mesh.vertices[i], n = mesh.normals[i];
        // Wall normals lie flat with y = 0 and cap normals point straight up or down with |y| = 1,
        // so 0.5 separates the two groups clearly.
        if (std::fabs(n.y) > 0.5f) continue;  // a cap
        ++wall;
        // At the wall point x = 1.414, z = 0.354 this gives (0.354, 0, 1.414), normalized about
        // (0.24, 0, 0.97). The normal of a round cylinder left unadjusted would be (0.71, 0, 0.71)
        // there.
        const Vector3 expected = Vector3{v.x / (a * a), 0, v.z / (b * b)}.Normalized();
        ExpectNear(n, expected, "wall vertex " + std::to_string(i));
    }
    // Without this the test would pass on a mesh in which every vertex was skipped as a cap.
    EXPECT_GT(wall, 0);
}

TEST_F(MeshTemplateFieldsTest, ColourAndMaterialFieldsMakeTheFirstMaterialAndARuntimeAssignmentReplacesIt) {
    Node* root = Build("Prefabs/Painted", R"({ "name": "Painted", "children": [
        { "name": "Red", "components": [ { "type": "MeshRenderer", "fields": { "color": "#CC3333" } } ] },
        { "name": "Named", "components": [ { "type": "MeshRenderer",
            "fields": { "material": "Materials/Ground", "color": [0.2, 0.4, 0.6, 0.5] } } ] },
        { "name": "Bare", "components": [ { "type": "MeshRenderer" } ] } ] })");
    ASSERT_TRUE(root);
    const auto* red = root->Find("Red")->GetComponent<MeshRenderer>();
    ASSERT_EQ(red->materials.size(), 1u);
    // Hex pairs are divided by 255: CC is 204, which gives 0.8, and 33 is 51, which gives 0.2.
    EXPECT_NEAR(red->material()->color.r, 0.8f, 1e-3f);
    EXPECT_NEAR(red->material()->color.g, 0.2f, 1e-3f);
    EXPECT_NEAR(red->material()->color.b, 0.2f, 1e-3f);
    // A colour alone is enough to create a material, and that material stays unnamed.
    EXPECT_EQ(red->material()->name, "");

    auto* named = root->Find("Named")->GetComponent<MeshRenderer>();
    ASSERT_EQ(named->materials.size(), 1u);
    EXPECT_EQ(named->material()->name, "Materials/Ground");
    // Both fields feed one material: the name and the colour end up in the same entry, and the
    // fourth number is kept as alpha.
    EXPECT_EQ(named->material()->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));

    // With neither field written the list stays empty, so code reading the first material has to
    // expect that there is none.
    EXPECT_TRUE(root->Find("Bare")->GetComponent<MeshRenderer>()->materials.empty());

    Material touch;
    touch.name = "Materials/Touch";
    // Assigns through the list, after which material() must return the new value instead of
    // something remembered from the template fields.
    named->materials.front() = touch;
    EXPECT_EQ(*named->material(), touch);
}

TEST_F(MeshTemplateFieldsTest, ACopyOfALiveNodeKeepsItsShapeAndColourInAMeshOfItsOwn) {
    Node* original = Build("Prefabs/Crate", R"({ "name": "Crate", "children": [
        { "name": "Look", "components": [
            { "type": "MeshFilter", "fields": { "primitive": "Box", "size": [0.4, 0.4, 0.4] } },
            { "type": "MeshRenderer", "fields": { "color": [0.6, 0.4, 0.2] } } ] },
        { "name": "Bare", "components": [ { "type": "MeshRenderer" } ] } ] })");
    ASSERT_TRUE(original);
    Node* copy = Instantiate(*original, nullptr);
    ASSERT_TRUE(copy);
    const auto* from = original->Find("Look")->GetComponent<MeshFilter>();
    const auto* to = copy->Find("Look")->GetComponent<MeshFilter>();
    ASSERT_TRUE(to && to->mesh);
    // The pointers differ, so reshaping one node cannot alter the other.
    EXPECT_NE(to->mesh, from->mesh);
    // The copy carries the primitive setting along with the triangles, so it is still known as a
    // box.
    EXPECT_EQ(to->primitive(), MeshPrimitive::Box);
    ExpectNear(to->mesh->bounds().size(), {0.4f, 0.4f, 0.4f}, "copied box");
    const auto* paint = copy->Find("Look")->GetComponent<MeshRenderer>();
    ASSERT_EQ(paint->materials.size(), 1u);
    // Three numbers were written, so alpha takes the value 1.
    EXPECT_EQ(paint->material()->color, (Color{0.6f, 0.4f, 0.2f, 1.0f}));
    // A renderer without a material does not gain one by being copied.
    EXPECT_TRUE(copy->Find("Bare")->GetComponent<MeshRenderer>()->materials.empty());
}

TEST_F(MeshTemplateFieldsTest, SettingNoPrimitiveDropsOnlyAMeshTheFilterBuilt) {
    Node* node = Node::Create(engine, "Holder");
    auto* filter = node->AddComponent<MeshFilter>();
    filter->SetPrimitive(MeshPrimitive::Box);
    ASSERT_TRUE(filter->mesh);
    // Holding a second reference keeps the first mesh alive. Otherwise the new one could be
    // allocated at the same address and the pointer comparison below would prove nothing.
    const std::shared_ptr<Mesh> built = filter->mesh;
    filter->SetSize({2, 2, 2});
    EXPECT_NE(filter->mesh, built);  // a new mesh: whoever shares the old one keeps it
    // The old mesh still measures 1 on each axis: SetSize built a replacement instead of editing
    // shared vertices.
    EXPECT_EQ(built->bounds().size(), Vector3::one());
    filter->SetPrimitive(MeshPrimitive::None);
    EXPECT_EQ(filter->mesh, nullptr);

    // This mesh is assigned from outside, so the filter did not build it and must leave it alone
    // when the primitive is None.
    auto given = std::make_shared<Mesh>(Mesh::Quad());
    filter->mesh = given;
    filter->SetPrimitive(MeshPrimitive::None);
    EXPECT_EQ(filter->mesh, given);
}

TEST_F(MeshTemplateFieldsTest, AnUnknownPrimitiveIsReportedWithFileAndPlaceAndBuildsNothing) {
    res.Write("Prefabs/Odd.json", R"({ "name": "Odd", "children": [ { "name": "Look", "components": [
        { "type": "MeshFilter", "fields": { "primitive": "Sphere", "size": [1, 1, 1] } } ] } ] })");
    std::vector<std::string> lines;
    for (const Problem& p : engine.templates().Validate("Prefabs/Odd")) lines.push_back(p.ToString());
    // Compares the whole list, so exactly one problem is allowed, and its text has to give the
    // file, node path, component, field and the accepted names.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Prefabs/Odd.json: Odd/Look, MeshFilter.primitive: bad value \"Sphere\" for enum "
                         "MeshPrimitive (names: None, Box, Cylinder, Quad)"}));
    LogCapture log;
    EXPECT_EQ(engine.templates().Instantiate("Prefabs/Odd"), nullptr);
    // Nothing else was created in this engine, so a plain 0 shows that no partly built tree was
    // left behind.
    EXPECT_EQ(engine.rootCount(), 0u);
}

TEST_F(MeshTemplateFieldsTest, ANegativeSizeIsNamedInTheLogAndTakenByItsMagnitude) {
    LogCapture log;
    Node* node = Build("Prefabs/Flipped", Shape(R"({ "primitive": "Box", "size": [2, -3, 1] })"));
    // Unlike an unknown primitive, a negative length does not stop the build; it is logged and the
    // node appears.
    ASSERT_TRUE(node);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "MeshFilter on Shape: size y must be a finite length >= 0, got -3"));
    // The -3 on y counts as 3, while x and z keep their written values of 2 and 1.
    ExpectNear(node->GetComponent<MeshFilter>()->mesh->bounds().size(), {2, 3, 1}, "flipped box");
}

}  // namespace
