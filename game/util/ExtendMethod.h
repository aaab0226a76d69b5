#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Helpers the windows and scene behaviours use everywhere. A null node, image or label
/// is logged as an error naming the operation and changes nothing.
class ExtendMethod {
public:
    /// The pixel size of a sprite by resource path, or nothing when it is unknown.
    using SpriteSizeSource = std::function<std::optional<engine::Vector2>(const std::string& spritePath)>;

    /// The node's component of type T, added when it has none.
    template <class T>
    static T* GetOrSetComponent(engine::Node* node) {
        if (!node) return NullNode<T>("GetOrSetComponent");
        return node->GetOrAddComponent<T>();
    }

    /// The descendant at the slash-separated path, inactive ones included. A missing one
    /// logs "GetWndTransform node find path:<path> transformName:<node's name>".
    static engine::Node* GetWndTransform(engine::Node* node, std::string_view path);
    /// The component T of that descendant, or nothing.
    template <class T>
    static T* GetWndComponent(engine::Node* node, std::string_view path) {
        engine::Node* found = GetWndTransform(node, path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    /// The rotation that turns the node's forward towards a world position.
    static engine::Quaternion GetLookTarget(const engine::Node* node, engine::Vector3 target);

    /// Shows the sprite named imageName in SpriteConfig, fully opaque with its colour
    /// kept, and at the sprite's own size when isNativeSize. An unknown name leaves the
    /// image as it was (the table logs it).
    static void SetImage(engine::Image* image, const std::string& imageName, bool isNativeSize = false);
    /// No sprite, fully transparent.
    static void ClearImage(engine::Image* image);
    /// Where SetImage learns a sprite's size; the interface system installs its own.
    /// Without one, native sizing keeps the current size and warns.
    static void SetSpriteSizeSource(SpriteSizeSource source);

    /// The number as a percentage with three significant digits: max(0, 2 − the decimal
    /// exponent of number × 100) decimals ("5.00%", "50.0%", "150%"); zero is "0%".
    static std::string ToPercent(float number);

    static void SetText(engine::Text* label, std::string text);

    /// Activates or deactivates the node only when its own flag differs, so an active
    /// node hears no second enable.
    static void SetActiveExpend(engine::Node* node, bool active);

    /// The selector's results, in order.
    template <class T, class F>
    static auto Map(const std::vector<T>& list, F&& selector) {
        std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> out;
        out.reserve(list.size());
        for (const T& item : list) out.push_back(selector(item));
        return out;
    }

    static void SetLocalPositionX(engine::Node* node, float x);
    static void SetLocalPositionZ(engine::Node* node, float z);

private:
    template <class T>
    static T* NullNode(std::string_view operation) {
        LogNull(operation, "node");
        return nullptr;
    }
    static void LogNull(std::string_view operation, std::string_view what);

    static inline SpriteSizeSource spriteSizeSource_;
};

}  // namespace game
