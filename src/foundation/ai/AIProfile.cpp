/*
 * Builds a robot's AI from the tuning document. `applyAIProfile` finds the profile, checks its
 * parts, and copies the control and model attributes through the blueprint's references. It leaves
 * the view, the pick-up lookup and the creation of states to the blueprint's callbacks, which is
 * where the two engines differ. Profiles refer to actions by id, and `getStateByID` resolves each
 * one against the shared `action` elements of the section.
 */
#include "foundation/ai/AIProfile.h"

#include "foundation/ai/ProfileFields.h"
#include "foundation/robot/RobotModel.h"
#include "foundation/utils/XmlManager.h"
#include "platform/core/Strings.h"

namespace fuselo {

namespace {

// Checks only that the five children exist, not what they contain, and stops at the first one
// absent. The message says in Chinese that this node of the named profile is empty.
void validate(const XmlElement& profile) {
    for (const std::string_view child : {"control", "model", "view", "actions", "allowEatProps"}) {
        if (!profile.child(child)) {
            throw Error(concat("AI名字：", profile.attribute("name"), "的", child, " 节点为空！"));
        }
    }
}

void fillControl(const XmlElement& element, AIControlSettings& control) {
    copyAttributes(element, {{"aiAnswerTime", &control.aiAnswerTime},
                             {"findRange", &control.findRange},
                             {"gameDiff", &control.gameDiff},
                             {"randomActionNum", &control.randomActionNum}});
}

void fillModel(const XmlElement& element, RobotModel& model) {
    // Speed goes through its setter, unlike the plain fields below, so the model can act on the
    // change.
    copyAttributes(element, {{"moveSpeed", [&model](double speed) { model.setMoveSpeed(speed); }},
                             {"velocity", &model.velocity},
                             {"robotVelocity", &model.robotVelocity},
                             {"resistance", &model.resistance},
                             {"bombPow", &model.bombPow},
                             {"bombNum", &model.bombNum},
                             {"allowBomb", &model.allowBomb},
                             {"robotID", &model.robotID},
                             {"hatID", &model.hatID},
                             {"expID", &model.expID},
                             {"clothID", &model.clothID},
                             {"isOnIce", &model.isOnIce},
                             {"vehicle", &model.vehicle},
                             {"weapon", &model.weapon},
                             {"footMcNum", &model.footMcNum},
                             {"treasureNum", &model.treasureNum}});
}

void fillState(const XmlElement& action, IState& state) {
    // Works on a separate settings value that begins with the state's own, and hands it back whole
    // once the attributes are copied.
    StateSettings settings = state.settings();
    std::string id;
    std::string name;
    copyAttributes(action, {{"id", &id},
                            {"name", &name},
                            {"advanceDodge", &settings.advanceDodge},
                            {"advanceAttack", &settings.advanceAttack},
                            {"precentage", &settings.precentage},
                            {"weaponAttackDelay", &settings.weaponAttackDelay},
                            {"hasWeapon", &settings.hasWeapon},
                            {"isDanger", &settings.isDanger},
                            {"hasItem", &settings.hasItem},
                            {"hasInvisiblity", &settings.hasInvisiblity},
                            {"target", &settings.target}});
    state.setId(action.integer("id"));
    state.setName(name);
    state.setSettings(settings);
}

// Takes two lookups: the id finds the action element, and that element's name tells the blueprint
// which state to create. Several actions can thus share one kind of state with different settings.
void getStateByID(const XmlElement& gameAI, const XmlElement& actions, const std::string& id,
                  AIBlueprint::Role role, const AIBlueprint& blueprint) {
    const XmlElement& action = gameAI.childWith("action", "id", id);
    if (!action) {
        // Raised on the profile's `actions` element, since there is no action element to report.
        throw actions.error(concat("No action has the id \"", id, "\""));
    }
    IState* state = blueprint.addState(action.attribute("name"), role);
    if (!state) {
        throw action.error(concat("No state is named \"", action.attribute("name"), "\""));
    }
    fillState(action, *state);
}

}  // namespace

void applyAIProfile(const XmlElement& gameAI, std::string_view aiID, const AIBlueprint& blueprint) {
    const XmlElement& profile = gameAI.childWith("ai", "id", aiID);
    // Runs before anything is written, so an incomplete profile leaves the controller untouched.
    // An unknown action is found only later, when control, model and view are already filled in.
    validate(profile);
    fillControl(profile.child("control"), blueprint.control);
    fillModel(profile.child("model"), blueprint.model);
    blueprint.dressView(profile.child("view"));

    // Emptied first, so applying a profile again replaces the list instead of adding to it.
    blueprint.control.aiAllowEatProp.clear();
    for (const std::string& name : XmlManager::nameList(profile.child("allowEatProps").text())) {
        if (const PickUpClass* propClass = blueprint.findProp(name)) {
            blueprint.control.aiAllowEatProp.push_back(propClass);
        }
    }

    using enum AIBlueprint::Role;
    const XmlElement& actions = profile.child("actions");
    // With name "3|7" and defaultAction "1", states 3 and 7 are added as `Listed` in that order,
    // then 1 as `Default`.
    for (const std::string& id : split(actions.attribute("name"), '|')) {
        getStateByID(gameAI, actions, id, Listed, blueprint);
    }
    // Must stay after the loop, because `addState` is promised the default state last. An id that
    // is also listed gets a second `addState` call here.
    getStateByID(gameAI, actions, actions.attribute("defaultAction"), Default, blueprint);
}

}  // namespace fuselo
