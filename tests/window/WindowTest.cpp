/*
 * Checks WindowHost against a real X server and real SDL audio. xdotool supplies the input, a dump
 * by xwd supplies the pixels, and the kernel's counters and thread names show whether the host
 * sleeps. The InAWindow tests run with trustAnyOpenGl both off and on. Outside commands take
 * effect inside the host's loop, so a test sends them first and then calls runUntil() before it
 * looks at the result.
 */
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/gpu/GpuView.h"
#include "platform/host/WindowHost.h"
#include "platform/input/InputEvents.h"
#include "platform/sound/Sound.h"

// These run on an X server of their own, whose screen is 1600 by 1200: the host's factor is 2.
namespace fuselo {
namespace {

// xdotool finds the window by this title, so a host that is to receive input must be opened with
// it.
constexpr const char* TITLE = "fuselo-window-test";

void xdotool(const std::string& commands) {
    // A failed assertion returns from this helper alone: the test is marked as failed but runs on.
    ASSERT_EQ(std::system(concat("xdotool search --name ", TITLE, " ", commands).c_str()), 0);
}

/// The whole screen, as the X server shows it.
class Screenshot {
public:
    Screenshot() {
        // The process id keeps test processes that run side by side from writing the same file.
        const std::string path = concat(testing::TempDir(), TITLE, std::to_string(getpid()));
        EXPECT_EQ(std::system(concat("xwd -root -silent -out ", path).c_str()), 0);
        dump_ = readFile(path);
        std::remove(path.c_str());
    }

    Rgb pixel(std::size_t x, std::size_t y) const {
        const std::size_t pixelBytes = byte(BITS_PER_PIXEL_OFFSET) / 8;
        // Counted back from the end of the dump, so the length of the header and colour table
        // before the pixels does not matter. A row takes 1600 * 4 = 6400 bytes, so row 1199 starts
        // 6400 bytes before the end. This holds for a 1600 by 1200 screen with 32-bit rows.
        const std::size_t at = dump_.size() - (1200 - y) * 1600 * 4 + x * pixelBytes;
        const Rgb first = byte(at);
        const Rgb third = byte(at + 2);
        // Red is the first or the third byte of a pixel depending on this header field; green is
        // the second either way.
        const bool redFirst = byte(BYTE_ORDER_OFFSET) == 1;
        return byte(at + 1) << 8U | (redFirst ? first << 16U | third : third << 16U | first);
    }

private:
    static constexpr std::size_t BYTE_ORDER_OFFSET = 31;
    static constexpr std::size_t BITS_PER_PIXEL_OFFSET = 47;

    // Without the cast a char of 0xFF could be negative and would spread ones over the whole
    // colour. at() throws if the dump is too short.
    Rgb byte(std::size_t at) const { return static_cast<unsigned char>(dump_.at(at)); }

    std::string dump_;
};

Ref<Container> square(const Rect& area, Rgb color) {
    auto shape = create<Shape>();
    shape->fillRect(area, color);
    auto holder = create<Container>();
    holder->addChild(shape);
    return holder;
}

class InAWindow : public testing::TestWithParam<bool> {
protected:
    /// Runs the host's loop until the condition holds, and a few frames more.
    bool runUntil(const std::function<bool()>& condition) {
        // Owner of the timer and the listener below, whose callbacks refer to locals of this call.
        Object owner;
        // Counts frames on which the condition holds: if that is so from frame 10 on, the loop
        // ends on frame 13. The extra frames give the last change time to be drawn and surplus
        // input time to arrive.
        int framesLeft = 4;
        // Ends the loop after 20 seconds, so a condition that is not met gives false instead of a
        // hang.
        setTimeout(20000, {&owner, [&] { host.quit(); }});
        theStage().addEventListener(Event::ENTER_FRAME, {&owner, [&] {
                                                             if (condition() && --framesLeft == 0) {
                                                                 host.quit();
                                                             }
                                                         }});
        host.run();
        return framesLeft == 0;
    }

    WindowHost host{{.title = TITLE, .trustAnyOpenGl = GetParam()}};
};

TEST_P(InAWindow, TakesKeysAndClicksAndIsSharpWhenResized) {
    EXPECT_EQ(contains(host.probeGpu().value(), "software"), !GetParam());
    // At factor 2 the left edge, 20.5, falls on pixel 41. Art drawn at stage size and then
    // enlarged could not put an edge on an odd pixel, which is what the checks of pixels 40 and 41
    // are for.
    const auto button = square({20.5, 20, 40, 40}, 0xFFFFFF);
    theStage().addChild(button);
    GpuView::start({0, 0, 700, 510}, [] { return square({0, 0, 700, 510}, 0xFF0000); });
    int clicks = 0;
    std::vector<int> keys;
    button->addEventListener(MouseEvent::CLICK, {wholeRun(), [&] { ++clicks; }});
    theStage().addEventListener(KeyboardEvent::KEY_DOWN, {wholeRun(), [&](KeyboardEvent& event) {
                                                              keys.push_back(event.keyCode);
                                                          }});
    ASSERT_TRUE(runUntil([] { return true; }));

    xdotool("windowmove 0 0 windowsize 1000 800 windowfocus --sync");
    // 1000 pixels at factor 2 are 500 stage units, so this waits until the resize has reached the
    // stage.
    ASSERT_TRUE(runUntil([] { return theStage().stageWidth() == 500; }));
    // Pixel (80, 80) is stage point (40, 40), inside the button.
    xdotool("mousemove 80 80 click --window 0 1 key --window 0 w Left Return");
    ASSERT_TRUE(runUntil([&] { return keys.size() == 3; }));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(keys, (std::vector<int>{'W', Key::LEFT, Key::ENTER}));

    const Screenshot screen;
    EXPECT_EQ(screen.pixel(40, 60), 0xFF0000U);
    EXPECT_EQ(screen.pixel(41, 60), 0xFFFFFFU);
    // Near the far corner of the enlarged window, to see that the background was drawn there too.
    EXPECT_EQ(screen.pixel(990, 790), 0xFF0000U);
}

TEST_P(InAWindow, AMovingPictureLeavesNothingBehind) {
    constexpr int STEPS = 40;
    // Each step is 18.5 pixels, so every other position has its edges in the middle of a pixel,
    // where a repaint that is too tight would leave a trace.
    constexpr double STEP = 9.25;
    theStage().addChild(square({0, 0, 700, 510}, 0x000000));
    const auto mover = square({0, 0, 30, 30}, 0xFFFFFF);
    theStage().addChild(mover);
    ASSERT_TRUE(runUntil([] { return true; }));
    xdotool("windowmove 0 0 windowsize 1000 800 windowfocus --sync");
    ASSERT_TRUE(runUntil([] { return theStage().stageWidth() == 500; }));

    int steps = 0;
    ASSERT_TRUE(runUntil([&] {
        // The condition is evaluated once per frame, so the square takes one step per frame; once
        // it has arrived, the remaining calls leave it in place.
        if (steps < STEPS) {
            mover->setX(++steps * STEP);
        }
        return steps == STEPS;
    }));
    // The screen shows two pixels for each of the stage's.
    const Screenshot screen;
    // 2 * 40 * 9.25 = 740, the final left edge in pixels. The square is 60 pixels wide.
    const auto left = static_cast<std::size_t>(2 * STEPS * STEP);
    for (std::size_t x = 0; x < left + 60; x += 3) {
        // Pixels within about two of an edge are left out, as they may be blended: black is
        // expected below 738, white from 742 to 797.
        if (x + 2 < left) {
            ASSERT_EQ(screen.pixel(x, 30), 0x000000U) << x;
        } else if (x > left + 1 && x < left + 58) {
            ASSERT_EQ(screen.pixel(x, 30), 0xFFFFFFU) << x;
        }
    }
}

TEST_P(InAWindow, AnInputFieldTakesComposedCharactersOnceAndTheClipboard) {
    const auto field = create<TextField>();
    field->setInput(true);
    theStage().addChild(field);
    theStage().setFocus(field);
    host.setClipboardText("ж");
    ASSERT_TRUE(runUntil([] { return true; }));

    xdotool("windowfocus --sync key --window 0 a question ctrl+v");
    // size() counts bytes, and the Cyrillic letter takes two in UTF-8, so the full text has four.
    // Waiting for at least four, plus the extra frames, lets a doubled character show up in the
    // comparison.
    EXPECT_TRUE(runUntil([&] { return field->text().size() >= 4; }));
    EXPECT_EQ(field->text(), "a?ж");
}

INSTANTIATE_TEST_SUITE_P(, InAWindow, testing::Bool(),
                         [](const auto& info) { return info.param ? "OpenGl" : "Cairo"; });

TEST(WindowHost, PlaysSoundsWhereThereIsADeviceAndEndsOnASignal) {
    for (const std::string_view driver : {"dummy", "none"}) {
        // Set before the host is built, since SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", driver.data(), 1);
        WindowHost host({.title = TITLE});
        const auto music = theSounds().play("uiMusic", 100);
        const auto effect = theSounds().play("menuPress");
        ASSERT_EQ(effect != nullptr, driver == "dummy");
        const auto terminate = [] { std::raise(SIGTERM); };
        // With a device the signal waits for the effect to finish, which shows that sound really
        // runs. Without one there is no effect to wait for, so it is raised from a later call
        // inside the loop.
        if (effect) {
            effect->addEventListener(Event::COMPLETE, {wholeRun(), terminate});
        } else {
            callLater({wholeRun(), terminate});
        }
        host.run();
        // Without a device music may be null; with one it must still be playing after the shorter
        // effect has ended.
        EXPECT_TRUE(!music || music->isPlaying());
    }
}

/// How often the calling thread has slept until woken.
long wakes() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    // Voluntary context switches: the thread gave up the processor to wait. RUSAGE_THREAD leaves
    // the sound thread and other threads out of the count.
    return usage.ru_nvcsw;
}

TEST(WindowHost, SleepsThroughIdleFramesButCountsThem) {
    // The first second is not measured, so that start-up work does not count as waking.
    constexpr double REST_STARTS_MILLISECONDS = 1000;
    constexpr double REST_ENDS_MILLISECONDS = 2000;
    WindowHost host({.title = TITLE});
    theStage().addChild(square({0, 0, 100, 100}, 0x00FF00));
    long wakesBefore = 0;
    long wakesDuring = 0;
    std::int64_t framesBefore = 0;
    std::int64_t framesDuring = 0;
    setTimeout(REST_STARTS_MILLISECONDS, {wholeRun(), [&] {
                                              wakesBefore = wakes();
                                              framesBefore = host.frameCount();
                                          }});
    setTimeout(REST_ENDS_MILLISECONDS,
               {wholeRun(), [&] {
                    wakesDuring = wakes() - wakesBefore;
                    framesDuring = host.frameCount() - framesBefore;
                    // The next frame runs, on time.
                    theStage().addEventListener(
                        Event::ENTER_FRAME, {wholeRun(), [&] {
                                                 // Taken again inside the next frame, which the count
                                                 // must include: forty frames for the second of rest,
                                                 // and this one.
                                                 framesDuring = host.frameCount() - framesBefore;
                                                 host.quit();
                                             }});
                }});
    host.run();
    // A frame a wake would be forty.
    EXPECT_LT(wakesDuring, 12);
    EXPECT_NEAR(framesDuring, 41, 1);
}

/// Whether SDL has a thread that feeds the sound card.
bool cardIsFed() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        // The kernel keeps a short name for each thread in comm, so comparing the beginning is
        // enough.
        if (readFile(task.path() / "comm").starts_with("SDLAudio")) {
            return true;
        }
    }
    return false;
}

TEST(WindowHost, LetsTheSoundCardRestWhileNothingPlays) {
    constexpr double LONG_SILENCE_MILLISECONDS = 4000;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowHost host({.title = TITLE});
    // Fed while it plays, resting after a long silence, and fed again for the next sound.
    std::vector<bool> fed;
    const auto play = [&](const std::function<void()>& then) {
        const auto effect = theSounds().play("menuPress");
        ASSERT_TRUE(effect);
        // The callback runs after play() has returned, so it copies then, whose reference would
        // dangle, and refers only to fed, which lives as long as the test.
        effect->addEventListener(Event::COMPLETE, {wholeRun(), [&fed, then] {
                                                       fed.push_back(cardIsFed());
                                                       then();
                                                   }});
    };
    play([&] {
        // Measured at the end of the silence: the first sound's feeding thread must be gone by
        // then, and the second play() must bring one back.
        setTimeout(LONG_SILENCE_MILLISECONDS, {wholeRun(), [&] {
                                                   fed.push_back(cardIsFed());
                                                   play([&] { host.quit(); });
                                               }});
    });
    // Ends the run if a sound does not complete; fed is then too short and the comparison fails.
    setTimeout(20000, {wholeRun(), [&] { host.quit(); }});
    host.run();
    EXPECT_EQ(fed, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace fuselo
