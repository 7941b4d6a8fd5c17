#pragma once

#include "engine/maps/S_Box.h"

namespace fuselo {

class Armature;

/// The sparkling chest of the coin hunt. It always gives something: by its three chances a coin, a
/// bomb or a super bomb, and otherwise a prop, whatever the level's limits say.
class S_TreasureBox : public S_Box {
public:
    S_TreasureBox(S_GameController* game, Cell cell, double coinChance, double bombChance,
                  double superBombChance);

    /// Also clears its cell.
    void deleteBox() override;
    void dispose() override;

private:
    void createProp() override;
    void removeArmatures();

    double coinChance_;
    double bombChance_;
    double superBombChance_;
    Ref<Armature> chest_;
    Ref<Armature> stars_;
};

}  // namespace fuselo
