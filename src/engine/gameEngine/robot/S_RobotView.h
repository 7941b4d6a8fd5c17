#pragma once

#include <map>
#include <string>

#include "engine/gameEngine/S_AbstractObject.h"
#include "foundation/data/Direction.h"

namespace fuselo {

class Armature;
class Container;
class ReelProxy;
class RobotModel;
class S_AbstractRobot;

/// A robot as a grid object and as a picture: four dressed figures, one for each facing, of which
/// one is shown, in its ride if there is one. The robot's cell is the cell of the figure's origin,
/// which lies a little above the centre of its box.
class S_RobotView : public S_AbstractObject {
public:
    /// From the box's top-left corner to the figure's origin.
    static constexpr int VIEW_X_OFFSET = 15;
    static constexpr int VIEW_Y_OFFSET = 10;

    S_RobotView(RobotModel* model, S_GameController* game, S_AbstractRobot* robot);

    double xPos() const override { return xPos_ - VIEW_X_OFFSET; }
    double yPos() const override { return yPos_ - VIEW_Y_OFFSET; }
    void setXPos(double x) override;
    void setYPos(double y) override;
    int xN() const override;
    int yN() const override;

    /// Shows the figure of a direction, in or out of a ride as the record says. Without `commit`
    /// the robot goes on facing as before. Does nothing for a dead robot.
    void updateRobotDisplay(Direction direction = Direction::DOWN, bool commit = true);

    /// Faces that way and walks on the spot.
    void robotTurn(Direction direction);

    /// Walking and standing. Any other animation is left alone.
    void playMoveAnm() { changeGait("normal", "move"); }
    void normalStop() { changeGait("move", "normal"); }

    /// Undoes any scaling of the figures and rides.
    void reverseSize();

    /// The aura that follows the figure, or null.
    const Ref<Container>& invincibility() const { return invincibility_; }
    void setInvincibility(Ref<Container> overlay);
    void removeInvincibility();

    /// The figure's index in its parent; 1 when it has none.
    int getRobotIndex() const;

    /// Off the map the robot is on no cell and picks up nothing. Back on it, it is registered in
    /// its next step.
    void removeFromMap();
    void addToMap();

    /// A figure by the name of its direction, or a ride such as "vehicle_frog_Left"; else null.
    Ref<Armature> getArmatureByName(std::string_view name) const;
    Ref<Armature> figure(Direction direction) const;

    /// Each is null while there is none on show.
    const Ref<Armature>& currentArmature() const { return currentArmature_; }
    const Ref<Armature>& currentRideArmature() const { return currentRideArmature_; }
    Ref<Container> currentClip() const;

    /// What stands in the floor layer: the ride's picture, else the figure's, else null.
    Ref<Container> outermostDisplay() const;

    /// Takes the robot off the screen until it is shown again.
    void clearDisplay();
    void dispose() override;

    bool isOutOfMap = false;

private:
    void buildFigure(Direction direction);
    Ref<Armature> rideArmature(Direction direction);
    void showFigure(Direction direction);
    void mount();
    void place();
    void changeGait(const std::string& from, const std::string& to);

    RobotModel* model_;
    S_AbstractRobot* robot_;
    std::map<std::string, Ref<Armature>, std::less<>> armatureLib_;
    std::vector<Ref<ReelProxy>> expressionClips_;
    Ref<Armature> currentArmature_;
    Ref<Armature> currentRideArmature_;
    Ref<Container> invincibility_;
    Direction shownDirection_ = Direction::NONE;
    bool disposed_ = false;
};

}  // namespace fuselo
