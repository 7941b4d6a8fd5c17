#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "foundation/data/Direction.h"
#include "platform/skeleton/ArmatureFactory.h"

namespace fuselo {

/// Where the match gets its armatures. The five load steps run while the first level of a game is
/// built, and what they read stays until `dispose`.
class S_FuseloArmatureFactory : public Object {
public:
    static S_FuseloArmatureFactory& Instance();

    S_FuseloArmatureFactory();

    void loadWeapons() { factory_.loadPack("WeaponViewResource"); }
    void loadRobots() { factory_.loadPack("RobotViewResource"); }
    void loadScene() { factory_.loadPack("SceneViewResource"); }
    void loadFlag() { factory_.loadPack("FlagViewResource"); }
    void loadStarEffect() { factory_.loadPack("StarEffectViewResource"); }

    /// A fresh armature, or null when no loaded resource has that name.
    Ref<Armature> createArmature(std::string_view name) const {
        return factory_.buildArmature(name);
    }
    Ref<Armature> createRobotArmature(std::string_view name) const { return createArmature(name); }

    static constexpr std::string_view FRONT_PATH = "robot/front/";
    static constexpr std::string_view SIDE_PATH = "robot/side/";
    static constexpr std::string_view BACK_PATH = "robot/back/";
    static constexpr std::string_view FRONT_TAIL = "_front";
    static constexpr std::string_view SIDE_TAIL = "_side";
    static constexpr std::string_view BACK_TAIL = "_back";

    /// Left and right share their art; the caller mirrors it. Both throw "Not In path" for what is
    /// none of the four directions.
    static std::string getArmaturePath(Direction direction);
    static std::string getPathTail(Direction direction);

    void dispose() { factory_.dispose(); }

private:
    ArmatureFactory factory_;
};

}  // namespace fuselo
