/*
 * Checks a projector's layer filter, its loading from a template, and the texture slots of a
 * material. The filter and the template tests share the same idea of a bit mask of ignored layers,
 * set directly in one and from layer names in the other. The material test needs no engine and
 * follows one slot through binding, replacing and unbinding.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Projector.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateTestSupport.h"

using namespace engine;

namespace {

TEST(ProjectorTest, ReceivesEveryLayerButTheIgnoredOnes) {
    Engine engine;
    auto* projector = Node::Create(engine, "Shadow")->AddComponent<Projector>();
    projector->ignoreLayers = Layers::MaskOf(Layers::Character) | Layers::MaskOf(Layers::UI);
    struct Case {
        int layer;
        bool receives;
    };
    // The last two cases lie just outside the valid layers, one below and one past the end. They
    // are refused although the ignore mask does not mention them.
    for (const Case& c : {Case{Layers::Default, true}, Case{Layers::Ground, true}, Case{Layers::Character, false},
                          Case{Layers::UI, false}, Case{-1, false}, Case{Layers::Count, false}}) {
        SCOPED_TRACE(c.layer);
        EXPECT_EQ(projector->ReceivesLayer(c.layer), c.receives);
    }
}

TEST(ProjectorTest, ATemplateSetsItsSettings) {
    tpltest::TempResources resources;
    // The field names match the component's members, whole numbers are accepted for float fields,
    // and the list of layer names becomes a combined mask.
    resources.Write("Prefabs/Shadow.json", R"({
        "name": "Shadow",
        "components": [{"type": "Projector", "fields": {
            "orthographic": true, "orthographicSize": 23, "fieldOfView": 30, "aspectRatio": 2,
            "nearClipPlane": 0.5, "farClipPlane": 40, "ignoreLayers": ["Character", "UI"]}}]
    })");
    Engine engine;
    Node* shadow = engine.templates().Instantiate("Prefabs/Shadow");
    // Stops here on a failed load, since the lines below use the pointer.
    ASSERT_TRUE(shadow);
    auto* projector = shadow->GetComponent<Projector>();
    ASSERT_TRUE(projector);
    EXPECT_TRUE(projector->orthographic);
    EXPECT_FLOAT_EQ(projector->orthographicSize, 23);
    EXPECT_FLOAT_EQ(projector->fieldOfView, 30);
    EXPECT_FLOAT_EQ(projector->aspectRatio, 2);
    EXPECT_FLOAT_EQ(projector->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(projector->farClipPlane, 40);
    EXPECT_EQ(projector->ignoreLayers, Layers::MaskOf(Layers::Character) | Layers::MaskOf(Layers::UI));
}

TEST(MaterialTextureTest, SlotsBindReplaceAndUnbindTextures) {
    Material material;
    auto shadow = std::make_shared<RenderTexture>();
    auto other = std::make_shared<RenderTexture>();
    EXPECT_EQ(material.GetTexture("_ShadowTex"), nullptr);

    material.SetTexture("_ShadowTex", shadow);
    material.SetTexture("_MainTex", other);
    EXPECT_EQ(material.GetTexture("_ShadowTex"), shadow);
    EXPECT_EQ(material.GetTexture("_MainTex"), other);

    // Setting a bound slot changes its entry in place: there are still two entries and
    // "_ShadowTex" is still first.
    material.SetTexture("_ShadowTex", other);
    EXPECT_EQ(material.GetTexture("_ShadowTex"), other);
    ASSERT_EQ(material.textures.size(), 2u);
    EXPECT_EQ(material.textures.front().first, "_ShadowTex");

    // A null texture removes the entry instead of storing an empty one, so the count drops to 1
    // and the other slot is untouched.
    material.SetTexture("_ShadowTex", nullptr);
    EXPECT_EQ(material.GetTexture("_ShadowTex"), nullptr);
    EXPECT_EQ(material.GetTexture("_MainTex"), other);
    EXPECT_EQ(material.textures.size(), 1u);
}

}  // namespace
