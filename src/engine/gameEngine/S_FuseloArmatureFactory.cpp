/*
 * Turns a direction into the names that a robot's art goes by, and makes the factory the asset
 * manager's source of armatures. Both lookups read the same switch, so a path and its tail cannot
 * disagree about the side shown.
 */
#include "engine/gameEngine/S_FuseloArmatureFactory.h"

#include "foundation/tool/S_GameArtAssetManager.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"

namespace fuselo {

namespace {

/// The path of the robot's armature and the tail of other names, as the direction shows it.
std::pair<std::string_view, std::string_view> artOf(Direction direction) {
    using Factory = S_FuseloArmatureFactory;
    switch (direction) {
        case Direction::UP:
            return {Factory::BACK_PATH, Factory::BACK_TAIL};
        case Direction::DOWN:
            return {Factory::FRONT_PATH, Factory::FRONT_TAIL};
        case Direction::LEFT:
        case Direction::RIGHT:
            return {Factory::SIDE_PATH, Factory::SIDE_TAIL};
        default:
            throw Error("Not In path");
    }
}

}  // namespace

S_FuseloArmatureFactory::S_FuseloArmatureFactory() {
    // The callback captures nothing and asks `Instance()` at each call, so it keeps no pointer to
    // this object. It is in place only once the factory has been constructed.
    S_GameArtAssetManager::setArmatureSource(
        [](std::string_view name) { return Instance().createArmature(name); });
}

S_FuseloArmatureFactory& S_FuseloArmatureFactory::Instance() {
    return perRun<S_FuseloArmatureFactory>();
}

std::string S_FuseloArmatureFactory::getArmaturePath(Direction direction) {
    return std::string(artOf(direction).first);
}

std::string S_FuseloArmatureFactory::getPathTail(Direction direction) {
    return std::string(artOf(direction).second);
}

}  // namespace fuselo
