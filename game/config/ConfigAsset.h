#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/scene/Object.h"
#include "game/config/AssetSource.h"

namespace game {

/// Base of every configuration asset: the tables and the General record. An asset is
/// read once from its stored form, then enabled (indexed), and is read-only from then on.
class ConfigAsset {
public:
    ConfigAsset() = default;
    virtual ~ConfigAsset() = default;
    // Tables index their records by address.
    ConfigAsset(const ConfigAsset&) = delete;
    ConfigAsset& operator=(const ConfigAsset&) = delete;

    /// Whether the stored form holds a list of records (a table) or one record (General).
    virtual bool IsTable() const { return true; }
    virtual void ReadAsset(const AssetSource& source) = 0;
    /// Called once after reading, as the engine enables a loaded asset.
    virtual void OnEnable() {}

    /// The key that must be unique in a table: its field label and its text. Nothing when
    /// the table's key is shared by design (TaskConfig) or the asset has no records.
    struct Identity {
        std::string field;
        std::string key;
    };
    virtual std::size_t RecordCount() const { return 0; }
    virtual std::optional<Identity> RecordIdentity(std::size_t index) const { return std::nullopt; }
    /// "records[3] ID=5": how messages name record `index`.
    virtual std::string RecordLabel(std::size_t index) const;

    /// "game::WorldPrefabConfig": the name the missing-record errors print.
    std::string FullTypeName() const { return engine::DemangleTypeName(typeid(*this).name()); }
};

/// The short type name under which a configuration type is stored and looked up ("SpinConfig").
template <class T>
const std::string& ConfigTypeName() {
    static const std::string name = engine::ShortName(engine::DemangleTypeName(typeid(T).name()));
    return name;
}

/// How every message names a record: its position and, when known, its key.
std::string MakeRecordLabel(std::size_t index, std::string_view keyField, std::string_view keyText);

}  // namespace game
