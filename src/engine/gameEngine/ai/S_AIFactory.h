#pragma once

#include <string_view>

namespace fuselo {

class S_AbstractPlayer;
class S_AIControl;
struct PickUpClass;
struct XmlElement;

/// Builds AI controllers from the profiles in the `GameAI` section of the tuning document.
struct S_AIFactory {
    /// A controller for the player's robot, not yet started. A bad profile is an `Error`, and
    /// leaves the robot without one. A human's robot keeps its own speed and bombs.
    static S_AIControl* createAIController(S_AbstractPlayer* player, std::string_view aiID);
    static S_AIControl* createAIController(S_AbstractPlayer* player, std::string_view aiID,
                                           const XmlElement& gameAI);

    /// The pick-up class for a name such as "SpeedProp", or null.
    static const PickUpClass* getClassByName(std::string_view name);
};

}  // namespace fuselo
