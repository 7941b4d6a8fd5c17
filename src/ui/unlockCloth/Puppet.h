#pragma once

#include "platform/display/Clip.h"
#include "ui/unlockCloth/Outfit.h"

namespace fuselo {

/// Works the large robot of the screens: a clip with a frame for each character, whose one child
/// is that character's figure.
struct Puppet {
    static Ref<Clip> make();

    /// The one that the screens pass to each other as `GameModel::avatarRobot`. A screen that is
    /// torn down with the puppet in its art empties it, and it is then made anew.
    static Ref<Clip> shared();

    static Ref<Clip> figureOf(const Clip& puppet) { return puppet.childAs<Clip>(0); }

    static void showRobot(Clip& puppet, int robotId) { puppet.gotoAndStop(robotId + 1); }
    static void wear(Clip& puppet, const ItemKind& kind, int item);

    /// Plays the figure's little jump of joy.
    static void cheer(Clip& puppet) { figureOf(puppet)->gotoAndPlay(1); }

    /// Shows that player's robot in that player's outfit, cheering.
    static void dress(Clip& puppet, PlayerSlot player);
    static void sadden(Clip& puppet);
};

}  // namespace fuselo
