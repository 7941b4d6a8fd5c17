/*
 * Robots are struck, stunned, slid over ice and removed, and the tests check which effect wins
 * when several overlap. Effects start either through strikeRobot or as commands made on the game,
 * and they run on frame by frame, so the tests line up their ends by counting: a stun lasts 200
 * frames and an immunity 80. Most tests also compare display, listener or juggler counts from
 * before and after, to show that an effect takes its art and callbacks with it.
 */
#include "engine/commands/S_DropKillCommand.h"
#include "engine/commands/S_IceSlideCommand.h"
#include "engine/commands/S_ImmortalCommand.h"
#include "engine/commands/S_RobotStunCommand.h"
#include "engine/commands/S_TryToKillCommand.h"
#include "engine/match/MatchScreens.h"
#include "engine/robots/Bout.h"
#include "foundation/devkit/Attach.h"
#include "platform/display/Clip.h"
#include "platform/skeleton/WorldClock.h"

namespace fuselo {

namespace {

// Walks the whole tree below the given container, so names nested at any depth are found.
void collectNames(const Container& art, std::set<std::string>& names) {
    for (const auto& child : art.children()) {
        names.insert(child->name());
        if (const auto inner = std::dynamic_pointer_cast<Container>(child)) {
            collectNames(*inner, names);
        }
    }
}

// A multiset, because two items of the same class must count as two.
std::multiset<std::string_view> lyingItems(const Bout& bout) {
    std::multiset<std::string_view> names;
    for (const Cell cell : bout.map().findCells(isInsideRing)) {
        if (const S_AbstractItem* item = bout.map().getProp(cell)) {
            names.insert(itemClassOf(*item)->name);
        }
    }
    return names;
}

TEST(LethalHit, CostsTheRideThenTheShieldThenTheLifeAndOnlyTheLastIsAKill) {
    Bout bout;
    bout.give("S_ShieldProp");
    bout.give("S_CarProp");
    const auto hit = [&bout] { strikeRobot(&bout.hero(), &bout.robot(1)); };

    hit();
    // The first hit starts the wreck, and this one falls into it and must cost nothing.
    hit();
    EXPECT_EQ(bout.state(), RobotState::VEHICLE_DESTROY);
    EXPECT_FALSE(bout.canWalk());
    bout.framesUntil([&] { return bout.state() == RobotState::INVINCIBLE; }, 25);
    EXPECT_FALSE(bout.model().isRiding() || bout.hero().view->currentRideArmature());
    hit();
    EXPECT_TRUE(bout.model().shieldObj);
    // The hit above runs no frame, so the full 80 frames of immunity are still ahead. It must not
    // have prolonged them.
    EXPECT_EQ(bout.framesUntil([&] { return bout.state() == RobotState::NORMAL; }), 80);

    hit();
    EXPECT_FALSE(bout.model().shieldObj);
    EXPECT_TRUE(bout.canWalk());
    EXPECT_LT(bout.hero().view->currentClip()->alpha(), 1);
    // No exact count here, since canWalk has already used up some frames of this immunity.
    bout.framesUntil([&] { return bout.state() == RobotState::NORMAL; });
    EXPECT_EQ(bout.hero().view->currentClip()->alpha(), 1);
    EXPECT_EQ(bout.player(1).killNum(), 0);

    hit();
    // The second blow meets a robot that is already dead and must not count as another kill.
    hit();
    EXPECT_TRUE(bout.isDead(0));
    EXPECT_EQ(bout.player(1).killNum(), 1);
}

TEST(Death, ThrowsBackTheFirstTwoPowerUpsAndTwoWeaponsAndTheReliveStartsAfresh) {
    Bout bout({.mode = "kill"});
    // The order matters: of the power-ups the first two come back and S_NumProp is lost, and of
    // the three weapons two come back.
    for (const auto* name : {"S_PowProp", "S_SpeedProp", "S_NumProp", "S_FlamerProp",
                             "S_FlamerProp", "S_FlamerProp"}) {
        bout.give(name);
    }
    strikeRobot(&bout.hero());
    bout.frames(1);
    // While it is dead the robot is off the game's list, off its cell and without a clip.
    EXPECT_EQ(std::ranges::count(bout.game().robots, &bout.hero()), 0);
    EXPECT_TRUE(bout.map().getRobot(Bout::MIDDLE).empty());
    EXPECT_FALSE(bout.hero().view->currentClip());

    EXPECT_NEAR(bout.framesUntil([&] { return !bout.isDead(0); }), 48, 1);
    EXPECT_EQ(lyingItems(bout), (std::multiset<std::string_view>{"S_PowProp", "S_SpeedProp",
                                                                 "S_FlamerProp", "S_FlamerProp"}));
    EXPECT_EQ(bout.state(), RobotState::INVINCIBLE);
    EXPECT_EQ(bout.position(), cornerOf({1, 1}));
    EXPECT_EQ(bout.hero().bombPow(), 1);
    EXPECT_EQ(bout.model().velocity, bout.model().moveSpeed());
    EXPECT_TRUE(bout.hero().baseWeapon() && !bout.hero().weaponObj());
    EXPECT_TRUE(bout.canWalk());
}

TEST(Death, TheClipWearsTheRobotsHatAndOutfitWithTheDizzyFace) {
    Bout bout({.mode = "kill"});
    // Takes the picture right after the strike, before a frame has run, from the clip that was
    // added last to the floor. It then waits for NORMAL, because a strike during the immunity
    // after the return would start no new death.
    const auto firstFrameOfDeath = [&bout] {
        strikeRobot(&bout.hero());
        const SpriteProxy& floor = *bout.view().floorContainer();
        const auto clip =
            std::dynamic_pointer_cast<ReelProxy>(floor.getChildAt(floor.numChildren() - 1));
        EXPECT_TRUE(clip);
        std::string picture = clip ? clip->texture()->encodePng() : "";
        bout.framesUntil([&] { return bout.state() == RobotState::NORMAL; });
        return picture;
    };
    const std::string own = firstFrameOfDeath();
    // Two deaths in the same clothes must give the same picture, or the differences below would
    // prove nothing.
    EXPECT_EQ(firstFrameOfDeath(), own);
    for (int RobotModel::*worn : {&RobotModel::hatID, &RobotModel::clothID}) {
        bout.model().*worn = 3;
        EXPECT_NE(firstFrameOfDeath(), own);
        bout.model().*worn = 1;
    }
    // The chosen face must not show, as the death clip brings its own. The equal picture also
    // confirms that hat and outfit are back to what they were.
    bout.model().expID = 3;
    EXPECT_EQ(firstFrameOfDeath(), own);

    // Every robot's breakdown shows what it wears on some of its frames.
    for (int robot = 1; robot <= GameConfig::TOTAL_ROBOT; ++robot) {
        const Ref<Clip> death = Attach::getReel("death_robot_" + std::to_string(robot));
        std::set<std::string> names;
        for (int frame = 1; frame <= death->totalFrames(); ++frame) {
            // Parts may be present on some frames and absent on others, so the names are gathered
            // over the whole reel.
            death->gotoAndStop(frame);
            collectNames(*death, names);
        }
        for (const char* worn : {"hat", "body"}) {
            EXPECT_TRUE(names.contains(worn)) << worn << " of robot " << robot;
        }
    }
}

TEST(Death, IsNotUndoneByAStunOrImmunityThatEndsInTheSameFrame) {
    Bout bout({.mode = "soccer"});
    const int lives = bout.player(1).modePoint();
    bout.place(1, {3, 1});
    bout.game().make<S_RobotStunCommand>(&bout.robot(1));
    bout.frames(120);
    bout.game().make<S_ImmortalCommand>(&bout.robot(1));
    // 120 + 79 frames leave the stun one frame short of 200, and the immunity one frame short of
    // 80. Both end in the next frame, together with the blast.
    bout.frames(79);

    // Takes the robot out of its immune state, so that the fire can kill it in that frame.
    bout.robot(1).setState(RobotState::STUN);
    bout.bomb({4, 1})->forceBlast();
    bout.frames(1);
    EXPECT_EQ(bout.state(1), RobotState::DEAD);
    bout.frames(60);
    EXPECT_EQ(bout.player(1).modePoint(), lives - 1);
}

TEST(Death, SelfHitsTakeKillsBackButNeverBelowZero) {
    Bout bout({.mode = "kill"});
    bout.player(0).setKillNum(2);
    for (const int expected : {1, 0, 0}) {
        bout.hero().killSelf();
        EXPECT_EQ(bout.player(0).killNum(), expected);
        // The score keeps the 2 even as the kills drop to 0.
        EXPECT_EQ(bout.player(0).scoreData(), 2);
    }
}

TEST(Stun, HoldsTheRobotForFiveSecondsAndASecondOneLeavesNoStars) {
    Bout bout;
    const int displays = bout.displayCount();
    bout.game().make<S_RobotStunCommand>(&bout.hero());
    bout.frames(50);
    bout.game().make<S_RobotStunCommand>(&bout.hero());
    // The second stun replaces the first one's stars, so one object more than at the start is
    // shown, not two.
    EXPECT_EQ(bout.displayCount(), displays + 1);

    theInput().keyDown(Key::LEFT);
    bout.fire();
    // Counted anew from the second stun. The first alone would have let the robot go after 150
    // more frames.
    EXPECT_EQ(bout.framesUntil([&] { return bout.position() != cornerOf(Bout::MIDDLE); }), 200);
    EXPECT_EQ(bout.model().bombNum, 0);
    EXPECT_EQ(bout.displayCount(), displays);
}

TEST(Stun, TheStarsStandAtTheSameHeightInAnEnlargedWindow) {
    Bout bout;
    const auto starsHeight = [&bout] {
        bout.game().make<S_RobotStunCommand>(&bout.hero());
        // The new stars are the last child of the view, and their height is read in the view's own
        // coordinates, which scaling or moving the container must not change.
        return bout.view().children().back()->y();
    };
    const double plain = starsHeight();
    EXPECT_NEAR(plain, cornerOf(Bout::MIDDLE).y - 10, 10);
    bout.screens->gameContainer()->setScale(2);
    bout.screens->gameContainer()->setPosition(70, 40);
    EXPECT_NEAR(starsHeight(), plain, 1e-6);
}

/// A stun of the hero, of which some first frames are run.
class StunOfTheHero {
public:
    static constexpr int FRAMES = 200;

    StunOfTheHero(Bout& bout, int framesRun) : bout(bout) {
        bout.game().make<S_RobotStunCommand>(&bout.hero());
        // Taken before any frame runs, while the stars are still the last child. The reference
        // keeps them alive after the stun removes them, so a test can still ask for their parent.
        stars = bout.view().children().back();
        bout.frames(framesRun);
    }

    /// Holds Down and runs the frames up to the stun's last, in which the hero must stay put under
    /// its stars.
    void holdsUntilItsLastFrame(int framesRun) {
        theInput().keyDown(Key::DOWN);
        const Point still = bout.position();
        // Stops after frame 199. With 160 frames already run, these are frames 161 to 199, and the
        // caller runs the 200th itself to see the robot set free. The key stays down for that.
        for (int frame = framesRun + 1; frame < FRAMES; ++frame) {
            bout.frames(1);
            ASSERT_EQ(bout.position(), still) << "frame " << frame << " of the stun";
            ASSERT_EQ(stars->parent(), &bout.view());
            ASSERT_EQ(stars->x(), still.x + 15);
        }
    }

    Bout& bout;
    Ref<DisplayObject> stars;
};

TEST(Stun, HoldsARiderThatLosesItsRideMeanwhileUnderItsStars) {
    Bout bout;
    bout.give("S_CarProp");
    StunOfTheHero stun(bout, 10);
    strikeRobot(&bout.hero());
    stun.holdsUntilItsLastFrame(10);
    EXPECT_FALSE(bout.model().isRiding());
    // The stars must have come down from the height of the ride. The fresh stun below measures the
    // height on foot for comparison.
    const double onFoot = bout.position().y - stun.stars->y();

    bout.frames(1);
    EXPECT_GT(bout.position().y, cornerOf(Bout::MIDDLE).y) << "it walks on, on foot";
    EXPECT_FALSE(stun.stars->parent());
    theInput().keyUp(Key::DOWN);
    const StunOfTheHero next(bout, 0);
    EXPECT_NEAR(bout.position().y - next.stars->y(), onFoot, 1)
        << "the stars sit over the head on foot";
}

TEST(Stun, ThatEndsWhileTheRideIsWreckedLeavesTheRobotToTheWreck) {
    Bout bout;
    bout.give("S_CarProp");
    // Five frames of the stun are left when the ride is struck, so it ends in the middle of the
    // wreck and must not give the keys back.
    StunOfTheHero stun(bout, 195);
    strikeRobot(&bout.hero());
    theInput().keyDown(Key::DOWN);
    const Point still = bout.position();
    bout.frames(5);
    ASSERT_EQ(bout.state(), RobotState::VEHICLE_DESTROY) << "the wreck outlasts the stun";
    EXPECT_FALSE(stun.stars->parent());
    // A hit on the wreck must not touch the robot, as the return to NORMAL below confirms.
    strikeRobot(&bout.hero());
    bout.framesUntil([&] {
        // Being part of the condition, this is checked before each frame and once more when the
        // wreck has ended. Down is held all along.
        EXPECT_EQ(bout.position(), still) << "nobody drives the wreck";
        return bout.state() != RobotState::VEHICLE_DESTROY;
    });

    EXPECT_EQ(bout.state(), RobotState::INVINCIBLE);
    EXPECT_FALSE(bout.model().isRiding());
    EXPECT_EQ(bout.framesUntil([&] { return bout.state() == RobotState::NORMAL; }), 80);
    EXPECT_GT(bout.position().y, still.y) << "it walks on, on foot";
}

TEST(Stun, ThatEndsDuringAShieldsImmunityLeavesTheImmunityToItsEnd) {
    Bout bout;
    bout.give("S_ShieldProp");
    // The shield is struck away at frame 160, so the immunity runs to frame 240 and the stun ends
    // at 200, halfway through it.
    StunOfTheHero stun(bout, 160);
    strikeRobot(&bout.hero());
    stun.holdsUntilItsLastFrame(160);

    bout.frames(1);
    EXPECT_GT(bout.position().y, cornerOf(Bout::MIDDLE).y);
    EXPECT_EQ(bout.state(), RobotState::INVINCIBLE);
    strikeRobot(&bout.hero());
    // Half of the 80 frames are left. Neither the end of the stun nor the strike just above may
    // change that.
    EXPECT_EQ(bout.framesUntil([&] { return bout.state() != RobotState::INVINCIBLE; }), 40);
    EXPECT_EQ(bout.state(), RobotState::NORMAL);
}

TEST(Stun, EndsWithADeathAndTheRobotComesBackFree) {
    Bout bout({.mode = "kill"});
    const int displays = bout.displayCount();
    StunOfTheHero stun(bout, 20);
    strikeRobot(&bout.hero());
    bout.framesUntil([&] { return !bout.isDead(0); });
    EXPECT_FALSE(stun.stars->parent());
    EXPECT_EQ(bout.displayCount(), displays);
    EXPECT_EQ(bout.state(), RobotState::INVINCIBLE);
    EXPECT_TRUE(bout.canWalk());
    bout.attack();
    EXPECT_FALSE(bout.isFrozen()) << "the end of an attack gives the keys back";
    bout.framesUntil([&] { return bout.state() == RobotState::NORMAL; });
    strikeRobot(&bout.hero());
    // Neither the old stun nor the past immunity may protect the new life from a strike.
    EXPECT_TRUE(bout.isDead(0));
}

TEST(Ice, CarriesARobotOffTheCellAndRefusesItsWeaponMeanwhile) {
    Bout bout;
    bout.give("S_HammerProp");
    bout.face(Direction::RIGHT);
    bout.game().make<S_IceSlideCommand>(&bout.hero(), Bout::MIDDLE);
    bout.frames(1);
    EXPECT_EQ(bout.hero().view->currentArmature()->name(), "_Left");
    bout.fire();
    // An attack would swap the hero's moveFunc for nullFunc, so an unfrozen hero shows that the
    // press was refused.
    EXPECT_FALSE(bout.isFrozen());

    bout.framesUntil([&] { return !bout.model().isOnIce; }, 30);
    EXPECT_EQ(bout.hero().view->cell(), (Cell{9, 7}));
    // The slide shows another side on the way, and the hero must end up facing right as before.
    EXPECT_EQ(bout.hero().view->currentArmature()->name(), "_Right");
}

TEST(Ice, AFallKillsOnItsThirtyEighthFrameWhateverTheRobotWearsAndLeavesItsSizeAlone) {
    Bout bout({.mode = "kill"});
    bout.give("S_ShieldProp");
    bout.game().make<S_DropKillCommand>(&bout.hero());
    // Counts to the death itself, which the shield does not prevent. The return follows within two
    // frames, much sooner than after a strike.
    EXPECT_EQ(bout.framesUntil([&] { return bout.game().deadRobotPlayer != nullptr; }), 38);
    bout.framesUntil([&] { return !bout.isDead(0); }, 2);
    for (const Direction direction : FOUR_DIRECTIONS) {
        bout.face(direction);
        // Each direction is shown in turn, as a scale left over from the fall could sit on one
        // clip alone. The sign is dropped because a side view may be mirrored.
        EXPECT_EQ(std::abs(bout.hero().view->currentClip()->scaleX()), 1);
        EXPECT_EQ(bout.hero().view->currentClip()->scaleY(), 1);
    }
}

TEST(Disposal, ARobotLeavesNoListenerClipOrArmatureBehindAndEquipsNothing) {
    Bout bout({.mode = "kill"});
    // The baseline is taken without the hero. It is then brought back, loaded with four effects
    // and deleted again, which must lead to the same counts.
    bout.player(0).deleteRobot();
    const auto traces = [&bout] {
        return std::array{theStage().listenerCount(), matchJuggler().size(), worldClock().size(),
                          bout.displayCount()};
    };
    const auto before = traces();

    bout.player(0).reStartRobot();
    bout.place(0, Bout::MIDDLE);
    for (const auto* name :
         {"S_FrogProp", "S_ShieldProp", "S_LighteningProp", "S_InvincibilityProp"}) {
        bout.give(name);
    }
    const int points = bout.player(0).itemPoint;
    bout.player(0).deleteRobot();
    bout.frames(40);
    EXPECT_EQ(traces(), before);
    // Points gained while the robot is being taken down would mean that an item was still handed
    // to it.
    EXPECT_EQ(bout.player(0).itemPoint, points);
}

TEST(Disposal, AGloveCutOffWhileFetchingHandsTheRobotNothing) {
    Bout bout({.mode = "soccer"});
    bout.place(0, {1, 1});
    bout.drop("S_FlamerProp", {1, 2});
    bout.fire();
    // Eight frames bring the glove into its fetch but not to its end, so the deletion cuts it off
    // halfway.
    bout.frames(8);
    const int points = bout.player(0).itemPoint;
    bout.player(0).deleteRobot();
    bout.frames(40);
    EXPECT_TRUE(bout.map().getProp({1, 2}));
    EXPECT_EQ(bout.player(0).itemPoint, points);
}

TEST(ScreenShake, JoltsOnEveryOtherFrameAndEndsWhereItBegan) {
    Bout bout;
    const double rest = bout.view().y();
    bout.view().screenShock(5, "Vertical", 15);
    // Jolts of 15 fall on frames 1 and 3. From frame 4 on the view must stay at rest, or the shake
    // would leave it shifted.
    for (const double expected : {15, 0, 15, 0, 0, 0}) {
        bout.frames(1);
        EXPECT_EQ(bout.view().y() - rest, expected);
    }
}

}  // namespace

}  // namespace fuselo
