/*
 * Keeps an object's placement both as separate transform values and as a matrix, which bounds, hit
 * tests and drawing read. Single-value setters rebuild the matrix at once, while a matrix set as a
 * whole leaves the values stale until they are asked for. Hit tests carry a point inwards through
 * inverted matrices; drawing combines matrix and colour with the parent's state on the way down. A
 * mask and the object it masks point at each other, and that back link keeps the mask itself from
 * being drawn or hit.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <utility>

#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/paint/Composite.h"

namespace fuselo {

namespace {

// Angles already in range pass through untouched, so both pi and -pi stay as given; 3 * pi / 2
// becomes -pi / 2.
double normalised(double radians) {
    return std::abs(radians) <= PI ? radians : std::remainder(radians, 2 * PI);
}

}  // namespace

void DisplayObject::removeFromParent() {
    if (parent_) {
        parent_->removeChild(this);
    }
}

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return root->isStageRoot() ? &theStage() : nullptr;
}

void DisplayObject::change(double Transform::*field, double value) {
    // This must come before the comparison and the write: the other fields may be older than the
    // matrix, and rebuilding from them would throw away the placement that setMatrix() gave.
    if (matrixOnly_) {
        takeApart();
    }
    if (transform_.*field != value) {
        transform_.*field = value;
        matrix_ = transform_.matrix();
        DisplayChanges::note();
    }
}

void DisplayObject::setVisible(bool visible) {
    changeShown(visible_, visible);
}

void DisplayObject::setColorTransform(const ColorTransform& color) {
    changeShown(color_, color);
}

void DisplayObject::setClipRect(std::optional<Rect> rect) {
    changeShown(clipRect_, rect);
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    // Filters have no comparison, so unlike the other setters this one notes a change even for an
    // equal list.
    filters_ = std::move(filters);
    DisplayChanges::note();
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double radians) {
    change(&Transform::rotation, normalised(radians));
}

void DisplayObject::setSkewX(double radians) {
    change(&Transform::skewX, normalised(radians));
}

void DisplayObject::setSkewY(double radians) {
    change(&Transform::skewY, normalised(radians));
}

void DisplayObject::setTransform(const Transform& transform) {
    matrixOnly_ = false;
    transform_ = transform;
    matrix_ = transform_.matrix();
    DisplayChanges::note();
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    DisplayChanges::note();
    matrix_ = matrix;
    matrixOnly_ = true;
}

// Const because it only brings the mutable transform up to date; the matrix and the pivot stay as
// they are.
void DisplayObject::takeApart() const {
    matrixOnly_ = false;
    const Matrix& matrix = matrix_;
    const auto alike = [](double one, double other) {
        return one - 1e-4 < other && other < one + 1e-4;
    };
    // The scale of a column and the angle by which it turns, from 0 to pi. `sine` is the sine of
    // that angle as the column's second number has it. A column of zeros has no angle.
    const auto column = [&](double first, double second, double sine) {
        double scale = std::hypot(first, second);
        if (scale == 0) {
            return std::pair{0.0, 0.0};
        }
        // Rounding could push the quotient just past 1, where acos gives NaN. The lambda reads
        // `scale` by reference, so the second call sees the flipped sign: the column (0.5, -0.866)
        // first gives pi / 3, fails the sine test, and ends as scale -1 with angle 2 * pi / 3.
        const auto angle = [&] { return std::acos(std::clamp(first / scale, -1.0, 1.0)); };
        if (!alike(second, sine * scale * std::sin(angle()))) {
            scale = -scale;
        }
        return std::pair{scale, angle()};
    };
    const auto [scaleX, turnOfX] = column(matrix.a, matrix.b, 1);
    // In a plain turn the second column is (-sin, cos), so the cosine `d` goes first and the sine
    // is expected negated.
    const auto [scaleY, turnOfY] = column(matrix.d, matrix.c, -1);
    transform_.x = matrix.tx;
    transform_.y = matrix.ty;
    transform_.scaleX = scaleX;
    transform_.scaleY = scaleY;
    const bool turnsAlike = alike(turnOfY, turnOfX);
    transform_.rotation = turnsAlike ? turnOfY : 0;
    transform_.skewX = turnsAlike ? 0 : turnOfY;
    transform_.skewY = turnsAlike ? 0 : turnOfX;
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? matrix_.then(parent_->globalMatrix()) : matrix_;
}

Rect DisplayObject::getBounds(AnyDisplay space) const {
    Matrix mapping;
    for (const DisplayObject* object = this; object; object = object->parent_) {
        // Tested before the object's matrix is added, so the target's own matrix stays out, and
        // asking for the object itself gives the identity. A space that is no ancestor is reached
        // through the root and back down by an inverse.
        if (object == space.object) {
            return boundsUnder(mapping);
        }
        mapping = mapping.then(object->matrix_);
    }
    return boundsUnder(space.object ? mapping.then(space.object->globalMatrix().inverted())
                                    : mapping);
}

Rect DisplayObject::boundsUnder(const Matrix& matrix) const {
    const Rect content = contentBounds(matrix);
    return clipRect_ ? content.intersected(matrix.apply(*clipRect_)) : content;
}

void DisplayObject::setWidth(double width) {
    const double sign = scaleX() < 0 ? -1 : 1;
    // Scale 1 or -1 is set first to measure the natural width. An unturned, mirrored object 50
    // wide at scale -1 gets scaleX -2 for a width of 100. A scale of 0 counts as positive, so a
    // collapsed object can grow again; with no natural width the unit scale stays.
    setScaleX(sign);
    if (const double natural = this->width(); natural > 0) {
        setScaleX(sign * width / natural);
    }
}

void DisplayObject::setHeight(double height) {
    const double sign = scaleY() < 0 ? -1 : 1;
    setScaleY(sign);
    if (const double natural = this->height(); natural > 0) {
        setScaleY(sign * height / natural);
    }
}

void DisplayObject::setMask(AnyDisplay mask) {
    DisplayChanges::note();
    if (mask_) {
        mask_->masked_ = nullptr;
    }
    mask_ = share(mask.object);
    if (mask_) {
        mask_->masked_ = this;
    }
}

Matrix DisplayObject::maskToOwnSpace() const {
    // Siblings meet in their parent's space, so there is no need to climb to the root. Callers
    // must have checked that there is a mask.
    if (mask_->parent_ && mask_->parent_ == parent_) {
        return mask_->matrix_.then(matrix_.inverted());
    }
    return mask_->globalMatrix().then(globalMatrix().inverted());
}

Point DisplayObject::mousePosition() const {
    return globalToLocal(theInput().pointer());
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    if (!visible_ || masked_ || !matrix_.isInvertible()) {
        return nullptr;
    }
    const Point point = matrix_.inverted().apply(inParent);
    if (clipRect_ && !clipRect_->contains(point)) {
        return nullptr;
    }
    // For the mouse the mask counts by its bounds, not by its ink as in drawing.
    if (mask_ && !mask_->boundsUnder(maskToOwnSpace()).contains(point)) {
        return nullptr;
    }
    return hitContent(point);
}

DisplayObject* DisplayObject::hitContent(Point point) {
    return mouseEnabled_ && localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::draw(DrawList& list, const DrawState& parent) const {
    if (visible_ && !masked_ && alpha() > 0) {
        drawInOwnSpace(list, {matrix_.then(parent.matrix), color_.then(parent.color), parent.clip});
    }
}

void DisplayObject::drawInOwnSpace(DrawList& list, const DrawState& state) const {
    // A clip rectangle stays a rectangle on the target only under an upright matrix; otherwise the
    // content is clipped in its own space and composited.
    const bool clipIsTurned = clipRect_ && !state.matrix.isUpright();
    if (mask_ || !filters_.empty() || clipIsTurned) {
        DrawList content;
        // Recorded without the outer matrix and colour, which the composite receives once through
        // `state`.
        drawContent(content, {.clip = clipRect_});
        std::optional<DrawList> shape;
        if (mask_) {
            // draw() would refuse an object that serves as a mask, so this skips its checks; the
            // mask's own visibility and alpha therefore do not matter.
            mask_->drawInOwnSpace(shape.emplace(), {.matrix = maskToOwnSpace()});
        }
        list.add(std::make_shared<Composite>(std::move(content), std::move(shape), filters_),
                 state);
    } else if (clipRect_) {
        DrawState clipped = state;
        clipped.clipTo(state.matrix.apply(*clipRect_));
        drawContent(list, clipped);
    } else {
        drawContent(list, state);
    }
}

void DisplayObject::announce(std::string_view stageEvent) {
    // Most objects have no listener at all, and a stage event does not bubble.
    if (hasListeners()) {
        dispatchEvent(stageEvent);
    }
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

}  // namespace fuselo
