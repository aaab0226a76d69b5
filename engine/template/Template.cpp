/*
 * Turns a compiled template into live nodes. Build makes two passes over the flat node list: the
 * first creates nodes and components, the second sets fields, since a reference may point to a
 * node further down the list. Indexes in the template become pointers through two tables that run
 * parallel to that list.
 */
#include "engine/template/Template.h"

#include "engine/runtime/Engine.h"
#include "engine/template/ComponentType.h"

namespace engine {

// Entries without a FieldInfo are passed over; null means the template does not write the field.
const TemplateField* TemplateComponent::FindField(std::string_view name) const {
    for (const auto& f : fields)
        if (f.field && f.field->name == name) return &f;
    return nullptr;
}

Template::Template(std::string path, std::string file, std::vector<TemplateNode> nodes)
    : path_(std::move(path)), file_(std::move(file)), nodes_(std::move(nodes)) {}

// An index outside the node list gives null, as does a node without a fitting component.
const TemplateComponent* Template::FindComponent(int node, std::type_index type) const {
    if (node < 0 || static_cast<std::size_t>(node) >= nodes_.size()) return nullptr;
    for (const auto& c : nodes_[static_cast<std::size_t>(node)].components)
        if (c.type && c.type->IsA(type)) return &c;
    return nullptr;
}

// Needs at least one node, since the root is read through front().
Node* Template::Build(Engine& engine, Node* parent) const {
    std::vector<Node*> built(nodes_.size(), nullptr);
    std::vector<std::vector<Component*>> components(nodes_.size());

    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const TemplateNode& spec = nodes_[i];
        // Parents precede their children in the list, so this slot is already filled.
        Node* under = spec.parent < 0 ? parent : built[static_cast<std::size_t>(spec.parent)];
        Node* node = Node::Create(engine, spec.name, under);
        // The root goes inactive before anything is attached, so no component of the
        // instance wakes up before the whole tree and its fields are in place.
        node->SetActive(i == 0 ? false : spec.active);
        node->SetTag(spec.tag);
        // The inherited layer is read from the live parent, so it passes down a chain of nodes
        // that name none; a scene root without one gets 0.
        node->SetLayer(spec.layer >= 0 ? spec.layer : under ? under->layer() : 0);
        node->SetLocalPosition(spec.position);
        node->SetLocalRotation(spec.rotation);
        node->SetLocalScale(spec.scale);
        for (const auto& c : spec.components) {
            std::unique_ptr<Component> created = c.type->Create();
            created->SetEnabled(c.enabled);
            components[i].push_back(node->AddComponent(std::move(created)));
        }
        built[i] = node;
    }

    // Reference kinds ignore `value` and use the indexes. The casts keep a null reference typed as
    // Node* or Component*, not an empty variant.
    auto resolve = [&](const FieldInfo& info, const TemplateValue& v) -> FieldValue {
        if (info.kind == FieldKind::NodeRef)
            return v.node >= 0 ? built[static_cast<std::size_t>(v.node)] : static_cast<Node*>(nullptr);
        if (info.kind == FieldKind::ComponentRef)
            return v.node >= 0 ? components[static_cast<std::size_t>(v.node)][static_cast<std::size_t>(v.component)]
                               : static_cast<Component*>(nullptr);
        return v.value;
    };

    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const auto& specs = nodes_[i].components;
        for (std::size_t c = 0; c < specs.size(); ++c) {
            Component& target = *components[i][c];
            for (const TemplateField& f : specs[c].fields) {
                // An empty list is still set and so replaces the component's default, while a
                // single field without a value is left alone.
                if (f.field->list) {
                    std::vector<FieldValue> values;
                    values.reserve(f.values.size());
                    for (const auto& v : f.values) values.push_back(resolve(*f.field, v));
                    f.field->setList(target, values);
                } else if (!f.values.empty()) {
                    f.field->set(target, resolve(*f.field, f.values.front()));
                }
            }
        }
    }

    built.front()->SetActive(nodes_.front().active);
    return built.front();
}

}  // namespace engine
