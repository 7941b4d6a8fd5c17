#pragma once

#include "platform/display/Container.h"

namespace fuselo {

enum class Quality { Low, Medium, High };

/// The root of the display list, measured in logical pixels. It sends RESIZE, ACTIVATE and
/// DEACTIVATE, and hears every key and mouse event that bubbles up.
class Stage : public Container {
public:
    static constexpr int START_WIDTH = 700;
    static constexpr int START_HEIGHT = 510;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void resize(int width, int height);

    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);

    Quality quality() const { return quality_; }
    void setQuality(Quality quality) { changeShown(quality_, quality); }

    /// The object that key events start at; null stands for the stage.
    DisplayObject* focus() const;
    void setFocus(AnyDisplay object);

    /// Asks for one RENDER event before the next picture.
    void invalidate() { renderRequested_ = true; }
    bool takeRenderRequest();
    bool hasRenderRequest() const { return renderRequested_; }

protected:
    bool isStageRoot() const override { return true; }

private:
    int width_ = START_WIDTH;
    int height_ = START_HEIGHT;
    double frameRate_ = 40;
    Quality quality_ = Quality::High;
    Weak<DisplayObject> focus_;
    bool renderRequested_ = false;
};

/// The stage of this run.
Stage& theStage();

}  // namespace fuselo
