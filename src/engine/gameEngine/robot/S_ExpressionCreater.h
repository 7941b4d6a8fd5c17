#pragma once

#include "foundation/data/Direction.h"
#include "platform/core/Object.h"

namespace fuselo {

class ReelProxy;

/// Turns the faces of the art library into frame animations, and keeps their frames for the game.
struct S_ExpressionCreater {
    /// A new looping clip. Both numbers count from 1.
    static Ref<ReelProxy> getExpressionClip(int robotNumber, int expressionNumber,
                                            Direction direction);
    static void clear();
};

}  // namespace fuselo
