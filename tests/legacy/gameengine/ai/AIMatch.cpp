/*
 * Sets up the conditions for testing one computer robot on its own. A match is started and
 * emptied, the robot gets a controller built from a small profile written as XML, and obstacles
 * and bombs are put down by hand. startBare() comes first, as the other helpers work on its match;
 * wire() then replaces the controller, and think() also starts it.
 */
#include "legacy/gameengine/ai/AIMatch.h"

#include "foundation/GameModel.h"
#include "legacy/bombs/Bomb.h"
#include "legacy/gameengine/ai/AIFactory.h"
#include "legacy/maps/Box.h"
#include "legacy/maps/platform/Flag.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/formats/Xml.h"

namespace fuselo::legacy {

void AIMatch::startBare(std::string_view mode, Cell botCell, std::string_view difficulty) {
    start(mode, "Cinema", difficulty);
    if (game->aiPlayers.empty()) {
        // The controller that comes with the seat is disposed at once, so the robot stands still
        // until a test wires one of its own.
        seat(1, botCell, "060301")->fsmAIController->dispose();
    }
    outlastImmunity();
    clearArena();
    // Costs left over from the arena would bend the roads, so every cell gets the same one.
    for (std::vector<Node>& column : game->map->nodes) {
        for (Node& node : column) {
            node.costMultiplier = Map::NORMAL_COST;
        }
    }
    place(bot(), botCell);
}

AIControl* AIMatch::wire(std::string_view states, std::string_view defaultState) {
    std::string text =
        concat(R"(<GameAI><ai id="1"><control/><model moveSpeed="1.7"/><view/>)",
               "<allowEatProps>NumProp, FlamerProp, CarProp</allowEatProps>", "<actions name='",
               states, "' defaultAction='", defaultState, "'/></ai>");
    // Every action is defined, whichever of them the profile lists in its states. think("Box")
    // thus yields name='Box' with Idle as the default.
    for (const char* name : {"Idle", "Evade", "Escape", "Free", "GetItem", "Flag", "Box", "Attack",
                             "Follow", "Defence", "Kick"}) {
        text += concat("<action id='", name, "' name='State", name, "' precentage='1'/>");
    }
    AIPlayer* owner = game->aiPlayers.at(0);
    // The former controller has to go first, or two of them would steer the same robot.
    if (owner->fsmAIController) {
        owner->fsmAIController->dispose();
    }
    AIControl* control =
        AIFactory::createAIController(owner, "1", XmlElement::parse(text + "</GameAI>", "test"));
    owner->fsmAIController = control;
    return control;
}

AIControl* AIMatch::think(std::string_view states, std::string_view defaultState) {
    AIControl* control = wire(states, defaultState);
    control->start();
    return control;
}

AIPlayer* AIMatch::seat(int slot, Cell cell, std::string aiID) {
    auto* guest = game->makeForGame<AIPlayer>(game.get(), 0, std::move(aiID), 0);
    guest->setInitLife(1);
    guest->addRobot(slot, cell, slot);
    // The player goes into both lists. bot() looks only at the first of aiPlayers, so the first
    // one seated becomes the bot.
    game->players.push_back(guest);
    game->aiPlayers.push_back(guest);
    return guest;
}

Bomb* AIMatch::bomb(Cell cell, int framesLeft, int power) {
    Bomb* laid = make<Bomb>(nullptr, cell);
    laid->setBlastTime(framesLeft);
    laid->setBombPower(power);
    return laid;
}

void AIMatch::crate(Cell cell) {
    // The last argument sets a crate apart from a wall: perception files the crate among the
    // boxes, but not the wall.
    make<Box>(1, cell, true);
}

void AIMatch::walls(std::initializer_list<Cell> cells) {
    for (const Cell cell : cells) {
        make<Box>(1, cell, false);
    }
}

int AIMatch::pendingCalls() {
    return perRun<TimerQueue>().runningCount() + tweens().activeCount();
}

}  // namespace fuselo::legacy
