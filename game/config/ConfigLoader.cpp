/*
 * Turns the text of one configuration file into a filled and enabled asset, or into a list of
 * problems. LoadFile fetches the text and LoadText parses it, creates the asset its type field
 * names and lets that asset pull its content through JsonAssetSource. The source wraps each record
 * in a JsonRecordReader, whose reads check kind and range and leave the target as it was on
 * failure. Field problems are collected instead of ending the read, so one run reports them
 * together, and an asset is handed out only when the list is empty.
 */
#include "game/config/ConfigLoader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/json/JsonReader.h"
#include "game/config/ConfigFiles.h"
#include "game/config/ConfigTypes.h"

namespace game {
namespace {

// Words a found value for a message: scalars with their value, lists and objects by kind alone.
std::string KindOf(const Json::Value& v) {
    switch (v.type()) {
        case Json::nullValue: return "null";
        case Json::intValue: return "the number " + std::to_string(v.asLargestInt());
        case Json::uintValue: return "the number " + std::to_string(v.asLargestUInt());
        case Json::realValue: return "the number " + Json::valueToString(v.asDouble());
        case Json::stringValue: return "the string \"" + v.asString() + "\"";
        case Json::booleanValue: return v.asBool() ? "true" : "false";
        case Json::arrayValue: return "a list";
        case Json::objectValue: return "an object";
    }
    return "an unknown value";
}

// Stamps each problem with the file's name. It keeps a reference to the caller's list, which must
// outlive it; Add can be const because it changes that list and not this object.
class ProblemList {
public:
    ProblemList(std::string file, std::vector<engine::Problem>& out) : file_(std::move(file)), out_(out) {}
    void Add(std::string record, std::string field, std::string message) const {
        out_.push_back({file_, std::move(record), std::move(field), std::move(message)});
    }

private:
    std::string file_;
    std::vector<engine::Problem>& out_;
};

// Reads the fields of one record and notes each name asked for, so that the leftovers can be
// reported afterwards. The record and the problem list are held by reference and must outlive the
// reader.
class JsonRecordReader final : public RecordReader {
public:
    JsonRecordReader(const Json::Value& object, std::string record, const ProblemList& problems)
        : object_(object), record_(std::move(record)), problems_(problems) {}

    void String(std::string_view field, std::string& out, Use use) const override {
        const Json::Value* v = Field(field, use);
        if (!v) return;
        if (v->isString()) out = v->asString();
        else Wrong(std::string(field), "a string", *v);
    }

    /// Every stored field that no read named.
    void ReportUnknownFields() const {
        // Right only after the record class has made its reads, since a field not yet asked for
        // would count as unknown. A field that failed its check is in named_ too, so it is not
        // reported a second time.
        for (const std::string& name : object_.getMemberNames())
            if (std::find(named_.begin(), named_.end(), name) == named_.end())
                problems_.Add(record_, name, "unknown field");
    }

protected:
    void ReadInt(std::string_view field, int& out, const Range& range, Use use) const override {
        if (const Json::Value* v = Field(field, use)) IntValue(*v, std::string(field), range, out);
    }
    void ReadFloat(std::string_view field, float& out, const Range& range, Use use) const override {
        if (const Json::Value* v = Field(field, use)) FloatValue(*v, std::string(field), range, out);
    }
    void ReadDouble(std::string_view field, double& out, const Range& range, Use use) const override {
        const Json::Value* v = Field(field, use);
        if (!v) return;
        // isDouble also holds for integers, so a stored 5 is accepted here.
        if (!v->isDouble()) Wrong(std::string(field), "a number", *v);
        else if (InRange(std::string(field), range, v->asDouble())) out = v->asDouble();
    }
    void ReadIntList(std::string_view field, std::vector<int>& out, const Range& range, Use use) const override {
        ReadList(field, use, out, [&](const Json::Value& v, const std::string& name, int& value) {
            return IntValue(v, name, range, value);
        });
    }
    void ReadFloatList(std::string_view field, std::vector<float>& out, const Range& range, Use use) const override {
        ReadList(field, use, out, [&](const Json::Value& v, const std::string& name, float& value) {
            return FloatValue(v, name, range, value);
        });
    }
    bool EnumValue(std::string_view field, std::span<const EnumChoice> choices, int& out, Use use) const override {
        const Json::Value* v = Field(field, use);
        return v && ReadEnum(*v, std::string(field), choices, out);
    }
    bool EnumListValue(std::string_view field, std::span<const EnumChoice> choices, std::vector<int>& out,
                       Use use) const override {
        return ReadList(field, use, out, [&](const Json::Value& v, const std::string& name, int& value) {
            return ReadEnum(v, name, choices, value);
        });
    }

private:
    const Json::Value* Field(std::string_view field, Use use) const {
        // Noted whether or not the field is stored; only stored names are compared with this list
        // later.
        named_.emplace_back(field);
        const Json::Value* v = object_.find(field.data(), field.data() + field.size());
        // An absent optional field gives null without a problem, and the target keeps its default.
        // A field stored as null does exist, so it goes on to the caller's kind check and is
        // reported there.
        if (!v && use == Use::Required) problems_.Add(record_, std::string(field), "missing required field");
        return v;
    }
    void Wrong(const std::string& field, const char* expected, const Json::Value& found) const {
        problems_.Add(record_, field, std::string("expected ") + expected + ", found " + KindOf(found));
    }
    bool InRange(const std::string& field, const Range& range, double value) const {
        // Refuses gives the message for a value outside the range and nothing for one that fits,
        // hence the negated return.
        const std::optional<std::string> refused = range.Refuses(value);
        if (refused) problems_.Add(record_, field, *refused);
        return !refused;
    }
    bool IntValue(const Json::Value& v, const std::string& field, const Range& range, int& out) const {
        // isInt asks for a whole value that fits an int: 5.0 passes, while 2.5 and 3000000000 do
        // not. Those two are still numbers, so they get the message that mentions 32 bits.
        if (v.isInt()) {
            if (!InRange(field, range, v.asInt())) return false;
            out = v.asInt();
            return true;
        }
        Wrong(field, v.isDouble() ? "a whole number within 32 bits" : "a whole number", v);
        return false;
    }
    bool FloatValue(const Json::Value& v, const std::string& field, const Range& range, float& out) const {
        if (!v.isDouble()) {
            Wrong(field, "a number", v);
            return false;
        }
        const double d = v.asDouble();
        // Must come before the cast, because converting a double beyond float's range is
        // undefined. FLT_MAX is about 3.4e38, so 1e39 is refused here.
        if (std::fabs(d) > FLT_MAX) {
            Wrong(field, "a number within single precision", v);
            return false;
        }
        // The range is judged on the stored double, before the cast rounds it.
        if (!InRange(field, range, d)) return false;
        out = static_cast<float>(d);
        return true;
    }
    bool ReadEnum(const Json::Value& v, const std::string& field, std::span<const EnumChoice> choices, int& out) const {
        // A choice matches by name or by number, and a number must be a listed one. With the
        // choices of CEOSkillType, "Profits" and 5 both give 5, while 9 is refused.
        for (const EnumChoice& c : choices) {
            if ((v.isString() && v.asString() == c.name) || (v.isInt() && v.asInt() == c.value)) {
                out = c.value;
                return true;
            }
        }
        std::string names;
        for (const EnumChoice& c : choices) names += (names.empty() ? "" : ", ") + std::string(c.name);
        // Text and whole numbers are acceptable kinds that merely match no choice, so the message
        // quotes them; other kinds are reported as wrong.
        if (v.isString() || v.isInt()) problems_.Add(record_, field, KindOf(v) + " is not one of: " + names);
        else Wrong(field, ("one of: " + names).c_str(), v);
        return false;
    }
    // Reads a list all or nothing: one bad element leaves out unchanged and returns false. An
    // empty list is valid and empties out.
    template <class V, class F>
    bool ReadList(std::string_view field, Use use, std::vector<V>& out, F readOne) const {
        const Json::Value* v = Field(field, use);
        if (!v) return false;
        if (!v->isArray()) {
            Wrong(std::string(field), "a list", *v);
            return false;
        }
        std::vector<V> values(v->size());
        bool ok = true;
        // readOne stands left of && so that it runs for later elements even after a failure. For
        // an integer list holding 1, "x" and 2.5, both [1] and [2] are reported.
        for (Json::ArrayIndex i = 0; i < v->size(); ++i)
            ok = readOne((*v)[i], std::string(field) + "[" + std::to_string(i) + "]", values[i]) && ok;
        if (ok) out = std::move(values);
        return ok;
    }

    const Json::Value& object_;
    std::string record_;
    const ProblemList& problems_;
    // Mutable because the read methods are const and still have to note names.
    mutable std::vector<std::string> named_;
};

// The key as label text, or empty when it is absent or neither text nor a whole number; the label
// then shows the position alone.
std::string KeyText(const Json::Value* v) {
    if (!v) return {};
    if (v->isString()) return v->asString();
    if (v->isInt()) return std::to_string(v->asInt());
    return {};
}

// Serves the parsed file to an asset. It subscripts root_ without checks of its own and relies on
// LoadText having verified that the body is a list or an object.
class JsonAssetSource final : public AssetSource {
public:
    JsonAssetSource(const Json::Value& root, const ProblemList& problems) : root_(root), problems_(problems) {}

    std::size_t RecordCount() const override { return root_["records"].size(); }

    void ReadRecord(std::size_t index, std::string_view keyField, const ReadFunction& read) const override {
        const Json::Value& record = root_["records"][static_cast<Json::ArrayIndex>(index)];
        // The label starts without a key, because find may be used only once the record is known
        // to be an object.
        std::string label = MakeRecordLabel(index, {}, {});
        if (!record.isObject()) {
            problems_.Add(label, {}, "a record must be an object, found " + KindOf(record));
            return;
        }
        // The key comes from the raw JSON and not from the read record, so problems met during the
        // read already carry it, as in records[3] ID=5.
        label =
            MakeRecordLabel(index, keyField, KeyText(record.find(keyField.data(), keyField.data() + keyField.size())));
        JsonRecordReader reader(record, label, problems_);
        read(reader);
        reader.ReportUnknownFields();
    }

    void ReadData(const ReadFunction& read) const override {
        JsonRecordReader reader(root_["data"], "data", problems_);
        read(reader);
        reader.ReportUnknownFields();
    }

private:
    const Json::Value& root_;
    const ProblemList& problems_;
};

}  // namespace

// An unreadable file gives a result with that one problem, no type and no asset.
ConfigLoadResult ConfigLoader::LoadFile(const std::filesystem::path& resourcesDir, const std::string& relativePath) {
    std::string error;
    if (std::optional<std::string> text = ConfigFiles::Read(resourcesDir, relativePath, error))
        return LoadText(*text, relativePath);
    ConfigLoadResult result;
    result.file = relativePath;
    result.problems.push_back({relativePath, {}, {}, error});
    return result;
}

ConfigLoadResult ConfigLoader::LoadText(std::string_view text, const std::string& relativePath) {
    ConfigLoadResult result;
    result.file = relativePath;
    // Writes straight into result.problems, so each early return below already carries what was
    // added.
    const ProblemList problems(relativePath, result.problems);

    std::optional<Json::Value> parsed = engine::JsonReader::Read(text, relativePath, result.problems);
    if (!parsed) return result;
    const Json::Value& root = *parsed;
    if (!root.isObject()) {
        problems.Add({}, {}, "expected an object holding \"type\", found " + KindOf(root));
        return result;
    }
    // find takes the begin and end of the name; 4 is the length of "type".
    const Json::Value* type = root.find("type", "type" + 4);
    if (!type || !type->isString()) {
        problems.Add({}, "type", type ? "expected a string, found " + KindOf(*type) : "missing required field");
        return result;
    }
    // Set before the type is looked up, so the result names an unknown type too.
    result.type = type->asString();
    std::unique_ptr<ConfigAsset> asset = ConfigTypes::Create(result.type);
    if (!asset) {
        problems.Add({}, "type", "unknown configuration type \"" + result.type + "\"");
        return result;
    }

    // The other body name counts as unknown: a table that also stores "data" is reported. There is
    // no return here, so problems in the records can still be added.
    const char* body = asset->IsTable() ? "records" : "data";
    for (const std::string& name : root.getMemberNames())
        if (name != "type" && name != body) problems.Add({}, name, "unknown field");
    const Json::Value* content = root.find(body, body + std::char_traits<char>::length(body));
    if (!content) {
        problems.Add({}, body, "missing required field");
        return result;
    }
    if (asset->IsTable() ? !content->isArray() : !content->isObject()) {
        problems.Add(
            {}, body,
            std::string("expected ") + (asset->IsTable() ? "a list" : "an object") + ", found " + KindOf(*content));
        return result;
    }

    // The source is a temporary that refers to root, so the asset may use it only during this
    // call.
    asset->ReadAsset(JsonAssetSource(root, problems));
    // Also stops on unknown top-level fields noted earlier. Leaving before OnEnable means that no
    // index is built over half-read records.
    if (!result.problems.empty()) return result;
    asset->OnEnable();
    // Moving the pointer leaves the asset where it is, so record addresses taken in OnEnable stay
    // valid.
    result.asset = std::move(asset);
    return result;
}

}  // namespace game
