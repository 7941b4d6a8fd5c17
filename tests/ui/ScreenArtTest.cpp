/*
 * Checks the artwork rather than the play: every listed symbol is built in every language and its
 * labels are tested for size, fit and translation. inspect walks down the tree of clips and hands
 * each label to inspectLabel, which counts it and collects what is wrong in faults. The test
 * resets both for each screen, so a failure names the language and symbol it belongs to. A second
 * test samples the painted main menu near its edges.
 */
#include <set>

#include "platform/art/Library.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/services/Languages.h"
#include "shell/localization/BrandingManager.h"
#include "shell/localization/NewTransText.h"
#include "ui/ScreenTest.h"

namespace fuselo {
namespace {

// The symbols the label test builds. Each needs at least one label that can be reached, or the
// test fails for it.
constexpr std::string_view SCREENS[] = {"Art_Loading",
                                        "Art_UI_MainScreen",
                                        "Art_UI_Controls",
                                        "Art_UI_Powerups",
                                        "Art_UI_ModeSettings",
                                        "Art_UI_Settings",
                                        "Art_UI_CharacterSelect",
                                        "Art_clothPanel_1",
                                        "Art_clothPanel2_1",
                                        "Art_UI_SetAvatar",
                                        "Art_UI_Uploading",
                                        "Art_UI_UploadSuccess",
                                        "Art_UI_UploadFailed",
                                        "Art_UI_UploadLock",
                                        "Art_UI_Loading",
                                        "Art_UI_Interface",
                                        "Art_UI_Pause",
                                        "winAnimation",
                                        "loseAnimation",
                                        "drawAnimation",
                                        "Art_timeUp",
                                        "Art_UI_Level_Complete",
                                        "Art_UI_UnLockTip",
                                        "Art_UI_GameOver",
                                        "Art_UI_GameComplete"};

/// In pixels of the 700 by 510 view.
constexpr double SMALLEST_READABLE_SIZE = 9;

/// A clip of up to this many frames shows states; a longer one is an animation.
constexpr int MOST_STATES = 6;

class ScreenArtTest : public ScreenTest {
protected:
    /// Looks at every label below the object, in every state of every clip.
    void inspect(DisplayObject& object) {
        // A label ends the descent; its text field is its first child.
        if (const auto* label = dynamic_cast<NewTransText*>(&object)) {
            inspectLabel(*label->childAs<TextField>(0));
        } else if (auto* clip = dynamic_cast<Clip*>(&object); clip && object.alpha() > 0) {
            const int last = clip->totalFrames();
            // A clip of 4 frames is looked at in frames 1 to 4, one of 80 only in frame 80, where
            // the animation has come to its end. A clip with alpha 0 is skipped with all it holds.
            for (int frame = last > MOST_STATES ? last : 1; frame <= last; ++frame) {
                // Has to come before the children are read, as each frame can hold different ones.
                clip->gotoAndStop(frame);
                for (const auto& child : clip->children()) {
                    inspect(*child);
                }
            }
        }
    }

    void inspectLabel(const TextField& field) {
        ++labelCount;
        // The font size as it appears on the stage, with the scale of all parents. The absolute
        // value covers mirrored fields, whose scale is negative. A size of 12 at a scale of 0.7
        // gives 8.4, which is below 9 and is reported.
        const double size = field.drawnFontSize() * std::abs(field.globalMatrix().a);
        const std::string label = concat(field.name(), " '", field.text(), "'");
        if (size < SMALLEST_READABLE_SIZE) {
            faults.insert(
                concat(label, " is only ", numberText(std::round(size * 10) / 10), " px"));
        }
        // Height counts only for text of several lines; a single line is judged by its width
        // alone.
        const bool tooTall = field.lineCount() > 1 && field.textHeight() > field.boxHeight();
        if (field.textWidth() > field.boxWidth() || tooTall) {
            faults.insert(label + " leaves its box");
        }
        // The field's name is the key of its translation, and an empty result counts as a missing
        // one.
        if (BrandingManager::getInstance().getLocalizedString(field.name()).empty()) {
            faults.insert(label + " has no translation");
        }
    }

    // A set, so a fault met in several states of a clip is reported once.
    std::set<std::string> faults;
    int labelCount = 0;
};

TEST_F(ScreenArtTest, EveryLabelIsTranslatedFitsItsBoxAndCanBeReadInEveryLanguage) {
    for (const Language& language : LANGUAGES) {
        BrandingManager::getInstance().setLanguage(language.code);
        for (const std::string_view screen : SCREENS) {
            const Ref<Clip> art = theLibrary().createSymbol(screen);
            theStage().addChild(art);
            labelCount = 0;
            inspect(*art);
            art->removeFromParent();
            // Without this a symbol in which no label was found would pass unnoticed.
            EXPECT_GT(labelCount, 0) << screen;
            // The exchange takes the faults out and leaves an empty set for the next screen.
            for (const std::string& fault : std::exchange(faults, {})) {
                ADD_FAILURE() << language.code << " " << screen << ": " << fault;
            }
        }
        host->runFrames(1);
    }
}

TEST_F(ScreenArtTest, TheMainMenusBackdropIsPaintedToItsLastCorner) {
    const Ref<Bitmap> picture = host->screenshot();
    // One point close to the bottom edge and one close to the right edge of the 700 by 510 view.
    for (const auto& [x, y] : {std::pair{140, 505}, {695, 450}}) {
        const std::uint32_t grass = picture->pixel(x, y);
        // Shifting by 8 bits and masking leaves the green part of the pixel: 0xFF60D030 gives
        // 0xD0, or 208, which is above the limit of 192.
        EXPECT_GT((grass >> 8U) & 0xFFU, 0xC0U) << x << ", " << y;
    }
}

}  // namespace
}  // namespace fuselo
