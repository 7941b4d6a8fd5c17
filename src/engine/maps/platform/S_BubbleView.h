#pragma once

#include "engine/gameEngine/S_AbstractMoveObject.h"

namespace fuselo {

class ReelProxy;
class S_AbstractRobot;

/// A bubble's picture and position. While it holds a robot, the robot's figure is its child. It
/// disposes itself when its burst has played.
class S_BubbleView : public S_AbstractMoveObject {
public:
    explicit S_BubbleView(S_GameController* game);

    /// Rasterises the bubble's frames ahead of time, so that the first bubble stalls no frame.
    static void preloadArt();

    double xPos() const override { return xPos_; }
    double yPos() const override { return yPos_; }
    void setXPos(double x) override;
    void setYPos(double y) override;
    int xN() const override;
    int yN() const override;

    /// Swells above everything else.
    void born();

    /// Has come down among the robots and boxes.
    void displayShadowAndAddToFloor();
    void bubbleFloat(double offset);

    /// Lifts the robot into the bubble, and calls back when it is up.
    void addRobot(S_AbstractRobot* robot, const Handler& done);
    void robotFloat(double step);

    /// Bursts, and gives a robot's figure back to the floor layer.
    void crush();
    void dispose() override;

private:
    /// Frames of the bubble's art, counted from 1.
    struct Section {
        int first;
        int last;
        double fps;
    };

    void show(const Section& section);
    void startFloating();
    void liftFigure();
    void releaseFigure();

    Ref<ReelProxy> clip_;
    Ref<DisplayObject> shadow_;
    Ref<DisplayObject> figure_;
    Point figureScale_;
};

}  // namespace fuselo
