#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/paint/Composite.h"

namespace fuselo {

namespace {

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

void DisplayObject::takeApart() const {
    matrixOnly_ = false;
    const Matrix& matrix = matrix_;
    transform_ = {.x = matrix.tx, .y = matrix.ty, .scaleX = matrix.a, .scaleY = matrix.d};
    if (matrix.isUpright()) {
        return;
    }
    transform_.scaleX = std::hypot(matrix.a, matrix.b);
    transform_.scaleY = std::hypot(matrix.c, matrix.d);
    const double turnOfX = std::atan2(matrix.b, matrix.a);
    const double turnOfY = std::atan2(-matrix.c, matrix.d);
    if (std::abs(turnOfX - turnOfY) < 1e-4) {
        transform_.rotation = turnOfX;
    } else {
        transform_.skewX = turnOfY;
        transform_.skewY = turnOfX;
    }
}

Matrix DisplayObject::globalMatrix() const {
    return parent_ ? matrix_.then(parent_->globalMatrix()) : matrix_;
}

Rect DisplayObject::getBounds(AnyDisplay space) const {
    Matrix mapping;
    for (const DisplayObject* object = this; object; object = object->parent_) {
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
    const bool clipIsTurned = clipRect_ && !state.matrix.isUpright();
    if (mask_ || !filters_.empty() || clipIsTurned) {
        DrawList content;
        drawContent(content, {.clip = clipRect_});
        std::optional<DrawList> shape;
        if (mask_) {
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
