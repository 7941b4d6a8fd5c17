/*
 * Checks that a small Tmx layer reads the same from each supported encoding, and that damaged data
 * is reported with file and line. mapWith supplies the surrounding map, and the tests pass in the
 * rest of the data tag with its content.
 */
#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/formats/Tmx.h"

namespace fuselo {
namespace {

// The data tag has to stay on the third line, because the error test expects its place as
// arena.tmx:3. The argument continues the open tag, so it begins with attributes and closes the
// tag itself.
TmxMap mapWith(const std::string& data) {
    return TmxMap::parse(R"(<map width="2" height="2"><tileset firstgid="14" name="rails"/>
        <layer name="base" width="2" height="2"><properties><property name="fix" value="2"/></properties>
        <data )" + data + "</data></layer></map>",
                         "arena.tmx");
}

TEST(Tmx, ReadsTheSameLayerFromEveryEncoding) {
    for (const char* data : {"encoding='csv'>\n1,0,\n300,2147483652\n",
                             "encoding='base64'>\n AQAAAAAAAAAsAQAABAAAgA==\n",
                             "encoding='base64' compression='zlib'>eJxjZIAAHUYGBhYGhgYAAhcAsw=="}) {
        SCOPED_TRACE(data);
        const TmxMap map = mapWith(data);
        const TmxLayer& layer = *map.layer("base");
        // 2147483652 is 2^31 + 4: the top bits of a gid are flip flags in this format and are
        // removed, which leaves 4.
        EXPECT_THAT(layer.gids, testing::ElementsAre(1, 0, 300, 4));
        EXPECT_EQ(layer.gid(0, 1), 300);
        // Column 2 is outside the map and gives 0. Without a check on the column it would run on
        // into the next row and return 300.
        EXPECT_EQ(layer.gid(2, 0), 0);
        EXPECT_EQ(layer.property("fix"), "2");
        EXPECT_EQ(map.tilesets.at(0).firstGid, 14);
        EXPECT_EQ(map.layer("organ"), nullptr);
    }
}

TEST(Tmx, NamesTheFileAndLineOfADamagedLayer) {
    // The layer needs four cells, so three or five are as wrong as a malformed entry. The other
    // cases have a character foreign to base64, too few bytes, a zlib stream cut short and a
    // compression that is not supported.
    for (const char* data :
         {"encoding='csv'>1,2,3", "encoding='csv'>1,2,3,4,5", "encoding='csv'>1,x,3,4",
          "encoding='base64'>AQ*AAAAA",
          "encoding='base64'>AQAAAAI=", "encoding='base64' compression='zlib'>eJxjZIAAHUYGBhYG",
          "encoding='base64' compression='gzip'>AAAA"}) {
        EXPECT_THAT([&] { mapWith(data); },
                    testing::ThrowsMessage<DataError>(testing::StartsWith("arena.tmx:3: ")))
            << data;
    }
    EXPECT_THROW(TmxMap::parse("<map width='1e12' height='2'/>", "arena.tmx"), DataError);
}

}  // namespace
}  // namespace fuselo
