/*
 * Plays the avatar screen as a user would, from character select through zooming and saving to the
 * way back. The service conditions decide how an upload ends: well, with a failure, without an
 * answer, late, or refused to a guest. What counts afterwards is which screen shows, which picture
 * lies on disk, and whether the shared puppet returns to character select as it left.
 */
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/input/InputEvents.h"
#include "platform/services/VexaGamesServices.h"
#include "platform/storage/Storage.h"
#include "ui/ScreenTest.h"
#include "ui/UIManager.h"
#include "widgets/UIEvent.h"

namespace fuselo {
namespace {

using Answer = ServiceConditions::Answer;

class AvatarTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Robot 0 owns its first hat before the screen is built, so a click on hat1 puts it on and
        // buys nothing.
        Cookie::instance().unlockHat(0, 1);
        goToCharacterSelect();
    }

    static ServiceConditions& conditions() { return VexaGamesServices::getInstance().conditions; }

    static bool hasAward() {
        const StoreValue& awards = VexaGamesServices::getInstance().store().data.get("awards");
        return awards.table().contains("award3");
    }

    std::string picturePath() const { return options.dataFolder + "/avatar.png"; }

    // The avatar screen borrows the same puppet, moving and masking it. Place, scale and mask must
    // all be undone, or character select would show it cropped or shifted.
    static void expectBackAtCharacterSelect() {
        EXPECT_THAT(screens(), ElementsAre("Art_UI_CharacterSelect"));
        const Ref<Clip> puppet = clip("robot_displayChange");
        EXPECT_EQ(puppet->matrix(), Matrix::translation(110, 200));
        EXPECT_FALSE(puppet->mask());
    }
};

TEST_F(AvatarTest, SavesThePictureOfTheChosenZoomAndAwardsADressedRobot) {
    clickAll({"setAvatarBtn", "saveBtn"});
    EXPECT_THAT(visibleTexts(), Contains("Saved on this computer"));
    EXPECT_FALSE(hasAward());
    const Ref<Bitmap> small = Bitmap::loadPng(picturePath());
    EXPECT_EQ(small->width(), 150);
    EXPECT_EQ(small->height(), 150);
    // The middle differs from a spot near the corner, so the picture is not one blank colour.
    EXPECT_NE(small->pixel(75, 75), small->pixel(3, 3));
    click("backBtn");
    expectBackAtCharacterSelect();

    const std::string smallFile = readFile(picturePath());
    clickAll({"setAvatarBtn", "increaseBtn", "saveBtn", "backBtn"});
    EXPECT_NE(readFile(picturePath()), smallFile);
    // One step in and one step out must end at the very same zoom, down to equal bytes in the
    // file.
    clickAll({"setAvatarBtn", "increaseBtn", "decreaseBtn", "saveBtn", "backBtn"});
    EXPECT_EQ(readFile(picturePath()), smallFile);

    clickAll({"hat1", "setAvatarBtn", "saveBtn"});
    EXPECT_TRUE(hasAward());
}

TEST_F(AvatarTest, AnUploadThatFailsOrIsNeverAnsweredCanBeTriedAgain) {
    conditions().uploads = Answer::Failure;
    clickAll({"setAvatarBtn", "saveBtn"});
    EXPECT_TRUE(find("Art_UI_UploadFailed"));

    conditions().uploads = Answer::Silence;
    click("tryAgainBtn");
    EXPECT_FALSE(find("Art_UI_UploadFailed"));
    // At 29 seconds the upload still waits and at 31 it has given up, so the time limit lies
    // between the two.
    host->runSeconds(29);
    EXPECT_TRUE(find("Art_UI_Uploading"));
    host->runSeconds(2);
    EXPECT_FALSE(find("Art_UI_Uploading"));

    conditions().uploads = Answer::Good;
    click("tryAgainBtn");
    EXPECT_TRUE(find("Art_UI_UploadSuccess"));
}

TEST_F(AvatarTest, AGuestIsAskedToLogIn) {
    conditions().guest = true;
    clickAll({"setAvatarBtn", "saveBtn"});
    EXPECT_TRUE(find("Art_UI_UploadLock"));
    EXPECT_FALSE(std::filesystem::exists(picturePath()));
    click("backBtn");
    expectBackAtCharacterSelect();
}

TEST_F(AvatarTest, CoveredControlsDoNothingAndAnUploadEndsWithItsScreen) {
    conditions().uploadDelaySeconds = 5;
    clickAll({"setAvatarBtn", "saveBtn"});
    const Ref<Clip> uploading = clip("Art_UI_Uploading");
    for (const auto* control : {"increaseBtn", "saveBtn", "backBtn"}) {
        // The events go straight to the controls, past the upload screen that covers them. A zoom
        // would show in the scale, a second save or a way back in the screen found below.
        clip(control)->dispatchEvent(MouseEvent(MouseEvent::CLICK));
    }
    EXPECT_EQ(find("Art_UI_Uploading"), uploading);
    EXPECT_EQ(GameModel::avatarRobot->scaleX(), 1.18);

    UIManager::instance()->uiContainer()->dispatchEvent(UIEvent::CLOSE_SET_AVATAR_SCREEN);
    // This is longer than both the answer's 5 seconds and the time limit, so neither may bring up
    // a screen after the avatar screen has closed.
    host->runSeconds(35);
    expectBackAtCharacterSelect();
}

}  // namespace
}  // namespace fuselo
