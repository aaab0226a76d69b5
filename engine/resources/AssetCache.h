#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

/// Assets read from the resources and parsed once per engine, then shared by everyone
/// who asks for them: the eighty pooled workers share one animator controller instead
/// of reading and parsing its file eighty times. Users get an asset as const, so sharing
/// it changes nothing they can see.
///
/// Only an asset that loaded is kept: a missing or broken file is read again, and its
/// problems logged, at every request, as without the cache. What is kept is dropped
/// when the resources folders change (Resources::SetRoot or SetGeneratedRoot) and by
/// Clear (a file changed on disk during the run).
class AssetCache {
public:
    /// The asset `name` of type T, loaded by `load` (T::Load, which logs what is wrong)
    /// at the first request that succeeds; null when it does not load.
    template <class T>
    std::shared_ptr<const T> Get(std::string_view name, std::shared_ptr<T> (*load)(std::string_view)) {
        DropIfStale();
        Key key{std::type_index(typeid(T)), std::string(name)};
        if (auto found = assets_.find(key); found != assets_.end())
            return std::static_pointer_cast<const T>(found->second);
        std::shared_ptr<const T> asset = load(name);
        if (asset) assets_.emplace(std::move(key), asset);
        return asset;
    }

    /// Forgets every asset, so the next requests read the files again.
    void Clear() { assets_.clear(); }
    std::size_t size() const { return assets_.size(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    void DropIfStale();

    std::map<Key, std::shared_ptr<const void>> assets_;
    std::filesystem::path root_;  // the resources folders the kept assets were read from
    std::filesystem::path generatedRoot_;
};

}  // namespace engine
