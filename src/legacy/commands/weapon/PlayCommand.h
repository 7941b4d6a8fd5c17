#pragma once

#include "foundation/data/Direction.h"
#include "legacy/commands/AbstractCommand.h"

namespace fuselo::legacy {

class AbstractWeapon;
class Map;

/// Carries out one press of a weapon, in the holder's inner chain and in step with the play clip.
/// The weapon disposes it when the press ends.
class PlayCommand : public RobotCommand {
public:
    explicit PlayCommand(AbstractWeapon* weapon);

protected:
    /// Whether the play clip is within that many frames of its last.
    bool isClipWithin(int frames);

    /// Whether the blow or throw lands now. On the way, one that goes upwards passes behind the
    /// figure.
    bool hasSwung();

    Direction facing() const;
    Cell cellAhead(int distance) const;
    Map& map() const;

    AbstractWeapon* const weapon_;
};

}  // namespace fuselo::legacy
