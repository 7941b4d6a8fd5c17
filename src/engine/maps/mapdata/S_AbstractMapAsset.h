#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/data/Cell.h"
#include "foundation/tool/ImageProxy.h"
#include "platform/core/Error.h"
#include "platform/formats/Tmx.h"

namespace fuselo {

class S_GameController;
class S_MapManager;

/// What each code of a layer builds on its cell, from the code 1 on.
using TileTable = std::vector<std::function<void(S_GameController*, Cell)>>;

/// Builds a centre piece on its anchor cell, with the centre layer's property "add".
using CenterMaker = std::function<void(S_GameController*, Cell, const std::string&)>;

/// What sets one arena apart from the others.
struct ArenaTraits {
    /// Above the tile ids of every layout.
    static constexpr int NO_CODES = 100;

    std::string_view mapName;
    std::string_view background;

    /// The arena's frames of the box art: the fixed designs, then the breakable ones.
    int beginNum = 1;
    int fixedPropNum = 0;
    int unfixedPropNum = 0;

    CenterMaker center;

    /// The tile ids that stand for the code 1 in the layers "organ" and "survive".
    int organStart = NO_CODES;
    int surviveStart = NO_CODES;
    TileTable organs;

    int layoutCount = 4;
};

/// One level's arena as data. It draws one of its layouts, `assets/arenas/<class>_CONFIG<n>.tmx`,
/// and two breakable designs, and queues the steps that write each cell's build record. The last
/// layout is kept for soccer.
class S_AbstractMapAsset : public Object, public TwoStep {
public:
    S_AbstractMapAsset(S_MapManager* mapManager, S_GameController* game, std::string_view className,
                       ArenaTraits traits);

    void init() override;

    std::string_view mapName() const { return traits_.mapName; }
    std::string_view background() const { return traits_.background; }
    const CenterMaker& centerClass() const { return traits_.center; }
    const TileTable& organMap() const { return traits_.organs; }
    int organStartIndex() const { return traits_.organStart; }

    /// The rebounds, the same in every arena.
    static const TileTable& surviveMap();
    int surviveStartIndex() const { return traits_.surviveStart; }

    /// Such as "S_Toy_CONFIG2".
    const std::string& layoutName() const { return layoutName_; }
    const TmxMap& mapTMX() const { return mapTMX_; }

    /// A layer that the layout lacks is a `DataError`.
    const TmxLayer& layer(std::string_view name) const;

    /// The first marked cell of each column of the centre layer.
    std::vector<Cell> centerAnchors() const;

    /// An error that names the layout's file.
    DataError error(const std::string& problem) const;

    /// A new picture of a box design.
    Ref<ImageProxy> getImageByIndex(int design) const;

    /// An arcade level is about to run.
    virtual void mapLoadOver() {}
    void dispose() { mapTMX_ = {}; }

protected:
    /// For an arena that places special tiles by code rather than by its layout.
    virtual void createOrganMap() {}

private:
    std::string layoutPath() const;
    void createMapConfig();
    void createBaseLayer();
    void createCenterLayer();
    int tileNumber(int gid) const;

    S_MapManager* mapManager_;
    S_GameController* game_;
    std::string className_;
    ArenaTraits traits_;
    std::string layoutName_;
    TmxMap mapTMX_;
};

}  // namespace fuselo
