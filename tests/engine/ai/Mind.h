#pragma once

#include "engine/gameEngine/ai/S_AIControl.h"
#include "engine/gameEngine/ai/S_AIFactory.h"
#include "engine/gameEngine/ai/S_Action.h"
#include "engine/gameEngine/ai/state/S_AbstractState.h"
#include "engine/robots/Bout.h"
#include "platform/core/Strings.h"
#include "platform/formats/Xml.h"

namespace fuselo {

/// An empty arena with one computer robot, "the bot", in the middle. Its AI has the states named,
/// each sure to take its chance, and thinks only when told to or once it is started. The hero
/// stands in the top left corner.
class Mind : public Bout {
public:
    explicit Mind(const std::string& states = "Idle", MatchSetup chosen = {})
        : Bout(std::move(chosen)) {
        place(0, {1, 1});
        place(1, MIDDLE);
        bot().model->setMoveSpeed(1.5);
        std::string actions;
        for (const std::string& name : split(states + "|Idle", '|')) {
            actions += concat("<action id='", name, "' name='State", name, "' precentage='1'/>");
        }
        const std::string document = concat(
            "<GameAI><ai id='1'><control/><model/><view/><allowEatProps>PowProp</allowEatProps>",
            "<actions name='", states, "' defaultAction='Idle'/></ai>", actions, "</GameAI>");
        ai = S_AIFactory::createAIController(&player(1), "1", XmlElement::parse(document, "test"));
        player(1).fsmAIController = ai;
    }

    S_AbstractRobot& bot() const { return robot(1); }
    Cell botCell() const { return bot().view->cell(); }

    template <class State = S_AbstractState>
    State& listed(int index = 0) const {
        return dynamic_cast<State&>(*ai->stats.at(index));
    }

    /// Whether the first listed state wants to run, after a fresh look around.
    bool claims() {
        ai->updateSense();
        return listed().checkTransitions() != nullptr;
    }

    /// Enters the first listed state and gives it one update, if it wants to run.
    bool act() {
        const bool wanted = claims();
        if (wanted) {
            listed().enter();
            listed().update();
        }
        return wanted;
    }

    S_AIControl* ai = nullptr;
};

}  // namespace fuselo
