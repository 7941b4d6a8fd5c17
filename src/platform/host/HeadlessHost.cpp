/*
 * Drives a run by moving a virtual clock straight to the next due timer or frame and running that
 * turn, so that waiting takes no real time. Running by seconds, by frames or up to a condition all
 * comes down to this one step. The painter, with its OpenGL context if one is wanted, is made when
 * first asked for and then kept.
 */
#include "platform/host/HeadlessHost.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/gpu/GlPainter.h"
#include "platform/gpu/OffscreenContext.h"
#include "platform/paint/SoftwarePainter.h"
#include "platform/sound/SilentDevice.h"

namespace fuselo {

namespace {

/// Virtual time starts on a whole minute.
constexpr std::int64_t START_OF_TIME_MILLISECONDS = 1'800'000'000'000;

std::string makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "fuselo-XXXXXX";
    // mkdtemp writes the name it chose over the X's in place, so `path` then names the folder that
    // was made.
    if (!mkdtemp(path.data())) {
        throw Error("no temporary folder could be made");
    }
    return path;
}

}  // namespace

struct HeadlessHost::Screen {
    // Declared before the painter and so destroyed after it, because the painter needs its context
    // until its own end.
    std::optional<OffscreenContext> context;
    std::unique_ptr<Painter> painter;
};

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : Host(options.seed),
      options_(std::move(options)),
      ownsDataFolder_(options_.dataFolder.empty()),
      sound_(std::make_unique<SilentDevice>()) {
    if (ownsDataFolder_) {
        options_.dataFolder = makeTemporaryFolder();
    }
}

HeadlessHost::~HeadlessHost() {
    // The run refers to this host, so it has to end while the members and the data folder still
    // exist.
    endRun();
    if (ownsDataFolder_) {
        std::error_code ignored;
        std::filesystem::remove_all(options_.dataFolder, ignored);
    }
}

Host::Turn HeadlessHost::skipToNextTurn() {
    // A turn that is overdue runs at the present time, so the clock does not go back.
    nowMilliseconds_ = std::max(nowMilliseconds_, nextDueMilliseconds());
    const Turn turn = runTurn();
    if (turn == Turn::Frame && paintsEveryFrame_) {
        paint();
    }
    return turn;
}

void HeadlessHost::runSeconds(double seconds) {
    const double end = nowMilliseconds_ + seconds * 1000;
    // The margin takes up rounding: thirty periods of 1000 / 30 need not add up to exactly 1000,
    // and the thirtieth frame still belongs to the first second.
    while (nextDueMilliseconds() <= end + 1e-6) {
        skipToNextTurn();
    }
    nowMilliseconds_ = std::max(nowMilliseconds_, end);
    Runtime::current().endTurn();
}

void HeadlessHost::runFrames(int frames) {
    while (frames > 0) {
        // Timer turns run on the way but do not count as frames.
        frames -= skipToNextTurn() == Turn::Frame ? 1 : 0;
    }
}

bool HeadlessHost::runUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double end = nowMilliseconds_ + limitSeconds * 1000;
    // The condition is asked before the limit, so one that the last frame fulfils still counts,
    // and a limit of 0 asks once.
    while (!condition()) {
        if (nowMilliseconds_ >= end) {
            return false;
        }
        runFrames(1);
    }
    return true;
}

Painter& HeadlessHost::painter() {
    if (!screen_) {
        auto screen = std::make_unique<Screen>();
        if (options_.gpu) {
            screen->context.emplace();
            screen->painter = std::make_unique<GlPainter>();
        } else {
            screen->painter = std::make_unique<SoftwarePainter>();
        }
        // Tests and trials thereby hold every change of the display list to being noted.
        screen->painter->setCheckingChanges(true);
        // Kept only when complete: if the context or painter throws, the next call starts afresh.
        screen_ = std::move(screen);
    }
    return *screen_->painter;
}

void HeadlessHost::paint() {
    painter().paint(theStage().stageWidth(), theStage().stageHeight(), 1);
}

void HeadlessHost::paintEveryFrame() {
    paintsEveryFrame_ = true;
    paint();
}

Ref<Bitmap> HeadlessHost::screenshot() {
    // A single picture has no earlier frames to tell which sizes have come to rest.
    painter().cache().setPatient(!paintsEveryFrame_);
    paint();
    painter().cache().setPatient(false);
    return Bitmap::of(painter().snapshot());
}

void HeadlessHost::prepareBitmap(const Bitmap& bitmap, const Matrix& toStage) {
    if (paintsEveryFrame_) {
        painter().prepare(bitmap, toStage);
    }
}

std::vector<std::string> HeadlessHost::takePlayedSounds() {
    return sound_->takeStarted();
}

std::int64_t HeadlessHost::wallClockMilliseconds() const {
    return START_OF_TIME_MILLISECONDS + static_cast<std::int64_t>(nowMilliseconds_);
}

std::optional<std::string> HeadlessHost::probeGpu() {
    return options_.gpu ? "OpenGL (headless)" : "OpenGL (headless, software)";
}

bool HeadlessHost::openAddress(const std::string& address) {
    openedAddresses_.push_back(address);
    return true;
}

SoundDevice* HeadlessHost::soundDevice() {
    return options_.hasSoundDevice ? sound_.get() : nullptr;
}

}  // namespace fuselo
