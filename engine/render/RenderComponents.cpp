/*
 * Registers the render components and the names of their template fields. Plain settings are bound
 * straight to members. The renderer and filter fields go through getter and setter pairs instead,
 * because a renderer's values live inside its material list and a filter has to rebuild its mesh
 * on a change.
 */
#include "engine/render/RenderComponents.h"

#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {

namespace {

// Adds a default material when the list is empty, so `color` and `material` can be set in either
// order and land on the same entry. The reference holds only until the list grows.
Material& FirstMaterial(MeshRenderer& renderer) {
    if (renderer.materials.empty()) renderer.materials.emplace_back();
    return renderer.materials.front();
}

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.RegisterEnum<CameraClearFlags>("CameraClearFlags");
    registry.Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags);
    registry.Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambient", &Light::ambient);
    // The projector's `material` is not among its fields, so code has to assign it.
    registry.Register<Projector>("Projector")
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("ignoreLayers", &Projector::ignoreLayers);
    // Templates give a renderer its first material's name and colour; behaviours that
    // assign a material at run time replace it.
    registry.Register<MeshRenderer>("MeshRenderer")
        .Property<Color>(
            "color",
            [](const MeshRenderer& r) -> std::optional<Color> {
                // An empty list reads as nothing, which keeps it apart from a material that has
                // the default colour. Reading does not add a material; only the setters do.
                return r.material() ? std::optional<Color>(r.material()->color) : std::nullopt;
            },
            [](MeshRenderer& r, const Color& color) { FirstMaterial(r).color = color; })
        .Property<std::string>(
            "material",
            [](const MeshRenderer& r) -> std::optional<std::string> {
                // Setting this field changes the name alone; the colour stays as it was.
                return r.material() ? std::optional<std::string>(r.material()->name) : std::nullopt;
            },
            [](MeshRenderer& r, const std::string& name) { FirstMaterial(r).name = name; });
    // A filter builds its mesh from a primitive shape as soon as either field is set.
    registry.RegisterEnum<MeshPrimitive>("MeshPrimitive");
    // Either order of the two fields ends in the same mesh. Size (2, 1, 2) followed by Box stores
    // the size, then builds once; Box first builds a unit box, and the size replaces it.
    registry.Register<MeshFilter>("MeshFilter")
        .Property<MeshPrimitive>(
            "primitive", [](const MeshFilter& f) -> std::optional<MeshPrimitive> { return f.primitive(); },
            [](MeshFilter& f, const MeshPrimitive& primitive) { f.SetPrimitive(primitive); })
        .Property<Vector3>(
            "size", [](const MeshFilter& f) -> std::optional<Vector3> { return f.size(); },
            [](MeshFilter& f, const Vector3& size) { f.SetSize(size); });
}

}  // namespace engine
