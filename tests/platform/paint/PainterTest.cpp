/*
 * Paints small scenes on a headless host and checks single pixels, or compares whole pictures:
 * Cairo against the GPU, a patched picture against one painted afresh. The helpers build a scene,
 * run a few frames and hand back a screenshot that outlives its host. A host has to exist before
 * the stage is touched, and one host is gone before the next is made, since both are reached
 * through the same theStage(). The raster cache's tests mostly work without a scene: they call
 * beginFrame and place directly and count how often a graphic is painted.
 */
#include <gtest/gtest.h>

#include "platform/display/Picture.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/gpu/FragmentFilter.h"
#include "platform/gpu/GpuView.h"
#include "platform/gpu/QuadBatch.h"
#include "platform/host/HeadlessHost.h"
#include "platform/paint/RasterCache.h"
#include "platform/paint/SoftwarePainter.h"
#include "platform/skeleton/ArmatureFactory.h"
#include "support/TestArt.h"

namespace fuselo {
namespace {

// The tests below depend on these positions. What is animated stays on the left, because the
// repainting test expects changed areas to end before x 75, and the masked, glowing, tinted and
// cropped parts stand apart so that one pixel can tell about each.
constexpr const char* SCENE = R"(
  <armature name="puppet">
    <bone name="arm" draw="bar" rotate="30"><bone name="hand" x="30" draw="dot"/></bone>
  </armature>
  <symbol name="scene" frames="40">
    <rect width="200" height="150" fill="#fff"/>
    <group x="30" y="30">
      <clip><layer draw="dot"/><wave x="15" scale=".4" period="40"/></clip>
      <layer draw="veil" rotate="20" from="3" to="20"/>
    </group>
    <text x="5" y="120" size="18" outline="#ff0">Žąs Ж</text>
    <layer name="hole" draw="dot" x="100" y="25"/>
    <layer draw="bar" x="100" y="20" mask="hole"/>
    <layer name="glowing" draw="bar" x="150" y="20"/>
    <layer draw="dot" x="100" y="70" tint="#0f0" alpha=".5"/>
    <clip x="150" y="70" crop="0 0 20 20"><layer draw="dot"/></clip>
  </symbol>)";

// Needs a live host, which each caller makes first. The factory and the armature are local, and
// the scene keeps just the armature's display.
void showScene() {
    addTestArt(SCENE);
    theStage().resize(200, 150);
    const auto scene = theLibrary().createSymbol("scene");
    scene->child("glowing")->setFilters({GlowFilter{.color = 0xFF00FF, .blur = 10}});
    ArmatureFactory factory;
    factory.loadPack("test");
    const auto puppet = factory.buildArmature("puppet")->display();
    puppet->setPosition(20, 70);
    scene->addChild(puppet);
    theStage().addChild(scene);
}

// The largest difference in any of the three colour bytes. Alpha, in the top byte, is left out, so
// 0xFF80FF80 and 0x80FF80 are 0 apart.
int distance(std::uint32_t first, std::uint32_t second) {
    int largest = 0;
    for (const unsigned shift : {0U, 8U, 16U}) {
        // The cast to int comes before the subtraction, as an unsigned difference of 3 and 5 would
        // wrap round instead of giving -2.
        const auto channel = [shift](auto pixel) {
            return static_cast<int>((pixel >> shift) & 0xFFU);
        };
        largest = std::max(largest, std::abs(channel(first) - channel(second)));
    }
    return largest;
}

// Takes the bounds from the first picture alone, so both have to be the same size. A result of 0
// means equal colours, and says nothing of alpha.
int largestDistance(const Bitmap& first, const Bitmap& second) {
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            largest = std::max(largest, distance(first.pixel(x, y), second.pixel(x, y)));
        }
    }
    return largest;
}

// Five frames let the animated parts leave their starting pose, so the two painters are also
// compared on tweened positions.
Ref<Bitmap> sceneFrom(bool gpu) {
    HeadlessHost host({.gpu = gpu});
    showScene();
    host.runFrames(5);
    return host.screenshot();
}

// The area is in the shape's own coordinates and need not be square. Callers move the shape
// afterwards by its position.
Ref<Shape> square(const Rect& area, Rgb color) {
    auto shape = create<Shape>();
    shape->fillRect(area, color);
    return shape;
}

TEST(Painters, ShowTheSameScene) {
    const auto cairo = sceneFrom(false);
    // Pixels are read as alpha, red, green, blue from the top byte down, so this is opaque blue.
    EXPECT_EQ(cairo->pixel(104, 25), 0xFF0000FFU) << "inside the mask";
    EXPECT_EQ(cairo->pixel(120, 25), 0xFFFFFFFFU) << "outside the mask";
    // White has a green of 255 and the glow's 0xFF00FF has none, so a lower green means that the
    // glow covers this pixel.
    EXPECT_LT((cairo->pixel(160, 18) >> 8U) & 0xFFU, 200U) << "the glow";
    // Half of 0x00FF00 over white gives 127.5 in red and blue and 255 in green, hence 0x80FF80
    // with one step for rounding.
    EXPECT_LE(distance(cairo->pixel(100, 70), 0x80FF80), 1) << "tint and alpha";
    // The crop begins at the clip's x of 150, so three pixels to the left of it the white ground
    // has to show.
    EXPECT_EQ(cairo->pixel(147, 72), 0xFFFFFFFFU) << "cropped away";

    // The painters may differ by 8 of 255 in a channel, since they need not round and smooth edges
    // alike.
    EXPECT_LE(largestDistance(*cairo, *sceneFrom(true)), 8);
}

/// A red square from (70, 45) to (130, 105) with a blue inner glow that is clear far inside.
Ref<Bitmap> innerGlowFrom(bool gpu, double distance, double angle) {
    HeadlessHost host({.gpu = gpu});
    theStage().resize(200, 150);
    const auto shape = square({0, 0, 60, 60}, 0xFF0000);
    shape->setPosition(70, 45);
    // Both stops are the same blue and differ in alpha alone. Over the red square the blue byte
    // therefore tells directly how strong the glow is at a pixel.
    shape->setFilters({InnerGlowFilter{.stops = {{0, 0x0000FF, 0}, {1, 0x0000FF, 1}},
                                       .blur = 8,
                                       .distance = distance,
                                       .angle = angle}});
    theStage().addChild(shape);
    host.runFrames(2);
    return host.screenshot();
}

// Gives 0 on the bare red square and up to 255 where the inner glow is full.
unsigned blueOf(std::uint32_t pixel) {
    return pixel & 0xFFU;
}

TEST(Painters, MoveAnInnerGlowByItsDistanceAlongItsAngle) {
    struct Case {
        double distance;
        double angle;
        Point glowing;
        Point plain;
    };
    // The glow leaves the side that it moves to, and reaches far in from the other.
    const std::array cases{Case{20, 0, {80, 75}, {128, 75}}, Case{20, 90, {100, 55}, {100, 103}},
                           Case{-20, 60, {122, 97}, {73, 48}}};
    // A distance of 20 at angle 0 moves the glow right: x 80, ten pixels in from the left edge at
    // 70, glows, while x 128, close to the right edge, stays red. A distance of -20 at 60 degrees
    // moves it by about (-10, -17), so the lower right glows and the upper left is plain.
    for (const auto& [distance, angle, glowing, plain] : cases) {
        const auto cairo = innerGlowFrom(false, distance, angle);
        const auto at = [&](Point point) {
            return cairo->pixel(static_cast<int>(point.x), static_cast<int>(point.y));
        };
        EXPECT_GT(blueOf(at(glowing)), 200U) << distance << " at " << angle;
        // This has to be the exact red, without a tolerance, so that even a faint rest of the glow
        // on the side that it left is noticed.
        EXPECT_EQ(at(plain), 0xFFFF0000U) << distance << " at " << angle;
        EXPECT_LE(largestDistance(*cairo, *innerGlowFrom(true, distance, angle)), 8);
    }

    // Unmoved, it lies evenly along every edge, whatever its angle.
    const auto still = innerGlowFrom(false, 0, 60);
    // The angle only gives the direction of the distance, so with a distance of 0 two different
    // angles must give equal pictures.
    EXPECT_EQ(largestDistance(*still, *innerGlowFrom(false, 0, 0)), 0);
    // The glow tints the pixels 0 and 2 in from the edge, and has ended by the one 6 in.
    for (const int inside : {0, 2, 6}) {
        EXPECT_EQ(blueOf(still->pixel(70 + inside, 75)) > 0, inside < 6) << inside;
        // The square covers x 70 to 129, so the pixel 2 in from the left, 72, is compared with
        // 127, the one 2 in from the right.
        EXPECT_EQ(still->pixel(70 + inside, 75), still->pixel(129 - inside, 75)) << inside;
        // The same from top to bottom, where the square covers y 45 to 104.
        EXPECT_EQ(still->pixel(100, 45 + inside), still->pixel(100, 104 - inside)) << inside;
    }
    EXPECT_EQ(still->pixel(100, 75), 0xFFFF0000U);
}

TEST(Painters, FadeAMovedInnerGlowSmoothlyWhereItReadsFromBeyondTheFigure) {
    struct Case {
        double distance;
        double angle;
        int row;
    };
    // The glow's own gradient: the steepest step of the unmoved glow in from the square's edge.
    const auto still = innerGlowFrom(false, 0, 0);
    int steepest = 0;
    // Ten steps inwards are enough, because the unmoved glow ends within six pixels of the edge.
    for (int x = 70; x < 80; ++x) {
        steepest = std::max(steepest, distance(still->pixel(x, 75), still->pixel(x + 1, 75)));
    }
    // Makes sure that the row sampled really crosses a glow, since the limit for the moved glows
    // is taken from it.
    ASSERT_GT(steepest, 20);

    // Along each row the glow reads from beyond the square's left or right edge on one side of
    // a point and from within the square on the other.
    const std::array cases{Case{20, 0, 75}, Case{-20, 60, 80}};
    for (const auto& [moved, angle, row] : cases) {
        const auto cairo = innerGlowFrom(false, moved, angle);
        const auto gpu = innerGlowFrom(true, moved, angle);
        // Ends at 128 so that x + 1 is at most 129, the square's last column. The jump from the
        // square to the backdrop must not count as a step of the glow.
        for (int x = 70; x < 129; ++x) {
            for (const auto& picture : {cairo, gpu}) {
                // A hard seam where the reading crosses the figure's edge would be a larger jump
                // than the glow's own steepest step. The 2 on top leaves room for rounding.
                EXPECT_LE(distance(picture->pixel(x, row), picture->pixel(x + 1, row)),
                          steepest + 2)
                    << moved << " at " << angle << ", x " << x;
            }
            EXPECT_LE(distance(cairo->pixel(x, row), gpu->pixel(x, row)), 8)
                << moved << " at " << angle << ", x " << x;
        }
    }
}

TEST(SoftwarePainter, RepaintsOnlyWhatChangedAndLeavesNoTraces) {
    HeadlessHost host;
    showScene();
    // A cast to a reference throws if the host paints with another painter, so the test cannot go
    // on with the wrong one.
    auto& painter = dynamic_cast<SoftwarePainter&>(host.painter());
    // Each single frame below has to be painted by itself, or changedAreas would not tell what
    // that frame changed.
    host.paintEveryFrame();
    // The veil shows from frame 3 to frame 20, so 25 frames take in both its coming and its going,
    // when old pixels could be left behind.
    for (int frame = 0; frame < 25; ++frame) {
        host.runFrames(1);
        for (const Rect& area : painter.changedAreas()) {
            EXPECT_LT(area.right(), 75);
        }
    }
    // Taken before invalidate, while the picture is still the sum of all the patches. The
    // screenshot after it is painted whole, and the two have to agree exactly.
    const auto patched = Bitmap::of(painter.snapshot());
    painter.invalidate();
    EXPECT_EQ(largestDistance(*patched, *host.screenshot()), 0);
}

TEST(SoftwarePainter, KeepsWhatLiesBelowAVeilExactlyAsItChanges) {
    // The floor's moving changes all that lies below the veil, as the screen's shaking does.
    struct Step {
        bool veilMoves;
        bool veilShows;
        bool floorMoves;
        // When true, each changed area must be under a quarter of the picture. False demands
        // nothing: the ninth step has it false although neither the veil nor the floor moves
        // there.
        bool repaintsLittle;
    };
    // The steps take the veil through resting, hiding, returning and moving, with the floor moving
    // both under a resting veil and together with a moving one.
    constexpr std::array STEPS{Step{true, true, false, false},  Step{false, true, false, true},
                               Step{false, true, false, true},  Step{true, false, false, false},
                               Step{true, true, false, false},  Step{false, true, false, true},
                               Step{false, true, true, false},  Step{true, true, true, false},
                               Step{false, true, false, false}, Step{false, true, false, true},
                               Step{true, true, false, false}};
    constexpr double PICTURE_PIXELS = 200 * 150;
    HeadlessHost host;
    theStage().resize(200, 150);
    // Ten pixels larger than the picture each way, so that at its furthest, x -7, the floor still
    // reaches 203 and covers the right edge.
    const auto floor = square({0, 0, 210, 160}, 0xFFFFFF);
    const auto veil = create<Shape>();
    // Covers x -50 to 250. Its largest shift is 10 * 5 = 50, which puts its left edge at 0, so the
    // veil lies over the whole picture whenever it shows.
    veil->fillRect({-50, -50, 300, 250}, 0x000040, 0.6);
    const auto below = square({0, 0, 20, 20}, 0x00FF00);
    const auto above = square({0, 0, 10, 10}, 0xFF0000);
    for (const auto& object : {floor, below, veil, above}) {
        theStage().addChild(object);
    }
    auto& painter = dynamic_cast<SoftwarePainter&>(host.painter());
    host.paintEveryFrame();
    for (int frame = 0; frame < static_cast<int>(STEPS.size()); ++frame) {
        const Step& step = STEPS[frame];
        // Both small squares move on each step, one under the veil and one over it, so there is
        // something to repaint on both sides of it.
        below->setPosition(frame * 17, frame * 9);
        above->setPosition(150 - frame * 13, frame * 11);
        veil->setVisible(step.veilShows);
        // A step that does not move the veil sets the x it already has, which must not count as a
        // change.
        veil->setX(step.veilMoves ? frame * 5 : veil->x());
        floor->setX(step.floorMoves ? -frame : floor->x());
        host.runFrames(1);
        for (const Rect& area : painter.changedAreas()) {
            // The limit is 30000 / 4 = 7500 pixels and holds for each area by itself, not for
            // their sum.
            EXPECT_TRUE(!step.repaintsLittle || area.width * area.height < PICTURE_PIXELS / 4)
                << frame;
        }
    }
    const auto patched = Bitmap::of(painter.snapshot());
    painter.invalidate();
    EXPECT_EQ(largestDistance(*patched, *host.screenshot()), 0);
}

/// Paints until the picture stands still, and answers how many pictures that took.
int settle(Painter& painter) {
    // Stops the loop if a painter never comes to rest. The caller's next check that nothing is
    // painted then fails, instead of the test hanging.
    constexpr int LIMIT = 20;
    int pictures = 0;
    while (pictures < LIMIT && painter.paint(200, 150, 1)) {
        ++pictures;
    }
    return pictures;
}

TEST(Painters, PaintNothingUntilSomethingThatShowsChanges) {
    HeadlessHost host;
    const auto root = create<Container>();
    const auto box = square({0, 0, 40, 40}, 0xFF0000);
    const auto other = square({20, 20, 40, 40}, 0x0000FF);
    const auto bitmap = create<Bitmap>(20, 20, 1, 0xFFFFFF);
    const auto picture = create<Picture>(bitmap);
    picture->setPosition(120, 0);
    const auto field = create<TextField>();
    field->setSize(80, 30);
    field->setY(100);
    field->setText("still");
    // An input field can show a caret, which the change named caret relies on when it gives the
    // field the focus.
    field->setInput(true);
    for (const auto& child : std::vector<Ref<DisplayObject>>{box, other, picture, field}) {
        root->addChild(child);
    }
    theStage().addChild(root);
    auto& painter = host.painter();

    // The changes run in this order on the same objects and add up: unmask needs the mask before
    // it, and addition puts back what removal took out.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"position", [&] { box->setX(5); }},
        {"alpha", [&] { box->setAlpha(0.5); }},
        {"visibility", [&] { other->setVisible(false); }},
        {"visibility again", [&] { other->setVisible(true); }},
        {"colour", [&] { box->setColorTransform({.redMultiplier = 0.2}); }},
        {"clip",
         [&] {
             box->setClipRect(Rect{0, 0, 10, 10});
         }},
        {"filter", [&] { box->setFilters({GlowFilter{.color = 0x00FF00}}); }},
        {"mask",
         [&] {
             root->setMask(square({0, 0, 30, 30}, 0));
         }},
        {"unmask", [&] { root->setMask(nullptr); }},
        {"order", [&] { root->setChildIndex(box, 1); }},
        {"removal", [&] { root->removeChild(other); }},
        {"addition", [&] { root->addChild(other); }},
        {"drawing",
         [&] {
             box->fillRect({0, 0, 60, 10}, 0x00FF00);
         }},
        {"clearing", [&] { other->clear(); }},
        {"text", [&] { field->setText("moved"); }},
        {"text colour", [&] { field->setTextColor(0xFF00FF); }},
        {"caret", [&] { theStage().setFocus(field); }},
        {"bitmap",
         [&] {
             // Draws into the bitmap and leaves the picture alone, so the change has to reach the
             // painter through the picture that shows it.
             bitmap->draw(square({0, 0, 10, 10}, 0));
         }},
        {"picture", [&] { picture->setBitmap(create<Bitmap>(30, 30, 1, 0x00FF00)); }},
    };
    for (const auto& [name, change] : changes) {
        // Each change starts from a settled picture. Otherwise a painting still due from the
        // change before could pass for the effect of this one.
        settle(painter);
        EXPECT_FALSE(painter.paint(200, 150, 1)) << "still, before the " << name;
        change();
        EXPECT_TRUE(painter.paint(200, 150, 1)) << "a change of the " << name;
    }
    settle(painter);
    // Nothing in the scene has changed here. The factor alone, 2 after 1, has to bring a new
    // painting.
    EXPECT_TRUE(painter.paint(200, 150, 2)) << "a new factor";
}

TEST(Painters, KeepPaintingAStillListUntilItsExactPixelsCome) {
    // Grows the dot from scale 1 to 1.9 over ten frames, so that no size rests until the last one.
    const auto showGrown = [](HeadlessHost& host) {
        addTestArt(R"(<symbol name="grown"><layer draw="dot" x="50" y="50"/></symbol>)");
        auto grown = theLibrary().createSymbol("grown");
        theStage().addChild(grown);
        for (int frame = 0; frame < 10; ++frame) {
            grown->setScale(1 + 0.1 * frame);
            host.runFrames(1);
        }
        return grown;
    };
    // Declared outside the block so that the picture outlives the first host, which has to be gone
    // before the second is made.
    Ref<Bitmap> painted;
    {
        HeadlessHost host;
        host.paintEveryFrame();
        showGrown(host);
        // A new size is resampled until it has rested for six frames in a row. Twenty still frames
        // give the painter time to replace that with exact pixels.
        host.runFrames(20);
        painted = Bitmap::of(host.painter().snapshot());
    }
    HeadlessHost patient;
    showGrown(patient);
    EXPECT_EQ(largestDistance(*painted, *patient.screenshot()), 0);
}

TEST(Painters, PutADrawingExactlyWhereItIsAtAnyScale) {
    HeadlessHost host;
    addTestArt(
        R"(<symbol name="far"><layer draw="far" scale="1.5"/></symbol>)",
        R"(<svg><defs><g id="far"><path d="M400 0h20v20h-20z" fill="#fff"/></g></defs></svg>)");
    theStage().addChild(theLibrary().createSymbol("far"));

    const auto picture = host.screenshot();
    // The drawing spans x 400 to 420, and at scale 1.5 that is 600 to 630. So 599 is the last
    // backdrop pixel before it and 629 its last white one. That far out, a scale wrong by a
    // quarter of a percent would already move the edge by 1.5 pixels.
    EXPECT_EQ(picture->pixel(599, 10), 0xFF000000U | Painter::BACKDROP);
    EXPECT_EQ(picture->pixel(629, 10), 0xFFFFFFFFU);
}

TEST(Bitmap, StaysSharpWhenEnlargedOnlyAtHighQuality) {
    HeadlessHost host;
    const auto bitmap = create<Bitmap>(4, 4, 1, 0xFFFFFF);
    // Black covers all of column 0 and half of column 1. As pixels, column 1 is a middle grey, but
    // as a drawing it has a sharp edge at 1.5.
    bitmap->draw(square({0, 0, 1.5, 4}, 0x000000));
    const auto picture = create<Picture>(bitmap->region({1, 0, 3, 4}));
    picture->setScale(20);
    theStage().addChild(picture);

    const auto sharp = host.screenshot();
    // The region starts at column 1, so the edge at 1.5 lies 0.5 in, and at scale 20 it falls on x
    // 10: black at 9, white at 10.
    EXPECT_EQ(sharp->pixel(9, 40), 0xFF000000U);
    EXPECT_EQ(sharp->pixel(10, 40), 0xFFFFFFFFU);
    theStage().setQuality(Quality::Low);
    // At low quality the stored pixels are enlarged, and x 10 lies within the first one, 0 to 20,
    // which is the half covered grey.
    EXPECT_LE(distance(host.screenshot()->pixel(10, 40), 0x808080), 1);
}

TEST(RasterCache, KeepsWhatComesAndGoesBesideALargeRasterOnEveryFrame) {
    // Draws nothing and counts its paintings. The count is mutable because paint is const.
    struct Blank : Graphic {
        explicit Blank(double side) : Graphic({0, 0, side, side}) {}
        void paint(const Canvas& /*canvas*/) const override { ++paints; }
        mutable int paints = 0;
    };
    // Larger on its own than the smallest budget.
    constexpr double LARGE_SIDE = 2600;
    const DrawItem large{std::make_shared<Blank>(LARGE_SIDE), {}};
    const std::array smallGraphics{std::make_shared<Blank>(50), std::make_shared<Blank>(50),
                                   std::make_shared<Blank>(50)};
    RasterCache cache;
    std::vector<const Raster*> firstRasters;
    // Three small graphics take turns over seven frames, so each is absent for two frames before
    // it returns: the first one shows on frames 0, 3 and 6.
    for (int frame = 0; frame < 7; ++frame) {
        cache.beginFrame(Quality::High, {0, 0, 100, 100});
        ASSERT_TRUE(cache.place(large));
        const auto& graphic = smallGraphics[frame % smallGraphics.size()];
        const auto placed = cache.place({graphic, {}});
        ASSERT_TRUE(placed);
        // Still 1 on a return, though the large raster alone is over the smallest budget: the
        // cache must not drop the small ones to make room.
        EXPECT_EQ(graphic->paints, 1) << frame;
        if (frame < static_cast<int>(smallGraphics.size())) {
            firstRasters.push_back(placed->raster.get());
        } else {
            // Frame 3 is compared with the raster of frame 0, frame 4 with that of frame 1.
            EXPECT_EQ(placed->raster.get(), firstRasters[frame % smallGraphics.size()]) << frame;
        }
    }
}

TEST(RasterCache, PlacesWhatWasPreparedForTheSameMatrixAsIfItWereMadeThen) {
    HeadlessHost host;
    const auto drawing = create<Bitmap>(20, 60);
    drawing->draw(square({0, 0, 13, 60}, 0xFF8000));
    // The second square makes the drawing uneven both ways, so a mirrored or turned raster cannot
    // pass for the right one.
    drawing->draw(square({5, 10, 15, 7}, 0x0080FF));
    // Paints what it wraps and counts it. Each use gets a new wrapper, so no raster of an earlier
    // one can be taken for it.
    struct Counted : Graphic {
        explicit Counted(const Ref<const Graphic>& drawn)
            : Graphic(drawn->bounds()), drawn(drawn) {}
        void paint(const Canvas& canvas) const override {
            ++paints;
            drawn->paint(canvas);
        }
        Ref<const Graphic> drawn;
        mutable int paints = 0;
    };
    const double turn = 0.6;
    const Matrix turned{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), 0, 0};
    const struct {
        const char* name;
        Matrix matrix;
    } cases[] = {
        {"upright and stretched", Matrix::scaling(0.7, 3.3)},
        {"mirrored", Matrix::scaling(-1.2, 1.2)},
        {"turned and stretched", Matrix::scaling(0.7, 3.3).then(turned)},
    };
    for (const auto& each : cases) {
        // A placement's raster lasts as long as its cache.
        RasterCache aheadCache;
        RasterCache thenCache;
        const auto placeOnce = [&](RasterCache& cache, bool prepared) {
            const auto graphic = std::make_shared<Counted>(drawing->graphic());
            if (prepared) {
                // Prepared without the translation that place adds below, so the raster has to be
                // usable wherever the graphic is moved to.
                cache.prepare(*graphic, each.matrix);
            }
            cache.beginFrame(Quality::High, {0, 0, 300, 300});
            auto placement =
                cache.place({graphic, {each.matrix.then(Matrix::translation(150, 40))}});
            // One painting in both cases: a prepared raster has to be used by place, not made a
            // second time.
            EXPECT_EQ(graphic->paints, 1) << each.name;
            return placement;
        };
        const auto ahead = placeOnce(aheadCache, true);
        const auto then = placeOnce(thenCache, false);
        ASSERT_TRUE(ahead && then) << each.name;
        EXPECT_EQ(ahead->matrix, then->matrix) << each.name;
        EXPECT_EQ(ahead->aligned, then->aligned) << each.name;
        const Surface& image = ahead->raster->image;
        const Surface& expected = then->raster->image;
        // Sizes are asserted before the pixels, because std::equal reads as many from the second
        // image as the first one has.
        ASSERT_EQ(image.width(), expected.width()) << each.name;
        ASSERT_EQ(image.height(), expected.height()) << each.name;
        EXPECT_TRUE(std::equal(image.pixels(), image.pixels() + image.width() * image.height(),
                               expected.pixels()))
            << each.name;
    }
}

TEST(RasterCache, NeverShowsARasterThatAnotherCacheHoldsOrThatItLetGoOf) {
    struct Blank : Graphic {
        explicit Blank(double side) : Graphic({0, 0, side, side}) {}
        void paint(const Canvas& /*canvas*/) const override { ++paints; }
        mutable int paints = 0;
    };
    // Two of them are more than the smallest budget and the last frame's rasters together.
    constexpr double LARGE_SIDE = 2600;
    const auto graphic = std::make_shared<Blank>(50);
    const DrawItem small{graphic, {}};
    const Rect picture{0, 0, 100, 100};
    RasterCache cache;
    RasterCache other;
    cache.beginFrame(Quality::High, picture);
    const RasterPointer first = cache.place(small)->raster;
    other.beginFrame(Quality::High, picture);
    // The same graphic in two caches gets a raster in each, and the next line checks that the
    // second cache did not disturb the first one's.
    EXPECT_NE(other.place(small)->raster, first);
    EXPECT_EQ(cache.place(small)->raster, first);
    EXPECT_EQ(graphic->paints, 2) << "once for each cache";

    // The small graphic is not shown on these two frames, while each adds a new large one, which
    // together go beyond the budget.
    for (int frame = 0; frame < 2; ++frame) {
        cache.beginFrame(Quality::High, picture);
        cache.place({std::make_shared<Blank>(LARGE_SIDE), {}});
    }
    const std::size_t before = cache.bytes();
    cache.beginFrame(Quality::High, picture);
    // Letting go happens in beginFrame, so the bytes fall before anything is placed. Without that
    // fall the check for a new painting would test nothing.
    ASSERT_LT(cache.bytes(), before);
    // The raster that the cache let go of may have been freed, and another made where it lay.
    const RasterPointer again = cache.place(small)->raster;
    EXPECT_EQ(graphic->paints, 3) << "made anew";
    EXPECT_EQ(cache.place(small)->raster, again);
    EXPECT_EQ(graphic->paints, 3);
}

TEST(RasterCache, LetsGoOfWhatNoFrameShowedForTwentySecondsUnlessItWaitsForItsFirstShowing) {
    struct Blank : Graphic {
        Blank() : Graphic({0, 0, 20, 20}) {}
        void paint(const Canvas& /*canvas*/) const override { ++paints; }
        mutable int paints = 0;
    };
    const auto gone = std::make_shared<Blank>();
    const auto shownAgain = std::make_shared<Blank>();
    const auto prepared = std::make_shared<Blank>();
    const auto steady = std::make_shared<Blank>();
    RasterCache cache;
    // Runs one frame that shows just these graphics. A failed ASSERT in here leaves the lambda,
    // not the test.
    const auto frame = [&](std::initializer_list<Ref<Blank>> graphics) {
        cache.beginFrame(Quality::High, {0, 0, 100, 100});
        for (const auto& graphic : graphics) {
            ASSERT_TRUE(cache.place({graphic, {}}));
        }
    };
    // Made before the first frame and not shown until the last, so it waits all 840 frames for its
    // first showing.
    cache.prepare(*prepared, {});
    frame({gone, shownAgain, steady});
    const std::size_t shownBytes = cache.bytes();
    // Frame 1 showed them; by frame 840 it is more than 800 frames ago, and the cache is far from
    // its budget.
    for (int number = 2; number <= 840; ++number) {
        // Showing it on frame 500 starts its time anew: at frame 840 that is 340 frames ago, well
        // within 800.
        if (number == 500) {
            frame({shownAgain, steady});
        } else {
            frame({steady});
        }
    }
    // The raster of the graphic shown on frame 1 alone has gone by now.
    EXPECT_LT(cache.bytes(), shownBytes);
    frame({gone, shownAgain, prepared, steady});
    EXPECT_EQ(gone->paints, 2) << "made anew";
    EXPECT_EQ(shownAgain->paints, 1);
    EXPECT_EQ(prepared->paints, 1);
    EXPECT_EQ(steady->paints, 1);
}

TEST(RasterCache, GivesExactPixelsToASizeOnlyOnceItHasRestedForSixFramesInARow) {
    struct Blank : Graphic {
        Blank() : Graphic({0, 0, 20, 20}) {}
        void paint(const Canvas& /*canvas*/) const override {}
    };
    const auto graphic = std::make_shared<Blank>();
    RasterCache cache;
    // Whether the graphic at that scale, on a frame of its own, is copied and not resampled.
    const auto exactAt = [&](double scale) {
        cache.beginFrame(Quality::High, {0, 0, 100, 100});
        return cache.place({graphic, {Matrix::scaling(scale, scale)}})->aligned;
    };
    EXPECT_TRUE(exactAt(1)) << "the first size that a graphic wants";
    // Frames 2 to 6 are five rests at 1.5, one short of six. Frame 7 is the sixth and gets exact
    // pixels.
    for (int frame = 2; frame <= 6; ++frame) {
        EXPECT_FALSE(exactAt(1.5)) << frame;
    }
    EXPECT_TRUE(exactAt(1.5));

    for (int frame = 8; frame <= 10; ++frame) {
        EXPECT_FALSE(exactAt(2.2)) << frame;
    }
    // Frame 11 goes back to a size that already has its exact raster, so no rest is needed. It
    // also breaks the run of 2.2 after three frames.
    EXPECT_TRUE(exactAt(1));
    for (int frame = 12; frame <= 16; ++frame) {
        EXPECT_FALSE(exactAt(2.2)) << "a gap starts the count anew, frame " << frame;
    }
    EXPECT_TRUE(exactAt(2.2));

    // Forty frames at one unchanged size. After them even a first frame at a new size, here 3, is
    // exact at once.
    for (int frame = 18; frame <= 57; ++frame) {
        exactAt(1);
    }
    EXPECT_TRUE(exactAt(3)) << "a graphic that was calm for long enough";
}

TEST(GlPainter, RunsFiltersAndBatchesBelowTheStage) {
    // Swaps red and blue to the right of a limit that activate hands over as a share of the width:
    // 50 of 100 gives 0.5.
    struct SwapOnTheRight : FragmentFilter {
        std::string source() const override {
            return "vec4 shade(vec4 t, vec2 uv) { return uv.x > constants[0].x ? t.bgra : t; }";
        }
        Constants activate(double width, double /*height*/) override {
            return {{static_cast<float>(50 / width), 0, 0, 0}};
        }
    };
    HeadlessHost host({.gpu = true});
    auto root = create<Container>();
    const auto filtered = create<Container>();
    filtered->addChild(square({0, 0, 100, 100}, 0xFF0000));
    filtered->setFragmentFilter(create<SwapOnTheRight>());
    const auto batch = create<QuadBatch>();
    batch->texture = create<Bitmap>(4, 4, 1, 0xFFFFFF);
    batch->blendFactorDestination = BlendFactor::One;
    // Two equal quads at half strength. As the destination factor is One they add up: red plus
    // twice half of green gives 0xFFFF00, the yellow checked below.
    batch->quads.assign(2, {{{{0, 60}, {20, 60}, {0, 80}, {20, 80}}}, 0x00FF00, 0.5});
    root->addChild(filtered);
    root->addChild(batch);
    // The viewport shows the 100 by 100 view at twice its size, 100 to the right, so (45, 25)
    // lands on (190, 50) and (10, 70) on (120, 140). The lambda is mutable because it moves its
    // root out.
    GpuView::start({0, 0, 100, 100}, [root]() mutable {
        return std::move(root);
    })->setViewport({100, 0, 200, 200});
    theStage().addChild(square({100, 0, 20, 20}, 0xFFFFFF));
    host.runFrames(1);

    const auto picture = host.screenshot();
    EXPECT_EQ(picture->pixel(190, 50), 0xFFFF0000U);
    EXPECT_EQ(picture->pixel(210, 50), 0xFF0000FFU);
    EXPECT_LE(distance(picture->pixel(120, 140), 0xFFFF00), 1);
    // This square belongs to the stage and lies within the viewport, so white here means that the
    // stage is painted over the view.
    EXPECT_EQ(picture->pixel(110, 10), 0xFFFFFFFFU);
    EXPECT_EQ(host.painter().drawCalls(), 4);
}

}  // namespace
}  // namespace fuselo
