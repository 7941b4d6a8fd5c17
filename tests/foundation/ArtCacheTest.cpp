/*
 * Checks how vector art is turned into bitmaps, when two requests share one bitmap, and when a
 * bitmap is freed. Each test starts a headless host first and may add small symbols of its own.
 * Textures are compared to see whether the cache was used, and weak pointers show when the last
 * holder has let go. The sheet tests lay designs out, draw them at double scale and then look at
 * single pixels, so their coordinates are points times two.
 */
#include <gtest/gtest.h>

#include "foundation/devkit/Attach.h"
#include "foundation/tool/MapTile.h"
#include "foundation/tool/S_GameArtAssetManager.h"
#include "foundation/tool/S_NumberClip.h"
#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/host/HeadlessHost.h"
#include "support/TestArt.h"

namespace fuselo {
namespace {

using Art = S_GameArtAssetManager;

Ref<Shape> block(const Rect& area, Rgb color = 0) {
    auto shape = create<Shape>();
    shape->fillRect(area, color);
    return shape;
}

/// How many pixels' worth of opaque ink a bitmap holds.
double inkOf(const Bitmap& bitmap) {
    double ink = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // The top byte is the alpha value, so a half-covered edge pixel of 128 adds about 0.5.
            ink += (bitmap.pixel(x, y) >> 24U) / 255.0;
        }
    }
    return ink;
}

TEST(ArtCache, KeepsAClipWithoutASymbolOnlyUnderASuffixOfItsOwn) {
    HeadlessHost host;
    addTestArt(R"(<symbol name="outer"><clip frames="2"><layer draw="dot"/></clip></symbol>)");
    // The outer clip is built anew on each call, so an equal texture can come only from the cache.
    // The inner clip has no symbol name to be kept under, and the usual suffix alone does not
    // identify it.
    const auto textureOfInner = [](std::string_view suffix) {
        const auto outer = Attach::getReel("outer");
        return Art::transMcToCustomClip(outer->getChildAt(0), 1, suffix)->texture();
    };
    EXPECT_EQ(textureOfInner("inner"), textureOfInner("inner"));
    EXPECT_NE(textureOfInner(Art::USUAL_SUFFIX), textureOfInner(Art::USUAL_SUFFIX));
}

TEST(ArtCache, DropsEmptyFramesAndKeepsTheFirstScaleUnlessToldOtherwise) {
    HeadlessHost host;
    addTestArt(R"(<symbol name="gaps" frames="5">
        <layer draw="bar" to="1"/><layer draw="dot" from="3" to="3"/><layer draw="bar" from="5"/>
        </symbol>)");
    const auto reel = [](int scale, bool useCache) {
        return Art::transMcToCustomClip(Attach::getReel("gaps"), scale, "_down", useCache);
    };
    auto first = reel(2, true);
    // Only frames 1, 3 and 5 have anything drawn on them, so three of the five are left.
    EXPECT_EQ(first->totalFrames(), 3);
    EXPECT_EQ(first->texture()->width(), 60);
    // The request for scale 1 is answered with the bitmap already made at scale 2, 60 pixels wide.
    EXPECT_EQ(reel(1, true)->texture(), first->texture());
    first->stopAtFrame(1);
    EXPECT_NEAR(first->localBounds().x, -10, 0.11);

    const Weak<Bitmap> replaced = first->texture();
    // Passing false draws the clip again, now 30 pixels wide, and puts the result in the cache.
    // The clip returned here is gone at once, so the cache alone keeps the new bitmap until it is
    // cleared, and the first reel alone keeps the old one.
    const Weak<Bitmap> replacement = reel(1, false)->texture();
    EXPECT_EQ(replacement->width(), 30);
    first.reset();
    EXPECT_FALSE(replaced);
    Art::clear();
    EXPECT_FALSE(replacement);
    EXPECT_THROW(Art::transMcToTextures(block({0, 0, 1, 1}), 1), TypeError);
}

TEST(ArtCache, FreesATileAndAnUncachedPictureWithTheirLastUser) {
    HeadlessHost host;
    for (const auto& picture :
         {Art::getBlockImage(1), Art::transDisplayToImage(block({0, 0, 4, 4}), 2)}) {
        const Weak<Bitmap> texture = picture->bitmap();
        Art::clear();
        EXPECT_TRUE(texture);
        // Clearing the cache frees nothing while the picture is in use. The list still holds the
        // picture itself, so it is the dispose call that lets the bitmap go.
        picture->dispose();
        EXPECT_FALSE(texture);
    }
}

TEST(ArtCache, NeverCutsOffTheLastRowOfPixels) {
    HeadlessHost host;
    const auto picture = Art::transDisplayToImage(block({-3, -4, 10.6, 8}), 1);
    // The shape runs from -3 to 7.6, and its right edge is rounded out to 8, which makes 11
    // columns. The last of them, column 10, is only partly covered but must hold ink.
    EXPECT_EQ(picture->localBounds(), (Rect{-3, -4, 11, 8}));
    EXPECT_NE(picture->bitmap()->pixel(10, 7), 0U);
}

TEST(ArtCache, ServesTheGamesOwnArt) {
    HeadlessHost host;
    // Each call gives a clip of its own, which can be played independently, while clips of the
    // same number share one texture.
    EXPECT_NE(Art::getBlastClip(3), Art::getBlastClip(3));
    EXPECT_EQ(Art::getBlastClip(3)->texture(), Art::getBlastClip(3)->texture());
    EXPECT_NE(Art::getBlastClip(3)->texture(), Art::getBlastClip(4)->texture());
    for (const auto& reel : {Art::getLaserHeadClip(), Art::getBrickExploreDisplay(),
                             Art::getBulletExploreDisplay(), Art::getFlagDisplay(8)}) {
        EXPECT_GT(reel->totalFrames(), 1);
    }
    EXPECT_EQ(Art::getPropTimeImage(15)->bitmap()->scale(), 1);

    const auto middleOf = [](const char* name) {
        const auto bitmap = Art::getBombClip(name)->texture();
        return bitmap->pixel(bitmap->width() / 2, bitmap->height() * 2 / 3);
    };
    EXPECT_LT(middleOf("bomb0_s") & 0xFFU, (middleOf("bomb0") & 0xFFU) / 2);

    S_NumberClip number;
    number.setNumber(1000);
    // Frames count from 0 here, so the last one is the total less one.
    EXPECT_EQ(number.clip()->currentFrame(), number.clip()->totalFrames() - 1);
}

TEST(ArtCache, AnswersNoLaserPartForAnEmptyFrame) {
    HeadlessHost host;
    addTestArt(R"(<symbol name="laserCartoon" frames="2"><clip to="1"><layer draw="bar"/></clip>
        </symbol>)");
    EXPECT_TRUE(Art::getLaserBlastClip(1));
    EXPECT_FALSE(Art::getLaserBlastClip(2));
}

TEST(ArtCache, EveryBoxDesignComesOutOfItsSheetWholeAndInPlace) {
    HeadlessHost host;
    const auto designs = Attach::getReel("mapMaterial");
    for (int frame = 1; frame <= designs->totalFrames(); ++frame) {
        designs->gotoAndStop(frame);
        // The bounds are shrunk by a thousandth, so that a rounding error cannot push an edge into
        // the next whole point and fail the comparison.
        const Rect drawn = designs->localBounds().inflated(-0.001);
        const auto tile = Art::getBlockImage(frame);
        EXPECT_EQ(tile->localBounds().united(drawn).roundedOut(), tile->localBounds()) << frame;

        const Bitmap& packed = *tile->bitmap();
        Bitmap alone(packed.width(), packed.height());
        // Draws the design by itself at double scale, moved so that the tile's corner falls on
        // pixel (0, 0): an offset of -15 becomes a shift of 30. More ink in the packed tile would
        // mean that a neighbour shows in it, less that it was cut off.
        alone.draw(designs, Matrix{2, 0, 0, 2, -2 * tile->offset().x, -2 * tile->offset().y});
        EXPECT_NEAR(inkOf(packed), inkOf(alone), 1) << frame;
    }
    EXPECT_THROW(Art::getBlockImage(0), RangeError);
}

TEST(MapTile, CentresEachDesignOnItsCellsBottomEdgeInRowsOfSix) {
    HeadlessHost host;
    MapTile sheet;
    for (int frame = 1; frame <= 7; ++frame) {
        sheet.add(frame, block({0, 0, 30, 30}));
    }
    // The eighth design is the second in the second row, and with 5 points between cells of 30 its
    // cell starts at (35, 35). Being 20 by 26, it sits 5 points from the left and 4 from the top,
    // which is pixel (10, 8) of its tile.
    sheet.add(8, block({-10, -26, 20, 26}, 0xFF0000));
    sheet.layout();
    sheet.generateBitmap(2);
    const SpriteTexture& small = sheet.tiles.at(8);
    EXPECT_EQ(small.zeroPoint, (Point{-15, -30}));
    EXPECT_EQ(small.display->pixel(10, 8), 0xFFFF0000U);
    EXPECT_EQ(small.display->pixel(9, 8), 0U);
    EXPECT_EQ(sheet.bitmapData->pixel(2 * (35 + 5), 2 * (35 + 4)), 0xFFFF0000U);
}

TEST(MapTile, GrowsTheSheetForAGroupTallerThanOneSheetAndKeepsItsLastDesign) {
    HeadlessHost host;
    MapTile sheet;
    // Four to a row, so the fifth row starts at 220 points and ends below 512 pixels.
    for (int frame = 1; frame <= 16; ++frame) {
        sheet.add(frame, block({0, 0, 50, 50}));
    }
    sheet.add(17, block({0, 0, 50, 50}, 0xFF0000));
    sheet.layout();
    sheet.generateBitmap(2);
    EXPECT_EQ(sheet.bitmapData->height(), 2 * (220 + 50));
    // The last design starts at pixel row 440, so row 536 of the sheet is row 96 of the design,
    // the same pixel that is checked in the tile below.
    EXPECT_EQ(sheet.bitmapData->pixel(50, 2 * 268), 0xFFFF0000U);
    const SpriteTexture& last = sheet.tiles.at(17);
    EXPECT_EQ(last.display->pixel(50, 2 * 48), 0xFFFF0000U);
}

}  // namespace
}  // namespace fuselo
