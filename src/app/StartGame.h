#pragma once

namespace fuselo {

/// Puts the game on the stage of the host that is running. The host's loop does the rest.
void startGame();

}  // namespace fuselo
