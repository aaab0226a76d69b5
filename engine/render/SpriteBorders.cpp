/*
 * Loads the nine-slice border table from JSON and looks borders up by sprite name. Read goes from
 * text to parsed root to one checked entry per member, and gathers faults in `problems` as it
 * goes, so a bad entry does not cost the good ones.
 */
#include "engine/render/SpriteBorders.h"

#include <cmath>

#include "engine/json/JsonReader.h"
#include "engine/resources/Resources.h"

namespace engine {

SpriteBorders SpriteBorders::Read(std::vector<Problem>& problems) {
    SpriteBorders table;
    const std::optional<std::string> text = Resources::ReadText(kFile);
    // No text adds no problem here: the table is optional.
    if (!text) return table;
    const std::optional<Json::Value> root = JsonReader::Read(*text, kFile, problems);
    if (!root) return table;
    if (!root->isObject()) {
        problems.push_back({kFile, {}, {}, "expected an object from sprite name to [left, bottom, right, top]"});
        return table;
    }
    for (const std::string& sprite : root->getMemberNames()) {
        const Json::Value& v = (*root)[sprite];
        bool ok = v.isArray() && v.size() == 4;
        float parts[4] = {0, 0, 0, 0};
        // `ok` guards the indexing as well: a value that is not an array of four is never indexed.
        // [36, "a", 36, 36] stops at i = 1, and the whole entry is left out.
        for (Json::ArrayIndex i = 0; ok && i < 4; ++i) {
            ok = v[i].isNumeric() && std::isfinite(v[i].asDouble()) && v[i].asDouble() >= 0;
            if (ok) parts[i] = v[i].asFloat();
        }
        if (!ok) {
            problems.push_back(
                {kFile, sprite, {}, "expected [left, bottom, right, top], each a number of pixels >= 0"});
            continue;
        }
        table.entries_[sprite] = {parts[0], parts[1], parts[2], parts[3]};
    }
    return table;
}

SpriteBorder SpriteBorders::Find(const std::string& sprite) const {
    const auto found = entries_.find(sprite);
    return found == entries_.end() ? SpriteBorder{} : found->second;
}

}  // namespace engine
