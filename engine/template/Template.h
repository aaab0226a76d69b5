#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/template/FieldValue.h"

namespace engine {

class ComponentType;
class Engine;
struct FieldInfo;

/// One value of a field as compiled from a template. References are indexes into
/// the template's node list (and that node's component list), resolved when the
/// template is compiled; -1 means null.
struct TemplateValue {
    FieldValue value;
    int node = -1;
    int component = -1;
};

struct TemplateField {
    const FieldInfo* field = nullptr;
    std::vector<TemplateValue> values;  // one value for a single field
};

struct TemplateComponent {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<TemplateField> fields;

    const TemplateField* FindField(std::string_view name) const;
};

struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = -1;  // -1: the parent's layer
    bool active = true;
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale = Vector3::one();
    int parent = -1;  // index in the node list; -1 for the root
    std::vector<TemplateComponent> components;
    std::string file;   // the file the node was written in (includes keep theirs)
    std::string where;  // its path inside that file
};

/// A compiled template: a flat node list in depth-first order (parents before their
/// children, siblings in order), includes spliced in and every field checked and
/// decoded. Immutable once made, so it can be cached and instantiated many times.
class Template {
public:
    Template(std::string path, std::string file, std::vector<TemplateNode> nodes);

    /// The name it was loaded by ("UI/UIMain") and its file ("UI/UIMain.json").
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    const std::vector<TemplateNode>& nodes() const { return nodes_; }
    const TemplateNode& root() const { return nodes_.front(); }

    /// The first component of `node` whose class is `type` or derives from it; null if none.
    const TemplateComponent* FindComponent(int node, std::type_index type) const;
    template <class T>
    const TemplateComponent* RootComponent() const {
        return FindComponent(0, typeid(T));
    }

    /// Builds the node tree under `parent` (a scene root when null). The root stays
    /// inactive while components are added and fields set, then takes the template's
    /// active flag, so creation and enable run with every field already in place.
    Node* Build(Engine& engine, Node* parent) const;

private:
    std::string path_;
    std::string file_;
    std::vector<TemplateNode> nodes_;
};

}  // namespace engine
