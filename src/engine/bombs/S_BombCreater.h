#pragma once

#include <vector>

#include "foundation/data/Cell.h"
#include "platform/core/Object.h"

namespace fuselo {

class S_GameController;

/// Makes the waves of sky bombs of one soccer level.
class S_BombCreater : public Object {
public:
    explicit S_BombCreater(S_GameController* game) : game_(game) {}

    /// One bomb on a free cell of every row, or of every column.
    void createRandomDropBombs();

    /// The same pattern of bombs around every robot.
    void createSurroundingBombs();

    void dispose() { game_ = nullptr; }

private:
    void dropOnOneOf(const std::vector<Cell>& cells);

    S_GameController* game_;
};

}  // namespace fuselo
