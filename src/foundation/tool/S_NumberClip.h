#pragma once

#include "foundation/tool/ReelProxy.h"

namespace fuselo {

/// A small number over a robot, a weapon's badge or a bomb. One beyond its art shows as the
/// highest there is. It stays readable and writable after `dispose`.
class S_NumberClip {
public:
    S_NumberClip();

    int number() const { return number_; }
    void setNumber(int number);

    double x() const { return clip_->x(); }
    double y() const { return clip_->y(); }
    void setX(double x) { clip_->setX(x); }
    void setY(double y) { clip_->setY(y); }

    void setParent(Container* parent);
    void setParent(const Ref<Container>& parent) { setParent(parent.get()); }
    const Ref<ReelProxy>& clip() const { return clip_; }

    void dispose() { clip_->removeFromParent(); }

private:
    Ref<ReelProxy> clip_;
    int number_ = 0;
};

}  // namespace fuselo
