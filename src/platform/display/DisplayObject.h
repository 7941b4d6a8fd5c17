#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/Filter.h"
#include "platform/geometry/Color.h"
#include "platform/geometry/Geometry.h"

namespace fuselo {

class Container;
class DisplayObject;
class DrawList;
class Stage;
struct DrawState;

/// A parameter that takes a display object either as a `Ref` or as a plain pointer.
struct AnyDisplay {
    AnyDisplay(std::nullptr_t) {}
    AnyDisplay(DisplayObject* object) : object(object) {}
    template <class T>
    AnyDisplay(const Ref<T>& object) : object(object.get()) {}

    DisplayObject* object = nullptr;
};

/// Something on the display list, which serves both painters. Make one with `create`; its parent
/// holds it. Angles are radians. Bounds are exact also when nothing was ever painted.
class DisplayObject : public EventDispatcher {
public:
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    /// The library name that this is an instance of, or the empty text.
    const std::string& symbolName() const { return symbolName_; }
    void setSymbolName(std::string_view name) { symbolName_ = name; }

    Container* parent() const { return parent_; }
    void removeFromParent();

    /// The stage while the object is on it (or on the GPU view), else null.
    Stage* stage() const;

    double x() const { return transform().x; }
    double y() const { return transform().y; }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return transform().scaleX; }
    double scaleY() const { return transform().scaleY; }
    double rotation() const { return transform().rotation; }
    double skewX() const { return transform().skewX; }
    double skewY() const { return transform().skewY; }

    void setX(double x) { change(&Transform::x, x); }
    void setY(double y) { change(&Transform::y, y); }
    void setPosition(double x, double y);
    void setPosition(Point point) { setPosition(point.x, point.y); }
    void setScaleX(double scale) { change(&Transform::scaleX, scale); }
    void setScaleY(double scale) { change(&Transform::scaleY, scale); }
    void setScale(double scale);

    /// Angles are brought into -pi .. pi.
    void setRotation(double radians);
    void setSkewX(double radians);
    void setSkewY(double radians);

    /// The point of the object's own space that stands at (x, y), and about which it turns.
    virtual double pivotX() const { return transform().pivotX; }
    virtual double pivotY() const { return transform().pivotY; }
    virtual void setPivotX(double x) { change(&Transform::pivotX, x); }
    virtual void setPivotY(double y) { change(&Transform::pivotY, y); }

    const Transform& transform() const {
        if (matrixOnly_) {
            takeApart();
        }
        return transform_;
    }
    void setTransform(const Transform& transform);

    /// From the object's own space to its parent's.
    const Matrix& matrix() const { return matrix_; }

    /// Shows the object by this matrix, and reads from it the position (its tx and ty, whatever
    /// the pivot, which stays), each column's scale and the angle from 0 to pi by which it turns:
    /// a column that turns the other way has a negative scale. Columns that turn alike give the
    /// rotation, others the skews. So a turn by -pi/2 reads as a turn by pi/2 at scale -1, and a
    /// mirror as a skew by pi. Changing any of those then shows the object by them again.
    void setMatrix(const Matrix& matrix);

    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().apply(point); }
    Point globalToLocal(Point point) const { return globalMatrix().inverted().apply(point); }

    /// The bounds in the space of `space`: the object's own, its parent's, or any other's.
    Rect getBounds(AnyDisplay space) const;
    Rect localBounds() const { return boundsUnder({}); }

    /// The bounds after a mapping from the object's own space. Hidden children count.
    Rect boundsUnder(const Matrix& matrix) const;

    /// The size in the parent's space. Writing it rescales and keeps a mirroring.
    double width() const { return boundsUnder(matrix_).width; }
    double height() const { return boundsUnder(matrix_).height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double alpha() const { return color_.alphaMultiplier; }
    void setAlpha(double alpha) { changeShown(color_.alphaMultiplier, alpha); }
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    /// Inherited by the subtree. Its alpha multiplier is `alpha`.
    const ColorTransform& colorTransform() const { return color_; }
    void setColorTransform(const ColorTransform& color);

    /// Nothing shows or takes the mouse outside this rectangle of the object's own space.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect);

    /// The object shows only where the mask has ink. A mask is not drawn itself; one without a
    /// parent stands in the space of the stage.
    const Ref<DisplayObject>& mask() const { return mask_; }
    void setMask(AnyDisplay mask);

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> filters);

    /// Only containers and text fields are mouse targets; other objects count as their parent's.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

    /// Shows the hand cursor over the object and its children.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }

    Point mousePosition() const;

    /// The object that a mouse at this point of the parent's space would reach, if any.
    DisplayObject* hitTest(Point inParent);

    /// Appends what the object shows; `parent` is the state of its parent's space.
    void draw(DrawList& list, const DrawState& parent) const;

    /// The same with a state for the object's own space, as if it were visible and unmoved.
    void drawInOwnSpace(DrawList& list, const DrawState& state) const;

    /// Asks the processor to fetch what `draw` reads: the first line, and every line from the
    /// matrix to the flags. Objects lie apart in memory, and a container that asks this for the
    /// children a few ahead of the one it draws hides most of the wait for them.
    void prefetchForDrawing() const {
        constexpr std::ptrdiff_t LINE_BYTES = 64;
        __builtin_prefetch(this);
        const auto* last = reinterpret_cast<const char*>(&visible_);
        for (const auto* line = reinterpret_cast<const char*>(&matrix_); line < last;
             line += LINE_BYTES) {
            __builtin_prefetch(line);
        }
        __builtin_prefetch(last);
    }

protected:
    /// Sets a field that only the picture reads, and notes a change.
    template <class T>
    void changeShown(T& field, const T& value) {
        if (field != value) {
            field = value;
            DisplayChanges::note();
        }
    }

    virtual Rect contentBounds(const Matrix& matrix) const = 0;
    virtual void drawContent(DrawList& list, const DrawState& state) const = 0;
    virtual DisplayObject* hitContent(Point point);
    virtual bool isMouseTarget() const { return false; }
    virtual bool isStageRoot() const { return false; }
    virtual void announce(std::string_view stageEvent);

    EventDispatcher* bubbleParent() const override;

private:
    friend class Container;

    /// Sets a field of the transform and keeps the matrix in step.
    void change(double Transform::*field, double value);
    /// Finds the transform that a matrix set as a whole stands for.
    void takeApart() const;

    Matrix maskToOwnSpace() const;

    std::string name_;
    std::string symbolName_;
    Container* parent_ = nullptr;
    /// A matrix set as a whole is taken apart only when its transform is asked for: a skeleton
    /// moves its sockets by matrix on every frame, and nobody asks for their angles. The flag
    /// lies beside the transform, which every reading of it reads too.
    mutable bool matrixOnly_ = false;
    mutable Transform transform_;
    Matrix matrix_;
    ColorTransform color_;
    std::optional<Rect> clipRect_;
    Ref<DisplayObject> mask_;
    Weak<DisplayObject> masked_;
    std::vector<Filter> filters_;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool buttonMode_ = false;
};

}  // namespace fuselo
