#pragma once

#include <string>
#include <vector>

#include "legacy/gameengine/gameMode/IGameMode.h"
#include "platform/core/Object.h"

namespace fuselo {
struct XmlElement;
}

namespace fuselo::legacy {

class AbstractPlayer;
class Game;

/// What all ten modes have in common: a node of the tuning document, the lists of pick-ups that
/// each side may take, and a level that is decided once and lost when its time runs out.
class ModeRules : public Object, public IGameMode {
public:
    void init() override;
    void reInit() override;
    void win() override { decide(true); }
    void lose() override { decide(false); }
    void timeOut() override { lose(); }
    void judge() override {}
    void dispose() override;
    void timePassed(int /*seconds*/) override {}
    void mapLoadOver() override {}
    bool hasContains(const PickUpClass* itemClass, std::string_view side) const override;

    /// The name of the mode's node.
    const std::string_view modeName;
    bool gameEnded = false;

protected:
    using Pool = std::vector<const PickUpClass*>;

    ModeRules(Game* game, std::string_view modeName) : modeName(modeName), game(game) {}

    const XmlElement& node() const;
    virtual Pool buildPool() const = 0;

    /// Takes the text of a list of pick-ups apart.
    virtual std::vector<std::string> namesIn(const XmlElement& list) const = 0;

    /// How often the pool holds a pick-up: a hundred times the weight of that element.
    int copiesOf(std::string_view element) const;
    static void addCopies(Pool& pool, std::string_view className, int copies);

    /// Gives a player the points for the time left and for the difficulty.
    void awardBonuses(AbstractPlayer& player) const;

    Game* const game;

private:
    Pool classesIn(const XmlElement& list) const;
    void decide(bool won);

    Pool propsEatedAI_;
    Pool propsEatedPlayer_;
};

}  // namespace fuselo::legacy
