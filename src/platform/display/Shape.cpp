/*
 * Records each rectangle or line as a graphic whose closure paints it later with Cairo. Bounds are
 * worked out when the graphic is made, so they must cover all that the closure will paint. Drawing
 * adds the graphics in the order they were made, so later ones lie on top, and the mouse test asks
 * them for ink.
 */
#include "platform/display/Shape.h"

#include <algorithm>
#include <functional>

#include <cairo.h>

#include "platform/paint/DrawList.h"

namespace fuselo {

namespace {

class PaintedGraphic : public Graphic {
public:
    PaintedGraphic(const Rect& bounds, std::function<void(const Canvas&)> painting)
        : Graphic(bounds), painting_(std::move(painting)) {}

    void paint(const Canvas& canvas) const override { painting_(canvas); }

private:
    std::function<void(const Canvas&)> painting_;
};

void traceRect(const Canvas& canvas, const Rect& rect, double cornerRadius) {
    // Limited to half the shorter side so that corners cannot overlap: a radius of 8 on a
    // rectangle 10 high becomes 5.
    const double radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    if (radius <= 0) {
        cairo_rectangle(canvas, rect.x, rect.y, rect.width, rect.height);
        return;
    }
    const Rect centres = rect.inflated(-radius);
    // Starts without a current point, or Cairo would join the first arc to an earlier one. The
    // arcs run clockwise from the top right, and Cairo draws the straight sides between them.
    cairo_new_sub_path(canvas);
    cairo_arc(canvas, centres.right(), centres.y, radius, -PI / 2, 0);
    cairo_arc(canvas, centres.right(), centres.bottom(), radius, 0, PI / 2);
    cairo_arc(canvas, centres.x, centres.bottom(), radius, PI / 2, PI);
    cairo_arc(canvas, centres.x, centres.y, radius, PI, 3 * PI / 2);
    cairo_close_path(canvas);
}

void strokePath(const Canvas& canvas, double thickness, Rgb color, double alpha) {
    canvas.setColor(color, alpha);
    cairo_set_line_width(canvas, thickness);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(canvas);
}

}  // namespace

// The graphic must not be null, as bounds, drawing and hit tests dereference each entry.
Shape::Shape(Ref<const Graphic> graphic) : graphics_{std::move(graphic)} {}

void Shape::fillRect(const Rect& rect, Rgb color, double alpha, double cornerRadius) {
    DisplayChanges::note();
    // Captures by value, because the painting runs after the arguments are gone.
    graphics_.push_back(std::make_shared<PaintedGraphic>(rect, [=](const Canvas& canvas) {
        traceRect(canvas, rect, cornerRadius);
        // A trace of ink that no eye sees lets a transparent area take the mouse.
        canvas.setColor(color, std::max(alpha, 1.0 / 255));
        cairo_fill(canvas);
    }));
}

void Shape::strokeRect(const Rect& rect, double thickness, Rgb color, double alpha,
                       double cornerRadius) {
    // Half of the line lies outside the rectangle: a width of 100 with thickness 4 needs bounds
    // 104 wide.
    const Rect bounds = rect.inflated(thickness / 2);
    DisplayChanges::note();
    graphics_.push_back(std::make_shared<PaintedGraphic>(bounds, [=](const Canvas& canvas) {
        traceRect(canvas, rect, cornerRadius);
        strokePath(canvas, thickness, color, alpha);
    }));
}

void Shape::drawLine(Point from, Point to, double thickness, Rgb color, double alpha) {
    const Rect span{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                    std::abs(to.y - from.y)};
    // Leaves room for the round caps and gives a level line some height: from (0, 0) to (10, 0) at
    // thickness 4 the bounds are 14 by 4, starting at (-2, -2).
    const Rect bounds = span.inflated(thickness / 2);
    DisplayChanges::note();
    graphics_.push_back(std::make_shared<PaintedGraphic>(bounds, [=](const Canvas& canvas) {
        cairo_move_to(canvas, from.x, from.y);
        cairo_line_to(canvas, to.x, to.y);
        strokePath(canvas, thickness, color, alpha);
    }));
}

void Shape::clear() {
    if (!graphics_.empty()) {
        graphics_.clear();
        DisplayChanges::note();
    }
}

Rect Shape::contentBounds(const Matrix& matrix) const {
    Rect all;
    for (const auto& graphic : graphics_) {
        // Each graphic is mapped before uniting; mapping one united box could give too large a
        // result under a turn.
        all = all.united(matrix.apply(graphic->bounds()));
    }
    return all;
}

void Shape::drawContent(DrawList& list, const DrawState& state) const {
    for (const auto& graphic : graphics_) {
        list.add(graphic, state);
    }
}

DisplayObject* Shape::hitContent(Point point) {
    const bool inked =
        mouseEnabled() && std::ranges::any_of(graphics_, [point](const auto& graphic) {
            return graphic->hasInkAt(point);
        });
    return inked ? this : nullptr;
}

}  // namespace fuselo
