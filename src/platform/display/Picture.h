#pragma once

#include "platform/display/Bitmap.h"

namespace fuselo {

/// Shows a bitmap, measured in points, with its top-left corner at `offset` from the origin.
class Picture : public DisplayObject {
public:
    explicit Picture(Ref<Bitmap> bitmap = nullptr, Point offset = {});

    const Ref<Bitmap>& bitmap() const { return bitmap_; }
    Point offset() const { return offset_; }
    void setBitmap(Ref<Bitmap> bitmap, Point offset = {});

    /// Repeats the bitmap over that size in points.
    void setRepeat(double width, double height);

    /// Whether the bitmap is filtered when scaled. It matters only at the quality "low".
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing) { changeShown(smoothing_, smoothing); }

protected:
    Rect contentBounds(const Matrix& matrix) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    const Ref<const Graphic>& shownGraphic() const {
        return repeated_ ? repeated_ : bitmap_->graphic();
    }
    Matrix pixelsToPoints() const;

    Ref<Bitmap> bitmap_;
    Point offset_;
    Ref<const Graphic> repeated_;
    bool smoothing_ = false;
};

}  // namespace fuselo
