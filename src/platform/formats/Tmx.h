#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fuselo {

/// One tile layer of a map.
struct TmxLayer {
    /// The global tile id, without its flip bits; 0 for an empty cell and outside the layer.
    int gid(int x, int y) const;

    /// The empty text for a property that the layer lacks.
    const std::string& property(std::string_view key) const;

    std::string name;
    int width = 0;
    int height = 0;

    /// Row by row.
    std::vector<int> gids;
    std::map<std::string, std::string, std::less<>> properties;
};

struct TmxTileset {
    std::string name;
    int firstGid = 1;
};

/// A tile map in the TMX format, with layers as CSV or as base64 with or without zlib.
struct TmxMap {
    /// Both throw a `DataError` with the file and the line when the map is damaged.
    static TmxMap parse(std::string_view text, const std::string& fileName);
    static TmxMap load(const std::string& path);

    /// Null when the map has no layer of that name.
    const TmxLayer* layer(std::string_view name) const;

    int width = 0;
    int height = 0;
    std::vector<TmxLayer> layers;
    std::vector<TmxTileset> tilesets;
};

}  // namespace fuselo
