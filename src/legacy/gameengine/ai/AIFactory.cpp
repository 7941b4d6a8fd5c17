/*
 * Turns a named profile into a controller for a player's robot. createAIController makes the
 * control and hands applyAIProfile the objects to fill and the callbacks that dress the view, find
 * pick-up classes and add states. State names are looked up in a table of makers, pick-up names in
 * the item classes of both engines. The path finder and the state engine are set up last, and
 * thinking begins only with the control's start.
 */
#include "legacy/gameengine/ai/AIFactory.h"

#include <algorithm>

#include "engine/items/ItemClass.h"
#include "foundation/ai/ProfileFields.h"
#include "foundation/utils/XmlManager.h"
#include "legacy/gameengine/AIRobot.h"
#include "legacy/gameengine/RobotView.h"
#include "legacy/gameengine/ai/AIControl.h"
#include "legacy/gameengine/ai/state/AttackStates.h"
#include "legacy/gameengine/ai/state/GoalStates.h"
#include "legacy/gameengine/ai/state/SafetyStates.h"
#include "legacy/gameengine/ai/state/StateDefence.h"
#include "legacy/gameengine/ai/state/StateEscape.h"
#include "legacy/gameengine/ai/state/StateFollow.h"
#include "legacy/gameengine/ai/state/StateKick.h"
#include "legacy/items/ItemClass.h"

namespace fuselo::legacy {
namespace {

// Gives each state class a function of the same type, so that one table can hold them all.
template <class State>
AbstractState* makeState(AIControl* control) {
    return control->game->make<State>(control);
}

struct StateClass {
    std::string_view name;
    AbstractState* (*make)(AIControl* control);
};

// The profiles that both engines read spell the idle state as the current one does.
constexpr StateClass STATE_CLASSES[] = {
    {"StateIdel", makeState<StateIdel>},       {"StateIdle", makeState<StateIdel>},
    {"StateEvade", makeState<StateEvade>},     {"StateEscape", makeState<StateEscape>},
    {"StateGetItem", makeState<StateGetItem>}, {"StateFree", makeState<StateFree>},
    {"StateFlag", makeState<StateFlag>},       {"StateBox", makeState<StateBox>},
    {"StateAttack", makeState<StateAttack>},   {"StateFollow", makeState<StateFollow>},
    {"StateDefence", makeState<StateDefence>}, {"StateKick", makeState<StateKick>},
};

// An unknown name adds nothing and answers null. There is one default slot, so a later default
// replaces an earlier one. The other states are appended, and the state engine asks them in the
// order in which they were added.
IState* addState(AIControl* control, std::string_view name, AIBlueprint::Role role) {
    const auto* found = std::ranges::find(STATE_CLASSES, name, &StateClass::name);
    if (found == std::end(STATE_CLASSES)) {
        return nullptr;
    }
    AbstractState* state = found->make(control);
    if (role == AIBlueprint::Role::Default) {
        control->defaultStats = state;
    } else {
        control->stats.push_back(state);
    }
    return state;
}

// The two positions go through the view's setters; the other attributes are bound straight to its
// fields.
void dressView(RobotView* view, const XmlElement& element) {
    copyAttributes(element, {{"xPos", [view](double x) { view->setXPos(x); }},
                             {"yPos", [view](double y) { view->setYPos(y); }},
                             {"itemWid", &view->itemWid},
                             {"itemHei", &view->itemHei},
                             {"isExist", &view->isExist},
                             {"clothID", &view->clothID},
                             {"hatID", &view->hatID}});
}

}  // namespace

// Takes the profiles from the loaded tuning document; the other overload lets the caller bring its
// own section.
AIControl* AIFactory::createAIController(AIPlayer* player, std::string_view aiID) {
    return createAIController(player, aiID, XmlManager::xml().child("GameAI"));
}

AIControl* AIFactory::createAIController(AIPlayer* player, std::string_view aiID,
                                         const XmlElement& gameAI) {
    AIRobot* robot = player->aiRobot();
    auto* control = robot->game->make<AIControl>(robot);
    applyAIProfile(gameAI, aiID,
                   {.control = *control,
                    .model = *robot->model,
                    .dressView = std::bind_front(dressView, robot->view),
                    .findProp = getClassByName,
                    .addState = std::bind_front(addState, control)});
    control->initPathFinder();
    // Has to follow applyAIProfile, which fills stats and defaultStats through addState; the state
    // engine takes them over here.
    control->initStates();
    return control;
}

const PickUpClass* AIFactory::getClassByName(std::string_view name) {
    // A pool may hold a bomb, but nobody picks one up.
    if (name == "Bomb") {
        return nullptr;
    }
    // This engine's class wins when both know the name. The namespaces are spelled out because a
    // plain call from here would find the legacy function both times.
    if (const PickUpClass* own = legacy::findItemClass(name)) {
        return own;
    }
    const PickUpClass* current = fuselo::findItemClass(name);
    return current && current->package != PickUpClass::Package::Collection ? current : nullptr;
}

}  // namespace fuselo::legacy
