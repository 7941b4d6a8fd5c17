#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ai/IState.h"

namespace fuselo {

class RobotModel;
struct PickUpClass;
struct XmlElement;

/// What a profile sets in the AI controller of either engine.
struct AIControlSettings {
    /// Milliseconds between two thinks.
    int aiAnswerTime = 0;

    /// How far the robot looks, in cells.
    int findRange = 5;

    // A designer's notes on the profile. No rule reads them.
    std::string gameDiff;
    double randomActionNum = 0;

    /// The pick-ups that the robot goes out of its way for.
    std::vector<const PickUpClass*> aiAllowEatProp;
};

/// The pieces of a controller under construction that differ between the engines.
struct AIBlueprint {
    AIControlSettings& control;
    RobotModel& model;

    /// Stores the attributes of the profile's `view` element; see `copyAttributes`.
    std::function<void(const XmlElement& view)> dressView;

    /// The pick-up class for a name such as "SpeedProp", or null.
    std::function<const PickUpClass*(const std::string& name)> findProp;

    /// A new state for a name such as "StateEvade", or null. The default state comes last.
    enum class Role { Listed, Default };
    std::function<IState*(const std::string& name, Role role)> addState;
};

/// Sets a controller up from the profile of that id in the tuning document's `GameAI` section.
/// A profile that is missing, incomplete or names what does not exist is an `Error`; only unknown
/// props are dropped in silence.
void applyAIProfile(const XmlElement& gameAI, std::string_view aiID, const AIBlueprint& blueprint);

}  // namespace fuselo
