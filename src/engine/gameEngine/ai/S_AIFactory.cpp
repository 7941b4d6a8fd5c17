/*
 * Builds an AI controller for a player's robot from a profile in the game data; starting it is
 * left to the caller. The blueprint names the settings and model to fill and the callbacks for
 * view, props and states. Path finder and state machine are set up only after the profile is
 * applied, since the machine takes over the states gathered by then.
 */
#include "engine/gameEngine/ai/S_AIFactory.h"

#include <algorithm>

#include "engine/gameEngine/S_AbstractPlayer.h"
#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/ai/state/AttackStates.h"
#include "engine/gameEngine/ai/state/GoalStates.h"
#include "engine/gameEngine/ai/state/S_StateDefence.h"
#include "engine/gameEngine/ai/state/S_StateFollow.h"
#include "engine/gameEngine/ai/state/S_StateKick.h"
#include "engine/gameEngine/ai/state/SafetyStates.h"
#include "engine/gameEngine/robot/S_PersonRobot.h"
#include "engine/gameEngine/robot/S_RobotView.h"
#include "engine/items/ItemClass.h"
#include "engine/match/S_GameController.h"
#include "foundation/ai/ProfileFields.h"
#include "foundation/utils/XmlManager.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

template <class State>
S_AbstractState* makeState(S_AIControl* control) {
    return control->game->make<State>(control);
}

struct StateClass {
    std::string_view name;
    S_AbstractState* (*make)(S_AIControl* control);
};

constexpr StateClass STATE_CLASSES[] = {
    {"StateIdle", makeState<S_StateIdle>},     {"StateEvade", makeState<S_StateEvade>},
    {"StateEscape", makeState<S_StateEscape>}, {"StateGetItem", makeState<S_StateGetItem>},
    {"StateFree", makeState<S_StateFree>},     {"StateFlag", makeState<S_StateFlag>},
    {"StateBox", makeState<S_StateBox>},       {"StateAttack", makeState<S_StateAttack>},
    {"StateFollow", makeState<S_StateFollow>}, {"StateDefence", makeState<S_StateDefence>},
    {"StateKick", makeState<S_StateKick>},
};

// An unknown name gives null and changes nothing. States that are not the default queue up in the
// order of the calls, which becomes the order in which they are asked; a second default replaces
// the first.
IState* addState(S_AIControl* control, std::string_view name, AIBlueprint::Role role) {
    const auto* found = std::ranges::find(STATE_CLASSES, name, &StateClass::name);
    if (found == std::end(STATE_CLASSES)) {
        return nullptr;
    }
    S_AbstractState* state = found->make(control);
    if (role == AIBlueprint::Role::Default) {
        control->defaultState = state;
    } else {
        control->stats.push_back(state);
    }
    return state;
}

void dressView(S_RobotView& view, const XmlElement& element) {
    // The position goes through setters, while the other attributes are written straight into the
    // fields.
    copyAttributes(element, {{"xPos", [&view](double x) { view.setXPos(x); }},
                             {"yPos", [&view](double y) { view.setYPos(y); }},
                             {"itemW", &view.itemW},
                             {"itemH", &view.itemH},
                             {"isExist", &view.isExist},
                             {"isOutOfMap", &view.isOutOfMap}});
}

}  // namespace

S_AIControl* S_AIFactory::createAIController(S_AbstractPlayer* player, std::string_view aiID) {
    return createAIController(player, aiID, XmlManager::xml().child("GameAI"));
}

S_AIControl* S_AIFactory::createAIController(S_AbstractPlayer* player, std::string_view aiID,
                                             const XmlElement& gameAI) {
    S_AbstractRobot* robot = player->robot.get();
    // The player must have a robot. From here on the controller is already the robot's `control`,
    // before the profile has been read.
    auto* control = robot->game->make<S_AIControl>(robot);
    const bool isLent = dynamic_cast<S_PersonRobot*>(robot) != nullptr;
    // Stands in for the model of a human's robot and is dropped on return, so that robot keeps its
    // own values. The view is dressed in either case.
    RobotModel unworn;
    const AIBlueprint blueprint{
        .control = *control,
        .model = isLent ? unworn : *robot->model,
        .dressView = [robot](const XmlElement& element) { dressView(*robot->view, element); },
        .findProp = getClassByName,
        .addState = std::bind_front(addState, control)};
    try {
        applyAIProfile(gameAI, aiID, blueprint);
    } catch (const Error&) {
        // Detaches the controller from the robot again, so that a failed profile leaves no
        // half-built one behind.
        control->dispose();
        throw;
    }
    control->initPathFinder();
    control->initStates();
    return control;
}

const PickUpClass* S_AIFactory::getClassByName(std::string_view name) {
    // A profile's `Shield`, for example, is looked up as `S_Shield`.
    return findItemClass(concat("S_", name));
}

}  // namespace fuselo
