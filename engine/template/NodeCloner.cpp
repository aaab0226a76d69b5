/*
 * Copies a live node tree in separate passes. The tree is first flattened into a list with parents
 * before children, and every component class is checked on the way, so a refusal leaves nothing
 * half built. The nodes and components are then created while two maps record which copy stands
 * for which original. Field values are copied last, with references looked up in those maps.
 */
#include "engine/template/NodeCloner.h"

#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {

namespace {

// One node to copy. `parent` is an index into the same list, -1 for the top node; the pointers are
// borrowed from the live tree.
struct Source {
    const Node* node;
    int parent;
    std::vector<std::pair<const Component*, const ComponentType*>> components;
};

// Gathers problems instead of stopping at the first, so one attempt reports every component that
// cannot be copied.
void Collect(const ComponentRegistry& registry, const Node& node, int parent, std::vector<Source>& out,
             std::vector<std::string>& problems) {
    Source source{&node, parent, {}};
    for (const auto& c : node.components()) {
        if (!c->IsAlive()) continue;
        const ComponentType* type = registry.TypeOf(*c);
        if (!type || !type->CanCreate()) {
            problems.push_back(node.GetPath() + ": component " + c->FullTypeName() +
                               (type ? " cannot be created" : " is not registered"));
            continue;
        }
        source.components.emplace_back(c.get(), type);
    }
    // The index is taken before the push and handed to the children, which are appended later and
    // so find their parent already built.
    const int index = static_cast<int>(out.size());
    out.push_back(std::move(source));
    for (std::size_t i = 0; i < node.childCount(); ++i)
        if (node.GetChild(i)->IsAlive()) Collect(registry, *node.GetChild(i), index, out, problems);
}

}  // namespace

Node* NodeCloner::Clone(const ComponentRegistry& registry, const Node& original, Node* parent) {
    std::vector<Source> sources;
    std::vector<std::string> problems;
    Collect(registry, original, -1, sources, problems);
    if (!problems.empty()) {
        for (const auto& p : problems) Log::Error("Template error: cannot copy " + original.GetPath() + ": " + p);
        return nullptr;
    }

    Engine& engine = parent ? parent->engine() : original.engine();
    std::unordered_map<const Node*, Node*> nodeCopies;
    std::unordered_map<const Component*, Component*> componentCopies;
    std::vector<Node*> built;
    built.reserve(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Node& from = *sources[i].node;
        Node* under = sources[i].parent < 0 ? parent : built[static_cast<std::size_t>(sources[i].parent)];
        Node* node = Node::Create(engine, from.name(), under);
        node->SetActive(i == 0 ? false : from.activeSelf());
        node->SetTag(from.tag());
        node->SetLayer(from.layer());
        node->SetLocalPosition(from.localPosition());
        node->SetLocalRotation(from.localRotation());
        node->SetLocalScale(from.localScale());
        for (const auto& [component, type] : sources[i].components) {
            std::unique_ptr<Component> created = type->Create();
            created->SetEnabled(component->enabled());
            componentCopies[component] = node->AddComponent(std::move(created));
        }
        nodeCopies[&from] = node;
        built.push_back(node);
    }

    // A pointer missing from the maps, null included, passes through unchanged.
    auto remap = [&](FieldValue value) {
        if (auto* n = std::get_if<Node*>(&value)) {
            if (auto it = nodeCopies.find(*n); it != nodeCopies.end()) *n = it->second;
        } else if (auto* c = std::get_if<Component*>(&value)) {
            if (auto it = componentCopies.find(*c); it != componentCopies.end()) *c = it->second;
        }
        return value;
    };
    // Runs after all nodes exist, because a field may refer to a node or component that comes
    // later in the list.
    for (const Source& source : sources) {
        for (const auto& [component, type] : source.components) {
            Component& copy = *componentCopies[component];
            for (const FieldInfo* field : type->Fields()) {
                if (field->list) {
                    std::vector<FieldValue> values = field->getList(*component);
                    for (auto& v : values) v = remap(std::move(v));
                    field->setList(copy, values);
                } else {
                    field->set(copy, remap(field->get(*component)));
                }
            }
        }
    }

    // Activation waits until all fields are set, so no component of the copy wakes with partial
    // data.
    built.front()->SetActive(original.activeSelf());
    return built.front();
}

}  // namespace engine
