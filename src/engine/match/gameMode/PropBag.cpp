/*
 * Builds a weighted lottery as a flat list: a class that occurs more often is drawn more often,
 * and the drawer needs no weights. The fixed props go in first, each by its own weight, then the
 * arena's rides share the one "Vehicle" weight.
 */
#include "engine/match/gameMode/PropBag.h"

#include <cmath>

#include "foundation/data/GameStage.h"
#include "platform/core/Chance.h"
#include "platform/formats/Xml.h"

namespace fuselo {

namespace {

constexpr double COPIES_PER_WEIGHT = 100;

struct Entry {
    std::string_view key;
    std::string_view className;
};

/// By the name of the weight.
constexpr Entry PROPS[] = {
    {"NumProp", "S_NumProp"},
    {"PowProp", "S_PowProp"},
    {"SpeedProp", "S_SpeedProp"},
    {"LifeProp", "S_LifeProp"},
    {"ShieldProp", "S_ShieldProp"},
    {"BombShoesProp", "S_BombShoesProp"},
    {"InvincibilityProp", "S_InvincibilityProp"},
    {"LaserGunProp", "S_LaserGunProp"},
    {"FlamerProp", "S_FlamerProp"},
    {"HammerProp", "S_HammerProp"},
    {"ShotGunProp", "S_ShotGunProp"},
    {"TripleShootGunProp", "S_TripleShootGunProp"},
    {"BoxingProp", "S_BoxingProp"},
    {"PackageBomb", "S_PackageBombProp"},
    {"Lightening", "S_LighteningProp"},
    {"TerminalHammer", "S_TerminalHammerProp"},
};

/// By arena.
constexpr Entry RIDES[] = {
    {GameStage::AQUARIUM_STAGE, "S_FrogProp"},      {GameStage::BASEBALL_STAGE, "S_MotoCycleProp"},
    {GameStage::BATHROOM_STAGE, "S_MotoCycleProp"}, {GameStage::CASTLE_STAGE, "S_MotoCycleProp"},
    {GameStage::FARM_STAGE, "S_CarProp"},           {GameStage::GARDEN_STAGE, "S_CarProp"},
    {GameStage::GARDEN_STAGE, "S_FrogProp"},        {GameStage::PICNIC_STAGE, "S_CarProp"},
    {GameStage::PICNIC_STAGE, "S_MotoCycleProp"},   {GameStage::POLAR_REGION_STAGE, "S_DragonProp"},
    {GameStage::TOY_STAGE, "S_DragonProp"},
};

// Rounding makes up for binary fractions: 0.07 * 100 gives slightly more than 7, and a loop that
// runs while its count is below that figure would add an eighth copy.
double copiesOf(const XmlElement& weights, std::string_view key) {
    return std::round(weights.child(key).number("value") * COPIES_PER_WEIGHT);
}

}  // namespace

std::vector<std::string> fillPropBag(const XmlElement& weights, std::string_view arena) {
    std::vector<std::string> bag;
    for (const auto& [key, className] : PROPS) {
        for (int copy = 0; copy < copiesOf(weights, key); ++copy) {
            bag.emplace_back(className);
        }
    }
    std::vector<std::string> rides;
    // An arena can be listed more than once: the garden yields both the car and the frog.
    for (const auto& [key, className] : RIDES) {
        if (key == arena) {
            rides.emplace_back(className);
        }
    }
    // The empty check comes first, so an arena without rides adds nothing and no draw is made from
    // an empty list. Each copy draws its ride anew: in the garden, a weight of 0.1 adds ten
    // entries, split between car and frog by chance.
    for (int copy = 0; !rides.empty() && copy < copiesOf(weights, "Vehicle"); ++copy) {
        bag.push_back(pickAtRandom(rides));
    }
    return bag;
}

}  // namespace fuselo
