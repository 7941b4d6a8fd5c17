#pragma once

#include <string_view>

namespace fuselo {
struct PickUpClass;
struct XmlElement;
}  // namespace fuselo

namespace fuselo::legacy {

class AIControl;
class AIPlayer;

/// Builds AI controllers from the profiles in the `GameAI` section of the tuning document, which
/// both engines read.
struct AIFactory {
    /// A controller for the player's robot, not yet started. A bad profile is an `Error`.
    static AIControl* createAIController(AIPlayer* player, std::string_view aiID);
    static AIControl* createAIController(AIPlayer* player, std::string_view aiID,
                                         const XmlElement& gameAI);

    /// The pick-up class of that very name in this engine, else among the current engine's tools,
    /// weapons and rides, else null.
    static const PickUpClass* getClassByName(std::string_view name);
};

}  // namespace fuselo::legacy
