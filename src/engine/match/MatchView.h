#pragma once

#include "engine/match/IGame.h"
#include "foundation/tool/SpriteProxy.h"

namespace fuselo {

class AbstractUI;
class KeyboardEvent;
class S_GameController;
class S_RobotView;
class S_ScreenShockCommand;

/// What the views of both renderers share: the layers, the panel, pausing, the shake and the frame
/// event that drives the scheduler. Making one starts a game, whose controller it owns.
class MatchView : public Container, public IGame, public TwoStep {
public:
    /// A cell of 30 points is drawn 32 wide.
    static constexpr double SCALE = 32.0 / 30;
    static constexpr double FLOOR_Y = 3;

    void init() override;

    S_GameController* gameController() const { return controller_.get(); }

    /// The open pause screen, or null.
    AbstractUI* pauseHelp() const;

    S_GameInterface* gameInterface() const override;
    void screenShock(int count, std::string_view axis, double amplitude) override;
    void displayInit() override;
    void gameStart() override;
    void gameStop() override;
    void gameOver() override;
    void dispose() override;
    EndOverlay* endCartoon() const override { return endCartoon_.get(); }
    void setEndCartoon(Ref<EndOverlay> overlay) override;
    SpriteProxy* bgContainer() const override { return background_.get(); }
    SpriteProxy* floorContainer() const override { return floor_.get(); }
    Container* viewContainer() override { return this; }
    void gamePause() override;
    void gameResume() override;
    void addDisplay(AnyDisplay object) override { addChild(object); }
    void addSprite(AnyDisplay sprite) override { addChild(sprite); }
    void sortChildrens() override;

protected:
    /// Puts the view on show for a new level, and answers where its two layers go.
    virtual Container* prepareLayers() = 0;

    /// Darkens the level but for a spot, which `moveLight` then keeps on the human's robot.
    virtual void beginNight() = 0;
    virtual void moveLight(const S_RobotView& robot) = 0;
    virtual void endNight() = 0;

    virtual void developerKey(const KeyboardEvent& event) = 0;

private:
    void runFrame();
    void keyDown(KeyboardEvent& event);
    void followRobot();
    void closePauseScreen();
    void leaveForMainMenu();

    Ref<S_GameController> controller_;
    Ref<SpriteProxy> background_;
    Ref<SpriteProxy> floor_;
    Weak<S_GameInterface> panel_;
    Weak<AbstractUI> pauseScreen_;
    Ref<EndOverlay> endCartoon_;
    S_ScreenShockCommand* shake_ = nullptr;
    bool isNight_ = false;
};

}  // namespace fuselo
