#pragma once

namespace fuselo {

class S_GameController;

/// Lets the mode's hardest profile play the human players' robots against the computer's, through
/// deaths and later levels, or hands them back to the keys. The robots keep their own speed. The
/// players exist once the first level has loaded; before that this does nothing.
void autoplay(S_GameController& game, bool on);

}  // namespace fuselo
