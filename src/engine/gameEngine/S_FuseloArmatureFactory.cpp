#include "engine/gameEngine/S_FuseloArmatureFactory.h"

#include "foundation/tool/S_GameArtAssetManager.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"

namespace fuselo {

namespace {

std::string sideSeen(Direction direction) {
    switch (direction) {
        case Direction::UP:
            return "back";
        case Direction::DOWN:
            return "front";
        case Direction::LEFT:
        case Direction::RIGHT:
            return "side";
        default:
            throw Error("Not In path");
    }
}

}  // namespace

S_FuseloArmatureFactory::S_FuseloArmatureFactory() {
    S_GameArtAssetManager::setArmatureSource(
        [](std::string_view name) { return Instance().createArmature(name); });
}

S_FuseloArmatureFactory& S_FuseloArmatureFactory::Instance() {
    return perRun<S_FuseloArmatureFactory>();
}

std::string S_FuseloArmatureFactory::getArmaturePath(Direction direction) {
    return "robot/" + sideSeen(direction) + "/";
}

std::string S_FuseloArmatureFactory::getPathTail(Direction direction) {
    return "_" + sideSeen(direction);
}

}  // namespace fuselo
