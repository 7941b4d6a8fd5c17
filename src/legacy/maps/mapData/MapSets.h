/*
 * Declares map sets that differ only in what their constructors hand to the base class: none adds
 * a field or overrides a method, so their behaviour after construction is that of AbstractMapSet.
 */
#pragma once

#include "legacy/maps/mapData/AbstractMapSet.h"

namespace fuselo::legacy {

class BirthdayParty : public AbstractMapSet {
public:
    BirthdayParty(MapMaster* mapMaster, Game* game);
};

class CandyFactory : public AbstractMapSet {
public:
    CandyFactory(MapMaster* mapMaster, Game* game);
};

class Cinema : public AbstractMapSet {
public:
    Cinema(MapMaster* mapMaster, Game* game);
};

class Zoo : public AbstractMapSet {
public:
    Zoo(MapMaster* mapMaster, Game* game);
};

class LuxuryStores : public AbstractMapSet {
public:
    LuxuryStores(MapMaster* mapMaster, Game* game);
};

class MagicLibrary : public AbstractMapSet {
public:
    MagicLibrary(MapMaster* mapMaster, Game* game);
};

}  // namespace fuselo::legacy
