/*
 * Reads TMX maps from XML into plain structs. TmxMap::parse() builds the element tree, checks the
 * sizes and passes each layer to readLayer(), which decodes its cells through readCells() from CSV
 * or base64, unpacking zlib where needed. Every route strips the flip bits and yields one tile id
 * per cell. The cell count is compared with the layer's size before the layer is accepted, and
 * TmxLayer::gid() relies on that when it indexes.
 */
#include "platform/formats/Tmx.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <zlib.h>

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/formats/Xml.h"

namespace fuselo {
namespace {

using Bytes = std::vector<unsigned char>;

// Also limits memory: the largest layer has 1024 * 1024 cells, which is 4 MiB when unpacked.
constexpr int MAX_SIDE = 1024;
constexpr std::size_t BYTES_PER_CELL = 4;

/// The top four bits of a cell tell how its tile is flipped.
constexpr std::uint32_t GID_MASK = 0x0FFFFFFF;

int sideOf(const XmlElement& element, const std::string& key) {
    // A missing or unreadable number comes back as 0 and so fails the check. The range is tested
    // before the cast, which would be undefined for a huge value; a fraction is cut off.
    const double side = element.number(key);
    if (side < 1 || side > MAX_SIDE) {
        throw element.error("the " + key + " must be from 1 to " + std::to_string(MAX_SIDE));
    }
    return static_cast<int>(side);
}

std::vector<int> readCsv(const XmlElement& data) {
    std::vector<int> gids;
    for (const std::string& piece : split(data.text(), ',')) {
        const std::string_view digits = trim(piece);
        const char* end = digits.data() + digits.size();
        // Unsigned, because flip bits can exceed an int: 2147483653 is 0x80000005, which the mask
        // turns into tile 5.
        std::uint32_t cell = 0;
        const auto result = std::from_chars(digits.data(), end, cell);
        // The second test refuses pieces with something behind the digits, such as "12a". An empty
        // piece fails the first.
        if (result.ec != std::errc() || result.ptr != end) {
            throw data.error(concat("\"", digits, "\" is not a tile id"));
        }
        gids.push_back(static_cast<int>(cell & GID_MASK));
    }
    return gids;
}

Bytes readBase64(const XmlElement& data) {
    constexpr std::string_view ALPHABET =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string letters;
    for (const std::string& word : words(data.text())) {
        letters += word;
    }
    // With no letter but '=', the search gives npos, and npos + 1 is 0, so everything is erased.
    letters.erase(letters.find_last_not_of('=') + 1);

    Bytes bytes;
    std::uint32_t bits = 0;
    unsigned bitCount = 0;
    // Each letter adds six bits, and a byte is taken off the top once eight are there. "BQ" is 1
    // and 16, so bits is 80 with 12 bits; shifted right by 4 that gives the byte 5. The four bits
    // left over are dropped.
    for (const char letter : letters) {
        const std::size_t value = ALPHABET.find(letter);
        if (value == std::string_view::npos) {
            throw data.error("the layer is not valid base64");
        }
        bits = bits << 6U | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<unsigned char>(bits >> bitCount));
        }
    }
    return bytes;
}

// The buffer has exactly the expected size, so data that unpacks to more makes uncompress fail
// instead of growing. Less data passes here, and the cell count in readLayer() catches it.
Bytes unpack(const XmlElement& data, const Bytes& packed, std::size_t cellCount) {
    Bytes bytes(cellCount * BYTES_PER_CELL);
    uLongf size = bytes.size();
    if (uncompress(bytes.data(), &size, packed.data(), packed.size()) != Z_OK) {
        throw data.error("the layer's zlib data is damaged, cut off or too long");
    }
    bytes.resize(size);
    return bytes;
}

std::vector<int> readCells(const XmlElement& data, std::size_t cellCount) {
    const std::string& encoding = data.attribute("encoding");
    const std::string& compression = data.attribute("compression");
    if (encoding == "csv" && compression.empty()) {
        return readCsv(data);
    }
    if (encoding != "base64" || (!compression.empty() && compression != "zlib")) {
        throw data.error("a layer must be CSV, or base64 with or without zlib");
    }
    Bytes bytes = readBase64(data);
    if (!compression.empty()) {
        bytes = unpack(data, bytes, cellCount);
    }
    // Also keeps the inner loop below from reading past the end.
    if (bytes.size() % BYTES_PER_CELL != 0) {
        throw data.error("the layer ends within a cell");
    }
    std::vector<int> gids;
    for (std::size_t start = 0; start < bytes.size(); start += BYTES_PER_CELL) {
        std::uint32_t cell = 0;
        for (std::size_t place = 0; place < BYTES_PER_CELL; ++place) {
            // Cells are stored lowest byte first: 05 00 00 80 is 0x80000005, tile 5 once masked.
            // The byte is widened before the shift, as an int could overflow at 24 places.
            cell |= std::uint32_t{bytes[start + place]} << (8 * place);
        }
        gids.push_back(static_cast<int>(cell & GID_MASK));
    }
    return gids;
}

TmxLayer readLayer(const XmlElement& element) {
    TmxLayer layer{element.attribute("name"), sideOf(element, "width"), sideOf(element, "height")};
    // A layer without properties gets the shared missing element, which has no children, so the
    // loop does nothing. If a name is repeated, the last value stays.
    for (const XmlElement* property : element.child("properties").childrenNamed("property")) {
        layer.properties[property->attribute("name")] = property->attribute("value");
    }
    const XmlElement& data = element.child("data");
    if (!data) {
        throw element.error("the layer has no data");
    }
    const auto cellCount = static_cast<std::size_t>(layer.width) * layer.height;
    layer.gids = readCells(data, cellCount);
    if (layer.gids.size() != cellCount) {
        throw data.error(concat("the layer has ", std::to_string(layer.gids.size()),
                                " cells instead of ", std::to_string(cellCount)));
    }
    return layer;
}

}  // namespace

int TmxLayer::gid(int x, int y) const {
    const bool inside = x >= 0 && x < width && y >= 0 && y < height;
    // In a layer 10 wide, x = 3 and y = 2 give index 23.
    return inside ? gids[static_cast<std::size_t>(y) * width + x] : 0;
}

const std::string& TmxLayer::property(std::string_view key) const {
    // Static, so that the returned reference outlives the call.
    static const std::string NONE;
    const auto found = properties.find(key);
    return found == properties.end() ? NONE : found->second;
}

TmxMap TmxMap::parse(std::string_view text, const std::string& fileName) {
    const XmlElement root = XmlElement::parse(text, fileName);
    if (root.name != "map") {
        throw root.error("the root element must be <map>");
    }
    TmxMap map{sideOf(root, "width"), sideOf(root, "height")};
    // Only direct children of the root are read, in file order.
    for (const XmlElement* tileset : root.childrenNamed("tileset")) {
        map.tilesets.push_back({tileset->attribute("name"), tileset->integer("firstgid")});
    }
    for (const XmlElement* layer : root.childrenNamed("layer")) {
        map.layers.push_back(readLayer(*layer));
    }
    return map;
}

TmxMap TmxMap::load(const std::string& path) {
    return parse(readFile(path), path);
}

const TmxLayer* TmxMap::layer(std::string_view name) const {
    const auto found = std::ranges::find(layers, name, &TmxLayer::name);
    // The first layer wins if names repeat. The pointer leads into layers and is valid only as
    // long as that vector is unchanged.
    return found == layers.end() ? nullptr : &*found;
}

}  // namespace fuselo
