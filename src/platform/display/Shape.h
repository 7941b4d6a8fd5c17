#pragma once

#include "platform/display/DisplayObject.h"

namespace fuselo {

class Graphic;

/// Vector pictures without children: a drawing of the library, or rectangles and lines from code.
class Shape : public DisplayObject {
public:
    Shape() = default;
    explicit Shape(Ref<const Graphic> graphic);

    void fillRect(const Rect& rect, Rgb color, double alpha = 1, double cornerRadius = 0);
    void strokeRect(const Rect& rect, double thickness, Rgb color, double alpha = 1,
                    double cornerRadius = 0);
    void drawLine(Point from, Point to, double thickness, Rgb color, double alpha = 1);
    void clear();

protected:
    Rect contentBounds(const Matrix& matrix) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;
    DisplayObject* hitContent(Point point) override;

private:
    std::vector<Ref<const Graphic>> graphics_;
};

}  // namespace fuselo
