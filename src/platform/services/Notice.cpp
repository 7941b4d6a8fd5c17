/*
 * Shows one message at a time on the stage. `show` looks up the text, removes the notice that it
 * finds by name and adds a new one, which then places itself, follows the window's size and fades
 * by the clock.
 */
#include "platform/services/Notice.h"

#include <algorithm>

#include "platform/controls/Look.h"
#include "platform/core/Time.h"
#include "platform/display/Stage.h"
#include "platform/services/VexaGamesServices.h"

namespace fuselo {
namespace {

constexpr std::string_view INSTANCE_NAME = "notice";
constexpr double SHOWN_SECONDS = 4;
constexpr double FADE_SECONDS = 0.25;
constexpr double TOP = 40;
constexpr double HEIGHT = 36;
constexpr double MAX_TEXT_WIDTH = 620;

}  // namespace

void Notice::show(std::string_view id) {
    // Without a pack or an item the text is empty. The earlier notice is still removed then, but
    // no new one appears.
    const std::string text = VexaGamesServices::getInstance()
                                 .brandSystem()
                                 .getString(id)
                                 .value_or(LocalizedString())
                                 .value;
    theStage().removeChild(theStage().getChildByName(INSTANCE_NAME));
    if (!text.empty()) {
        theStage().addChild(create<Notice>(text));
    }
}

Notice::Notice(std::string_view text) {
    setName(INSTANCE_NAME);
    setMouseEnabled(false);
    setMouseChildren(false);

    // The box runs from -310 to 310 around the notice's own origin, so `place` can centre it by
    // setting x alone, whatever the scale.
    const auto label = look::makeLabel(text, {-MAX_TEXT_WIDTH / 2, TOP, MAX_TEXT_WIDTH, HEIGHT - 2},
                                       14, TextAlign::Center);
    label->setName("text");
    // Adds half the plate's height, 18, on either side of the text.
    const double width = label->textWidth() + HEIGHT;
    const auto plate = create<Shape>();
    look::drawPlate(*plate, {-width / 2, TOP, width, HEIGHT}, look::CREAM);
    addChild(plate);
    addChild(label);
    place();
    theStage().addEventListener(Event::RESIZE, {this, &Notice::place});

    // Not a tween: the game pauses and kills all of those at will.
    const auto fade = [this, endSeconds = clockSeconds() + SHOWN_SECONDS] {
        // With more than 0.25 seconds left the quotient is above 1 and is cut to full alpha; with
        // 0.1 left it is 0.4. Once the time is up the clamp gives exactly 0, which the next test
        // relies on.
        setAlpha(std::clamp((endSeconds - clockSeconds()) / FADE_SECONDS, 0.0, 1.0));
        if (alpha() == 0) {
            removeFromParent();
        }
    };
    addEventListener(Event::ENTER_FRAME, {this, fade});
}

void Notice::place() {
    const double width = theStage().stageWidth();
    const double height = theStage().stageHeight();
    // The smaller ratio keeps the notice from outgrowing the window in either direction.
    setScale(std::min(width / Stage::START_WIDTH, height / Stage::START_HEIGHT));
    setX(width / 2);
}

}  // namespace fuselo
