#pragma once

#include <vector>

#include "foundation/data/Direction.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

class ReelProxy;

/// The cross of a blast, piece by piece. Its origin is the top-left corner of the centre's cell.
class BlastPicture : public SpriteProxy {
public:
    /// The piece that many cells out; the one at the blast's full reach is an end.
    void addArm(Direction direction, int distance, bool isEnd);

    /// Comes last. When it has played, the whole picture removes itself.
    void addCentre();

    void remove();

private:
    Ref<ReelProxy> addPiece(int frame, Point position, double scale);

    std::vector<Ref<ReelProxy>> pieces_;
};

}  // namespace fuselo
