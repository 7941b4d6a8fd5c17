/*
 * Adds to the common layout reader what is special about each arena: its choice of designs, its
 * centre piece and its own tiles. Each constructor passes the numbers of the fixed designs and the
 * count of breakable ones, from which the base draws the level's two. Overrides of placeTile that
 * don't know a code hand it to the base, which handles the lava organ, except in the candy
 * factory.
 */
#include "legacy/maps/mapData/ArenaMapData.h"

#include "foundation/data/GameStage.h"
#include "legacy/gameengine/Game.h"
#include "legacy/maps/ConveyorBelt.h"
#include "legacy/maps/MapMaster.h"
#include "legacy/maps/Spellbook.h"
#include "legacy/maps/platform/Hazards.h"
#include "legacy/maps/platform/Portal.h"
#include "legacy/maps/platform/SlideTablePlatForm.h"
#include "legacy/maps/platform/ToyHand.h"
#include "platform/core/Strings.h"

namespace fuselo::legacy {

CandyFactoryMapData::CandyFactoryMapData(MapMaster* mapMaster, Game* game)
    : AbstractMapData(mapMaster, game, GameStage::CANDY_FACTORY_STAGE, {1, 2, 4}, 6) {}

// The machine stands on a hidden box. It is kept because its belt can be handed over only after
// the whole scan.
void CandyFactoryMapData::placeCentre(Cell cell) {
    if (machine_) {
        fail("there is more than one candy machine");
    }
    mapMaster_->setMidBox(cell);
    machine_ = game_->make<ConveyorBelt>(game_, cell);
}

// Answers false for "lavaOrgan" too, so here that code leaves an empty cell.
bool CandyFactoryMapData::placeTile(const std::string& code, Cell cell) {
    if (contains(code, "belt")) {
        const std::optional<double> place = parseNumber(secondPart(code));
        // For "belt_3" the place is 3. Text that is no number fails, and so does a place that
        // another cell already holds.
        if (!place || !belts_.emplace(*place, cell).second) {
            fail(concat("'", code, "' has no place of its own on the belt"));
        }
        return true;
    }
    if (contains(code, "slidePlat")) {
        game_->make<SlideTablePlatForm>(game_, cell, directionOf(code));
        return true;
    }
    return false;
}

// The scan meets belt cells column by column, but the map sorts them by place. Places may skip
// numbers: 1, 2 and 4 pass as long as getDir finds a direction from each cell to the next. A
// layout without belt cells hands over an empty track.
void CandyFactoryMapData::finishScan() {
    if (!machine_) {
        fail("there is no candy machine");
    }
    std::vector<Cell> track;
    for (const auto& [place, cell] : belts_) {
        if (!track.empty() && getDir(cell - track.back()) == Direction::NONE) {
            fail("the belt has a gap before place " + numberText(place));
        }
        track.push_back(cell);
    }
    machine_->setBeltTrack(stageNumber_, track);
}

MagicLibraryMapData::MagicLibraryMapData(MapMaster* mapMaster, Game* game)
    : AbstractMapData(mapMaster, game, GameStage::MAGIC_LIBRARY_STAGE, {1, 2, 4}, 3) {}

void MagicLibraryMapData::placeCentre(Cell cell) {
    mapMaster_->setMidBox(cell);
    game_->make<Spellbook>(game_, cell);
}

// Only two fixed designs are listed, so every level here uses both.
LuxuryStoresMapData::LuxuryStoresMapData(MapMaster* mapMaster, Game* game)
    : AbstractMapData(mapMaster, game, GameStage::LUXURY_STORES_STAGE, {1, 3}, 6) {}

CinemaMapData::CinemaMapData(MapMaster* mapMaster, Game* game)
    : AbstractMapData(mapMaster, game, GameStage::CINEMA_STAGE, {1, 3}, 4) {}

bool CinemaMapData::placeTile(const std::string& code, Cell cell) {
    if (!contains(code, "portal")) {
        return AbstractMapData::placeTile(code, cell);
    }
    for (const int colour : {1, 2}) {
        if (secondPart(code) != std::to_string(colour)) {
            continue;
        }
        std::vector<Portal*>& portals = portals_[colour];
        portals.push_back(game_->make<Portal>(game_, cell, colour));
        // Pairing happens once, when the second portal of a colour arrives. A third is made but
        // linked to none.
        if (portals.size() == 2) {
            portals[0]->associatedPortal = portals[1];
            portals[1]->associatedPortal = portals[0];
        }
    }
    return true;
}

BirthdayPartyMapData::BirthdayPartyMapData(MapMaster* mapMaster, Game* game)
    : AbstractMapData(mapMaster, game, GameStage::BIRTHDAY_PARTY_STAGE, {1, 2, 3}, 8) {
    // Becomes the fifth step and so the last, which moves pacManData to the place that data()
    // reads for pac-man mode. The random choice among the first three stays the same.
    dataArr_.push_back(normalStep(4));
}

bool BirthdayPartyMapData::placeTile(const std::string& code, Cell cell) {
    if (!contains(code, "toyHand")) {
        return AbstractMapData::placeTile(code, cell);
    }
    // A hidden box holds the cell under the hand, as under the other arenas' centre machines.
    mapMaster_->setMidBox(cell);
    game_->make<ToyHand>(game_, cell, directionOf(code));
    return true;
}

ZooMapData::ZooMapData(MapMaster* mapMaster, Game* game)
    : AbstractMapData(mapMaster, game, GameStage::ZOO_STAGE, {1, 5}, 4) {}

// The code must match exactly, unlike the portals and toy hands, whose codes carry a second part.
bool ZooMapData::placeTile(const std::string& code, Cell cell) {
    if (code != "crocodile") {
        return AbstractMapData::placeTile(code, cell);
    }
    game_->make<Crocodile>(game_, cell);
    return true;
}

}  // namespace fuselo::legacy
