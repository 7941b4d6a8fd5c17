#pragma once

#include <map>

#include "legacy/maps/mapData/AbstractMapData.h"

namespace fuselo::legacy {

class ConveyorBelt;
class Portal;

/// The candy machine with its belt, and slide tables. The one arena without lava organs.
class CandyFactoryMapData : public AbstractMapData {
public:
    CandyFactoryMapData(MapMaster* mapMaster, Game* game);

protected:
    void placeCentre(Cell cell) override;
    bool placeTile(const std::string& code, Cell cell) override;
    void finishScan() override;

private:
    ConveyorBelt* machine_ = nullptr;

    /// The belt's cells by their place on the track.
    std::map<double, Cell> belts_;
};

/// The spellbook.
class MagicLibraryMapData : public AbstractMapData {
public:
    MagicLibraryMapData(MapMaster* mapMaster, Game* game);

protected:
    void placeCentre(Cell cell) override;
};

class LuxuryStoresMapData : public AbstractMapData {
public:
    LuxuryStoresMapData(MapMaster* mapMaster, Game* game);
};

/// Portals, of which the first two of each colour are a pair.
class CinemaMapData : public AbstractMapData {
public:
    CinemaMapData(MapMaster* mapMaster, Game* game);

protected:
    bool placeTile(const std::string& code, Cell cell) override;

private:
    std::map<int, std::vector<Portal*>> portals_;
};

/// Toy hands. It has a fourth stage, for soccer, so that here the mazes serve "pacMan".
class BirthdayPartyMapData : public AbstractMapData {
public:
    BirthdayPartyMapData(MapMaster* mapMaster, Game* game);

    /// Reads the fifth stage, which is outside the choice by mode.
    void blockHitData() { normalStep(5)(); }

protected:
    bool placeTile(const std::string& code, Cell cell) override;
};

/// Crocodiles.
class ZooMapData : public AbstractMapData {
public:
    ZooMapData(MapMaster* mapMaster, Game* game);

protected:
    bool placeTile(const std::string& code, Cell cell) override;
};

}  // namespace fuselo::legacy
