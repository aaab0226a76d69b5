/*
 * Compiles a JSON template into a flat node list, or into a list of problems. Nodes are read depth
 * first; an include is compiled through the caller's function, and its nodes are spliced in with
 * shifted indexes. Field values are decoded on the way, but references wait until the whole list
 * exists, because a path may name a node written later. Errors are collected rather than thrown,
 * and most of them skip just the faulty part so that one run reports many. A single problem is
 * enough to withhold the template.
 */
#include "engine/template/TemplateCompiler.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"
#include "engine/template/ComponentRegistry.h"

namespace engine {

namespace {

// Prints a JSON value on one line for a message. Text over 60 characters is cut to 57 plus "...",
// so the result is 60 at most.
std::string Show(const Json::Value& v) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string text = Json::writeString(builder, v);
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Strips folders and the last extension: "UI/UIMain.json" gives "UIMain". Without a slash, npos +
// 1 wraps to 0 and the whole string is kept. A dot in first place does not count as an extension,
// so the name cannot come out empty because of it.
std::string BaseName(const std::string& path) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts "#RRGGBB" and "#RRGGBBAA". For "#FF8000" the pairs give 255, 128 and 0, so the channels
// are 1, about 0.502 and 0, and alpha keeps its preset 1. `out` is written only on success.
bool ParseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

/// Reads an array of `min`..`max` finite numbers into `out`; returns the count, 0 on failure.
std::size_t ReadFloats(const Json::Value& v, std::size_t min, std::size_t max, float* out) {
    // Zero can stand for failure because callers ask for at least two numbers. `out` needs room
    // for `max` floats and may be partly written when a later element fails.
    if (!v.isArray() || v.size() < min || v.size() > max) return 0;
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
        if (!v[i].isNumeric()) return 0;
        double d = v[i].asDouble();
        // The range is tested before the cast, since converting a double beyond float's range is
        // undefined behaviour.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return 0;
        out[i] = static_cast<float>(d);
    }
    return v.size();
}

bool IsReference(FieldKind kind) { return kind == FieldKind::NodeRef || kind == FieldKind::ComponentRef; }

// Holds the state of one compilation. Nodes, components, fields and values are addressed by index
// throughout, because the vectors that hold them grow and may move their elements.
class Compiler {
public:
    Compiler(const std::string& path, const ComponentRegistry& registry, const TemplateCompiler::IncludeFn& include)
        : path_(path), file_(TemplateCompiler::FileName(path)), registry_(registry), include_(include) {}

    CompiledTemplate Run() {
        // The name is checked before any read, so a refused path never reaches the file system
        // from here.
        if (!Resources::IsSafeName(file_)) {
            Fail("", "refused template name: names are relative paths inside the resources folder, without \"..\"");
            return Finish();
        }
        auto text = Resources::ReadText(file_);
        if (!text) {
            Fail("", "template file not found");
            return Finish();
        }
        std::optional<Json::Value> parsed = JsonReader::Read(*text, file_, problems_);
        if (!parsed) return Finish();
        const Json::Value& root = *parsed;
        if (!root.isObject()) {
            Fail("", "a template must be a JSON object (its root node), got " + Show(root));
            return Finish();
        }
        // Parent -1 marks the root. The empty slot tells CompileNode that there is no position
        // inside a parent to report.
        CompileNode(root, -1, "", "");
        // Paths run from this template's root and may lead into included nodes, so they are
        // resolved only after every include has been spliced in.
        ResolveReferences();
        CheckTemplateRefs();
        return Finish();
    }

private:
    // A reference whose path is still to be resolved. The four indexes lead to the TemplateValue
    // that receives the result; a pointer to it would dangle once a vector reallocates.
    struct PendingRef {
        int node, component, field, value;
        std::string path;
        const ComponentType* explicitType;  // named by the reference, or null: the field's class
        const FieldInfo* info;
        std::string where;
    };
    struct PendingTemplateRef {
        std::string path;
        std::string where;
    };

    // Hands out either a template or problems, never both. The node list and the problems are
    // moved out, so this is the last step of a run.
    CompiledTemplate Finish() {
        CompiledTemplate out;
        if (problems_.empty() && !nodes_.empty()) {
            out.result = std::make_shared<Template>(path_, file_, std::move(nodes_));
        } else {
            if (problems_.empty()) Fail("", "the template has no root node");
            // Including the same faulty template twice brings its problems in twice, hence the
            // clean-up.
            RemoveDuplicates(problems_);
            out.problems = std::move(problems_);
        }
        return out;
    }

    void Fail(const std::string& where, std::string message) {
        problems_.push_back({file_, where, {}, std::move(message)});
    }

    // Turns a misspelt key into an error instead of letting it be silently ignored. `v` must
    // already be known to be an object, as getMemberNames needs one. Each unknown key is reported,
    // and compiling goes on.
    void CheckKeys(const Json::Value& v, std::initializer_list<const char*> allowed, const std::string& where) {
        for (const auto& key : v.getMemberNames()) {
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (known) continue;
            std::string list;
            for (const char* a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
            Fail(where, "unknown key " + Quote(key) + " (expected: " + list + ")");
        }
    }

    // Node ---------------------------------------------------------------------

    void CompileNode(const Json::Value& v, int parent, const std::string& parentWhere, const std::string& slot) {
        // `slot` is the node's position in its parent, such as "UIMain/Panel/children[2]". It
        // names the node in messages for as long as no proper name is known.
        if (!v.isObject()) {
            Fail(slot, "a node must be a JSON object, got " + Show(v));
            return;
        }
        std::string name;
        if (v.isMember("name")) {
            const Json::Value& n = v["name"];
            if (n.isString() && !n.asString().empty()) name = n.asString();
            else Fail(slot.empty() ? BaseName(path_) : slot, "\"name\" must be a non-empty string, got " + Show(n));
        } else if (parent < 0 && !v.isMember("include")) {
            // A root may leave its name out and take it from the path: "UI/UIMain" gives "UIMain".
            // Other nodes must be named, except includes, which can keep the name of the included
            // root.
            name = BaseName(path_);
        } else if (!v.isMember("include")) {
            Fail(slot, "node without \"name\"");
        }
        // A node "btnOk" under "UIMain/Panel" is reported as "UIMain/Panel/btnOk"; a nameless one
        // falls back to its slot.
        const std::string where = name.empty() ? slot : parent < 0 ? name : parentWhere + "/" + name;

        if (v.isMember("include")) {
            CompileInclude(v, parent, name, where);
            return;
        }
        CheckKeys(v, {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"},
                  where);

        TemplateNode node;
        // An empty name at this point has already been reported. The slot only lets the walk go on
        // and find further problems.
        node.name = name.empty() ? slot : name;
        node.parent = parent;
        node.file = file_;
        node.where = where;
        ApplyNodeKeys(v, node, where);
        // The index is what children and components receive. A reference to the node would not
        // survive the pushes made while its children compile.
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back(std::move(node));

        if (v.isMember("components")) CompileComponents(v["components"], index, where);
        if (v.isMember("children")) {
            const Json::Value& children = v["children"];
            if (!children.isArray()) {
                Fail(where, "\"children\" must be an array, got " + Show(children));
                return;
            }
            for (Json::ArrayIndex i = 0; i < children.size(); ++i)
                CompileNode(children[i], index, where, where + "/children[" + std::to_string(i) + "]");
        }
    }

    // The keys a node and an include override share.
    void ApplyNodeKeys(const Json::Value& v, TemplateNode& node, const std::string& where) {
        // Absent keys leave the node untouched. A plain node therefore keeps the defaults of
        // TemplateNode, and an included root keeps what its own file gave it.
        if (v.isMember("active")) {
            if (v["active"].isBool()) node.active = v["active"].asBool();
            else Fail(where, "\"active\" must be true or false, got " + Show(v["active"]));
        }
        if (v.isMember("tag")) {
            if (v["tag"].isString()) node.tag = v["tag"].asString();
            else Fail(where, "\"tag\" must be a string, got " + Show(v["tag"]));
        }
        if (v.isMember("layer")) {
            const Json::Value& l = v["layer"];
            // A value that is not a string is mapped to -1, so it shares the error path of an
            // unknown layer name.
            int layer = l.isString() ? Layers::NameToLayer(l.asString()) : -1;
            if (layer >= 0) node.layer = layer;
            else Fail(where, "\"layer\" must be a layer name, got " + Show(l));
        }
        float f[3];
        if (v.isMember("position")) {
            if (ReadFloats(v["position"], 3, 3, f)) node.position = {f[0], f[1], f[2]};
            else Fail(where, "\"position\" must be [x, y, z], got " + Show(v["position"]));
        }
        if (v.isMember("rotation")) {
            // Angles become a quaternion here, once, so building an instance needs no conversion.
            if (ReadFloats(v["rotation"], 3, 3, f)) node.rotation = Quaternion::Euler(f[0], f[1], f[2]);
            else Fail(where, "\"rotation\" must be Euler angles [x, y, z], got " + Show(v["rotation"]));
        }
        if (v.isMember("scale")) {
            if (ReadFloats(v["scale"], 3, 3, f)) node.scale = {f[0], f[1], f[2]};
            else Fail(where, "\"scale\" must be [x, y, z], got " + Show(v["scale"]));
        }
    }

    // Splices another template in as a child of `parent`, or as the root when `parent` is -1. The
    // steps depend on their order: nodes are appended first, then the keys written beside
    // "include" change the new root, and the overrides come last because they search the spliced
    // tree.
    void CompileInclude(const Json::Value& v, int parent, const std::string& name, const std::string& where) {
        CheckKeys(v, {"include", "name", "active", "tag", "layer", "position", "rotation", "scale", "overrides"},
                  where);
        const Json::Value& inc = v["include"];
        if (!inc.isString() || inc.asString().empty()) {
            Fail(where, "\"include\" must be a template name, got " + Show(inc));
            return;
        }
        const std::string included = inc.asString();
        if (!Resources::IsSafeName(included)) {
            Fail(where, "refused include " + Quote(included) + ": names are relative paths without \"..\"");
            return;
        }
        std::string cycle;
        // A cycle comes back as text in `cycle`. It is tested before the result so that the
        // message shows the loop rather than a general failure.
        const CompiledTemplate* inner = include_(included, cycle);
        if (!cycle.empty()) {
            Fail(where, "include cycle: " + cycle);
            return;
        }
        if (!inner || !inner->result) {
            Fail(where, "included template " + Quote(included) + " has errors");
            // The inner problems keep their own file names, so the reader is led to the place of
            // the mistake as well as to the include.
            if (inner) problems_.insert(problems_.end(), inner->problems.begin(), inner->problems.end());
            return;
        }
        // Indexes inside the included template count from 0 and must be shifted. With 5 nodes
        // already present, its node 2 with parent 1 becomes node 7 with parent 6, while its root
        // takes `parent`.
        const int offset = static_cast<int>(nodes_.size());
        for (const TemplateNode& n : inner->result->nodes()) {
            // Works on a copy, since the included template is immutable and may serve other users.
            TemplateNode copy = n;
            copy.parent = n.parent < 0 ? parent : n.parent + offset;
            // The included template resolved its references in its own compilation, so they are
            // plain node indexes and shift like the parents do. Null stays -1. A component index
            // counts within its node and needs no change.
            for (auto& c : copy.components)
                for (auto& f : c.fields)
                    if (IsReference(f.field->kind))
                        for (auto& value : f.values)
                            if (value.node >= 0) value.node += offset;
            nodes_.push_back(std::move(copy));
        }
        // This reference stays valid to the end of the method, because neither the keys nor the
        // overrides append nodes.
        TemplateNode& root = nodes_[static_cast<std::size_t>(offset)];
        if (!name.empty()) root.name = name;
        // The spliced root now belongs to the place of the include, so its file and path are
        // changed to match. The nodes below it keep their origin.
        root.file = file_;
        root.where = parent < 0 ? root.name : where.empty() ? root.name : where;
        ApplyNodeKeys(v, root, where);
        if (v.isMember("overrides")) ApplyOverrides(v["overrides"], offset, where);
    }

    // "overrides": [{"node": "Unlock/Model", "type": "MeshRenderer", "fields": {...}}]: each
    // entry sets fields of the first component of that type on a node of the included tree
    // (the path runs from the included root, "." for the root itself). A field written here
    // replaces the included value in place, so fields keep their order.
    void ApplyOverrides(const Json::Value& list, int root, const std::string& where) {
        if (!list.isArray()) {
            Fail(where, "\"overrides\" must be an array of {node, type, fields}, got " + Show(list));
            return;
        }
        // Child lists are built once for all entries. The included tree was just appended, so it
        // fills the list from `root` to the end, and every node after `root` has a parent inside
        // that tree.
        std::vector<std::vector<int>> children(nodes_.size());
        for (std::size_t i = static_cast<std::size_t>(root) + 1; i < nodes_.size(); ++i)
            children[static_cast<std::size_t>(nodes_[i].parent)].push_back(static_cast<int>(i));
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const Json::Value& o = list[i];
            const std::string owhere = where + ", overrides[" + std::to_string(i) + "]";
            if (!o.isObject()) {
                Fail(owhere, "an override must be a JSON object, got " + Show(o));
                continue;
            }
            CheckKeys(o, {"node", "type", "fields"}, owhere);
            // Reading a missing key of a const JSON object gives null, so this one test covers
            // both absent keys and keys of the wrong type.
            if (!o["node"].isString() || !o["type"].isString() || !o["fields"].isObject()) {
                Fail(owhere, "an override needs \"node\" (a path), \"type\" (a component type) and \"fields\"");
                continue;
            }
            const int node = FindPathFrom(root, o["node"].asString(), children, owhere);
            // FindPathFrom has already reported why the path failed.
            if (node < 0) continue;
            const std::string typeName = o["type"].asString();
            const ComponentType* type = registry_.Find(typeName);
            if (!type) {
                Fail(owhere, "unknown component type " + Quote(typeName));
                continue;
            }
            auto& components = nodes_[static_cast<std::size_t>(node)].components;
            int component = -1;
            // A derived class fits too: an entry that names a base type reaches the first
            // component that is of it or derives from it.
            for (std::size_t k = 0; k < components.size() && component < 0; ++k)
                if (components[k].type->IsA(type->type())) component = static_cast<int>(k);
            if (component < 0) {
                Fail(owhere, "node " + Quote(o["node"].asString()) + " has no " + typeName + " component");
                continue;
            }
            const Json::Value& fields = o["fields"];
            auto& fieldList = components[static_cast<std::size_t>(component)].fields;
            // Separates the fields that were there from those this entry appends, which the merge
            // below relies on.
            const std::size_t before = fieldList.size();
            for (const std::string& fieldName : fields.getMemberNames()) {
                const std::string fwhere = owhere + "." + fieldName;
                // Looked up on the type the entry names, which may be a base of the component's
                // own class.
                const FieldInfo* info = type->FindField(fieldName);
                if (info && !info->record.empty()) info = nullptr;  // members are written inside their record
                if (!info && CompileRecord(fields[fieldName], *type, fieldName, node, component, fwhere)) continue;
                if (!info) {
                    Fail(fwhere, typeName + " has no field " + Quote(fieldName));
                    continue;
                }
                if (IsReference(info->kind)) {
                    Fail(fwhere, "an override cannot set a reference; write it in the included template");
                    continue;
                }
                CompileField(fields[fieldName], *info, node, component, fwhere);
            }
            // Each new value takes the place of the included one, so fields keep their order.
            std::vector<bool> moved(fieldList.size(), false);
            // Suppose the component has fields a, b, c and the entry writes b and d. The list is
            // then a, b, c, b, d with `before` at 3. The new b moves into slot 1 and is marked,
            // while d has no counterpart and stays, leaving a, b, c, d.
            for (std::size_t added = before; added < fieldList.size(); ++added)
                for (std::size_t old = 0; old < before; ++old)
                    if (fieldList[old].field == fieldList[added].field) {
                        fieldList[old] = std::move(fieldList[added]);
                        moved[added] = true;
                        break;
                    }
            // Erasing runs from the back so that the indexes still to be visited, and their marks,
            // keep matching.
            for (std::size_t i = fieldList.size(); i-- > before;)
                if (moved[i]) fieldList.erase(fieldList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // Components and fields ----------------------------------------------------

    void CompileComponents(const Json::Value& list, int node, const std::string& where) {
        // A faulty entry is skipped and the rest are still compiled. Entries with an error
        // therefore do not take up an index in the node's component list.
        if (!list.isArray()) {
            Fail(where, "\"components\" must be an array, got " + Show(list));
            return;
        }
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const Json::Value& c = list[i];
            std::string cwhere = where + ", components[" + std::to_string(i) + "]";
            if (!c.isObject()) {
                Fail(cwhere, "a component must be a JSON object, got " + Show(c));
                continue;
            }
            CheckKeys(c, {"type", "enabled", "fields"}, cwhere);
            if (!c["type"].isString()) {
                Fail(cwhere, "component without \"type\"");
                continue;
            }
            const std::string typeName = c["type"].asString();
            const ComponentType* type = registry_.Find(typeName);
            if (!type) {
                Fail(cwhere, "unknown component type " + Quote(typeName));
                continue;
            }
            // Once the type is known, messages use it instead of the position: "UIMain/Panel,
            // components[1]" becomes "UIMain/Panel, Mover".
            cwhere = where + ", " + typeName;
            // Checked here so that Build can call Create on every component without testing for
            // it.
            if (!type->CanCreate()) {
                Fail(cwhere,
                     "component type " + typeName + " cannot be created (abstract, or no public default constructor)");
                continue;
            }
            TemplateComponent tc;
            tc.type = type;
            if (c.isMember("enabled")) {
                if (c["enabled"].isBool()) tc.enabled = c["enabled"].asBool();
                else Fail(cwhere, "\"enabled\" must be true or false, got " + Show(c["enabled"]));
            }
            auto& components = nodes_[static_cast<std::size_t>(node)].components;
            const int index = static_cast<int>(components.size());
            // The component goes into the node before its fields are read, because CompileField
            // looks it up by node and component index.
            components.push_back(std::move(tc));
            if (!c.isMember("fields")) continue;
            const Json::Value& fields = c["fields"];
            if (!fields.isObject()) {
                Fail(cwhere, "\"fields\" must be an object, got " + Show(fields));
                continue;
            }
            for (const std::string& fieldName : fields.getMemberNames()) {
                const std::string fwhere = cwhere + "." + fieldName;
                const FieldInfo* info = type->FindField(fieldName);
                if (info && !info->record.empty()) info = nullptr;  // members are written inside their record
                // The record is tried before the name is called unknown. A true result means the
                // value was dealt with, be it by setting members or by reporting an error.
                if (!info && CompileRecord(fields[fieldName], *type, fieldName, node, index, fwhere)) continue;
                if (!info) {
                    Fail(fwhere, typeName + " has no field " + Quote(fieldName));
                    continue;
                }
                CompileField(fields[fieldName], *info, node, index, fwhere);
            }
        }
    }

    // A record field ("paddingInfo": {"left": 10}): each member compiles as its own field.
    // False when the type has no record of that name.
    bool CompileRecord(const Json::Value& v, const ComponentType& type, const std::string& name, int node,
                       int component, const std::string& where) {
        // Members are registered as flat fields with dotted names, such as "paddingInfo.left",
        // that carry the record's name.
        std::vector<const FieldInfo*> members;
        for (const FieldInfo* f : type.Fields())
            if (f->record == name) members.push_back(f);
        if (members.empty()) return false;
        std::string expected;
        // Cuts off the record name and its dot for the message: "paddingInfo" has 11 characters,
        // so "paddingInfo.left" is read from position 12 and gives "left".
        for (const FieldInfo* f : members) expected += (expected.empty() ? "" : ", ") + f->name.substr(name.size() + 1);
        if (!v.isObject()) {
            Fail(where, "expects a record (a JSON object of " + expected + "), got " + Show(v));
            // True although the value is wrong: the record exists and the error is reported, so
            // the caller must not add that the field is unknown.
            return true;
        }
        for (const std::string& part : v.getMemberNames()) {
            const FieldInfo* info = type.FindField(name + "." + part);
            // Only the members written in the JSON are compiled; the others get no entry and keep
            // what the component itself starts with.
            if (!info || info->record != name) {
                Fail(where + "." + part, "unknown member " + Quote(part) + " (expected: " + expected + ")");
                continue;
            }
            CompileField(v[part], *info, node, component, where + "." + part);
        }
        return true;
    }

    void CompileField(const Json::Value& v, const FieldInfo& info, int node, int component, const std::string& where) {
        auto& tc = nodes_[static_cast<std::size_t>(node)].components[static_cast<std::size_t>(component)];
        // The place the field will take when it is pushed at the end. Pending references store
        // this number in advance, so nothing may be added to this component's fields in between.
        const int fieldIndex = static_cast<int>(tc.fields.size());
        TemplateField field;
        field.field = &info;
        if (info.list) {
            if (!v.isArray()) {
                Fail(where, "expects " + info.Describe() + " (a JSON array), got " + Show(v));
                // Leaves before any element is decoded, so no pending reference can point to the
                // field that was not added.
                return;
            }
            for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
                TemplateValue value;
                Decode(v[i], info, value, where + "[" + std::to_string(i) + "]",
                       {node, component, fieldIndex, static_cast<int>(i), {}, nullptr, &info, {}});
                // Pushed even when decoding failed, which keeps each value at its index in the
                // JSON array, the index its pending reference holds. The failure itself is on
                // record and prevents a result.
                field.values.push_back(std::move(value));
            }
        } else {
            TemplateValue value;
            Decode(v, info, value, where, {node, component, fieldIndex, 0, {}, nullptr, &info, {}});
            // A failed decode leaves an empty value here, which no instance sees, because the
            // recorded problem withholds the template.
            field.values.push_back(std::move(value));
        }
        tc.fields.push_back(std::move(field));
    }

    // Checks a JSON value against the field's kind and stores it in the form a FieldValue travels
    // in. There is no conversion between kinds: a quoted number is an error for an int field.
    // Reference kinds store nothing yet; they complete `ref` and queue it.
    void Decode(const Json::Value& v, const FieldInfo& info, TemplateValue& out, const std::string& where,
                PendingRef ref) {
        auto wrong = [&](const std::string& expected) { Fail(where, "expects " + expected + ", got " + Show(v)); };
        float f[4];
        switch (info.kind) {
            case FieldKind::Bool:
                if (v.isBool()) out.value = v.asBool();
                else wrong("bool");
                return;
            case FieldKind::Int:
                if (v.isInt()) out.value = static_cast<std::int64_t>(v.asInt());
                else wrong("int (a whole number in 32 bits)");
                return;
            case FieldKind::Int64:
                if (v.isInt64()) out.value = static_cast<std::int64_t>(v.asInt64());
                else wrong("int64 (a whole number)");
                return;
            case FieldKind::Float:
            case FieldKind::Double: {
                const bool isFloat = info.kind == FieldKind::Float;
                // NAN stands for anything that is not a number, so one finiteness test rejects it
                // along with infinities.
                double d = v.isNumeric() ? v.asDouble() : NAN;
                // Float fields have a tighter limit than doubles: 1e39 is a valid double but lies
                // above FLT_MAX, about 3.4e38, and is refused.
                if (std::isfinite(d) && (!isFloat || std::fabs(d) <= FLT_MAX)) out.value = d;
                else wrong(isFloat ? "float" : "double");
                return;
            }
            case FieldKind::String:
                if (v.isString()) out.value = v.asString();
                else wrong("string");
                return;
            case FieldKind::Enum: {
                // An enum field must have a table; the pointer is used without a test.
                const EnumTable& table = *info.enumTable;
                std::optional<std::int64_t> value;
                if (v.isString()) value = table.Parse(v.asString());
                // Empty both for a value that is not a string and for a name the table does not
                // accept, so both get the same message with the valid names.
                if (value) out.value = *value;
                else
                    Fail(where, "bad value " + Show(v) + " for enum " + table.name() + " (names: " + table.NameList() +
                                    (table.style() == EnumStyle::Flags ? "; combine with '|'" : "") + ")");
                return;
            }
            case FieldKind::Vector2:
                if (ReadFloats(v, 2, 2, f)) out.value = Vector2{f[0], f[1]};
                else wrong("Vector2 as [x, y]");
                return;
            case FieldKind::Vector3:
                if (ReadFloats(v, 3, 3, f)) out.value = Vector3{f[0], f[1], f[2]};
                else wrong("Vector3 as [x, y, z]");
                return;
            case FieldKind::Quaternion:
                if (ReadFloats(v, 3, 3, f)) out.value = Quaternion::Euler(f[0], f[1], f[2]);
                else wrong("Quaternion as Euler angles [x, y, z]");
                return;
            case FieldKind::Color: {
                Color c;
                std::size_t n = ReadFloats(v, 3, 4, f);
                // The count tells whether alpha was written: three numbers give an opaque colour.
                // Array channels are taken as they stand, without clamping to 0..1. A string makes
                // ReadFloats return 0 and is then tried as hex.
                if (n) out.value = Color{f[0], f[1], f[2], n == 4 ? f[3] : 1.0f};
                else if (v.isString() && ParseHexColor(v.asString(), c)) out.value = c;
                else wrong("Color as [r, g, b], [r, g, b, a] or \"#RRGGBB\" / \"#RRGGBBAA\"");
                return;
            }
            case FieldKind::LayerMask: {
                if (v.isString() && v.asString() == "Everything") {
                    out.value = Layers::Everything;
                } else if (v.isString() && v.asString() == "Nothing") {
                    out.value = Layers::Nothing;
                } else if (v.isArray()) {
                    // Starts from Nothing and adds one layer at a time, so an empty array is valid
                    // and selects no layer.
                    LayerMask mask = Layers::Nothing;
                    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
                        int layer = v[i].isString() ? Layers::NameToLayer(v[i].asString()) : -1;
                        if (layer < 0) {
                            Fail(where, "unknown layer " + Show(v[i]));
                            // Gives up at the first unknown name, so a partial mask is never
                            // stored.
                            return;
                        }
                        mask = mask | Layers::MaskOf(layer);
                    }
                    out.value = mask;
                } else {
                    wrong("a list of layer names, \"Everything\" or \"Nothing\"");
                }
                return;
            }
            case FieldKind::TemplateRef:
                // Null and the empty string both mean that no template is named, and neither is
                // queued for the existence check.
                if (v.isNull() || (v.isString() && v.asString().empty())) {
                    out.value = TemplateRef{};
                } else if (v.isString() && Resources::IsSafeName(v.asString())) {
                    out.value = TemplateRef{v.asString()};
                    templateRefs_.push_back({v.asString(), where});
                } else {
                    wrong("a template name (a relative resource path without \"..\") or null");
                }
                return;
            case FieldKind::NodeRef:
                // Both indexes stay at -1, which Build turns into a null pointer.
                if (v.isNull()) return;
                if (!v.isString()) return wrong("a node path (\".\" for the root) or null");
                ref.path = v.asString();
                // The place is kept with the path, because an error found during resolving is
                // reported long after this call has returned.
                ref.where = where;
                refs_.push_back(std::move(ref));
                return;
            case FieldKind::ComponentRef: DecodeComponentRef(v, info, where, std::move(ref)); return;
        }
    }

    void DecodeComponentRef(const Json::Value& v, const FieldInfo& info, const std::string& where, PendingRef ref) {
        // A field of plain Component accepts a component of any class, so the checks against the
        // registry and the class are skipped for it.
        const bool anyComponent = info.target == typeid(Component);
        if (v.isNull()) return;
        if (v.isString()) {
            // Catches a field whose class was never registered. Without this test the error would
            // appear later as a node lacking the component, which would send the reader to the
            // wrong place.
            if (!anyComponent && !registry_.Find(info.target)) {
                Fail(where, "the field points to " + info.targetName + ", which is not a registered component type");
                return;
            }
            ref.path = v.asString();
        } else if (v.isObject()) {
            CheckKeys(v, {"node", "type"}, where);
            if (!v["node"].isString()) {
                Fail(where, "a component reference needs \"node\" (a node path), got " + Show(v));
                return;
            }
            ref.path = v["node"].asString();
            if (v.isMember("type")) {
                const ComponentType* type = v["type"].isString() ? registry_.Find(v["type"].asString()) : nullptr;
                if (!type) {
                    Fail(where, "unknown component type " + Show(v["type"]));
                    return;
                }
                // The written type may narrow the field's class but not leave it, or the pointer
                // set later would be of a class the field cannot hold.
                if (!anyComponent && !type->IsA(info.target)) {
                    Fail(where, type->name() + " is not a " + info.targetName);
                    return;
                }
                // Makes the search on the target node look for this type in place of the field's
                // own class.
                ref.explicitType = type;
            } else if (!anyComponent && !registry_.Find(info.target)) {
                Fail(where, "the field points to " + info.targetName + ", which is not a registered component type");
                return;
            }
        } else {
            Fail(where, "expects a component reference: a node path, {\"node\": path, \"type\": name} or null; got " +
                            Show(v));
            return;
        }
        ref.where = where;
        refs_.push_back(std::move(ref));
    }

    // References ---------------------------------------------------------------

    int FindPath(const std::string& path, const std::vector<std::vector<int>>& children, const std::string& where) {
        return FindPathFrom(0, path, children, where);
    }

    // Walks child names down from `root` and returns a node index. On -1 the reason has already
    // been reported, so callers just move on.
    int FindPathFrom(int root, const std::string& path, const std::vector<std::vector<int>>& children,
                     const std::string& where) {
        // Means the root only as the whole path; inside a longer path a dot is treated as an
        // ordinary child name.
        if (path == ".") return root;
        if (path.empty()) {
            Fail(where, "empty node path (use \".\" for the root, null for none)");
            return -1;
        }
        int current = root;
        std::string walked = nodes_[static_cast<std::size_t>(root)].name;
        std::size_t start = 0;
        // For "Panel/btnOk" the first round takes "Panel" and sets `start` to 6. The second finds
        // no slash, takes "btnOk" and sets `start` to 12, past the length of 11, which ends the
        // loop.
        while (start <= path.size()) {
            std::size_t slash = path.find('/', start);
            std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            start = slash == std::string::npos ? path.size() + 1 : slash + 1;
            // Empty parts are ignored, so doubled, leading and trailing slashes do no harm:
            // "Panel//btnOk" finds the same node as "Panel/btnOk".
            if (part.empty()) continue;
            std::vector<int> matches;
            for (int child : children[static_cast<std::size_t>(current)])
                if (nodes_[static_cast<std::size_t>(child)].name == part) matches.push_back(child);
            if (matches.empty()) {
                Fail(where, "no node " + Quote(path) + ": " + Quote(walked) + " has no child " + Quote(part));
                return -1;
            }
            // Siblings may share a name, but a path through such a name is refused rather than
            // settled by order, since reordering the children would silently change the target.
            if (matches.size() > 1) {
                Fail(where, "node path " + Quote(path) + " is ambiguous: " + Quote(walked) + " has " +
                                std::to_string(matches.size()) + " children named " + Quote(part));
                return -1;
            }
            current = matches.front();
            walked += "/" + part;
        }
        return current;
    }

    void ResolveReferences() {
        // Without pending references the child lists are not needed, so they are not built.
        if (refs_.empty() || nodes_.empty()) return;
        std::vector<std::vector<int>> children(nodes_.size());
        for (std::size_t i = 1; i < nodes_.size(); ++i)
            if (nodes_[i].parent >= 0)
                children[static_cast<std::size_t>(nodes_[i].parent)].push_back(static_cast<int>(i));

        for (const PendingRef& ref : refs_) {
            int target = FindPath(ref.path, children, ref.where);
            // FindPath has reported the problem; the loop goes on so that the other references are
            // checked too.
            if (target < 0) continue;
            TemplateValue& value = nodes_[static_cast<std::size_t>(ref.node)]
                                       .components[static_cast<std::size_t>(ref.component)]
                                       .fields[static_cast<std::size_t>(ref.field)]
                                       .values[static_cast<std::size_t>(ref.value)];
            if (ref.info->kind == FieldKind::NodeRef) {
                // A node reference needs no component index, which stays at -1.
                value.node = target;
                continue;
            }
            const auto& candidates = nodes_[static_cast<std::size_t>(target)].components;
            const bool anyComponent = ref.info->target == typeid(Component);
            int found = -1;
            // The first fitting component in list order wins, so a node with several of one class
            // is reached through its first.
            for (std::size_t k = 0; k < candidates.size() && found < 0; ++k) {
                const ComponentType* type = candidates[k].type;
                bool fits = ref.explicitType ? type->IsA(ref.explicitType->type())
                                             : anyComponent || type->IsA(ref.info->target);
                if (fits) found = static_cast<int>(k);
            }
            if (found < 0) {
                const std::string wanted = ref.explicitType ? ref.explicitType->name()
                                           : anyComponent   ? std::string("any")
                                                            : ref.info->targetName;
                Fail(ref.where, "node " + Quote(ref.path) + " has no " + wanted + " component");
                continue;
            }
            // Both indexes are set together and only after a match, because Build uses the
            // component index whenever the node index is not negative.
            value.node = target;
            value.component = found;
        }
    }

    void CheckTemplateRefs() {
        // Tests only that the file exists and does not compile it. Templates may thus name each
        // other in fields without forming an include cycle.
        for (const auto& ref : templateRefs_)
            if (!Resources::Exists(TemplateCompiler::FileName(ref.path)))
                Fail(ref.where, "template " + Quote(ref.path) + " not found");
    }

    const std::string path_;
    const std::string file_;
    const ComponentRegistry& registry_;
    // Held by reference, like the registry, so both must outlive the compiler; the temporary in
    // Compile meets this.
    const TemplateCompiler::IncludeFn& include_;
    // Parents stand before their children and the root is at 0, an order that Build and the
    // splicing of includes rely on.
    std::vector<TemplateNode> nodes_;
    std::vector<Problem> problems_;
    std::vector<PendingRef> refs_;
    std::vector<PendingTemplateRef> templateRefs_;
};

}  // namespace

// Uses a fresh Compiler for each call, so nothing carries over between templates. The result keeps
// pointers to the ComponentType and FieldInfo objects found through the registry, which must live
// as long as the template does.
CompiledTemplate TemplateCompiler::Compile(const std::string& path, const ComponentRegistry& registry,
                                           const IncludeFn& include) {
    return Compiler(path, registry, include).Run();
}

// Adds ".json" when the last part of the path has no dot: "UI/UIMain" becomes "UI/UIMain.json",
// while "UI/UIMain.json" is kept. Dots in folder names do not count, so "v1.2/Main" still gets the
// extension.
std::string TemplateCompiler::FileName(const std::string& path) {
    auto slash = path.find_last_of('/');
    std::string_view last = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    return last.find('.') == std::string_view::npos ? path + ".json" : path;
}

}  // namespace engine
