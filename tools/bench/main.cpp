/*
 * Measures how long single frames of a match take, with and without painting. Each measurement is
 * registered once for each playable arena, and each run starts its own game through the driver,
 * clicks into a match and lets autoplay fight it. One iteration of the benchmark loop is one frame
 * of the host. Starting up and passing the menus happen before the loop, so they stay out of the
 * times.
 */
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/match/S_GameController.h"
#include "foundation/data/GameStage.h"
#include "platform/paint/Painter.h"

namespace {

using namespace fuselo;

// At 25 ms a frame, 2400 frames are 60 seconds of play.
constexpr int FRAMES = 2400;
constexpr Point SMALL{700, 510};
constexpr Point FULL_HD{1482, 1080};

enum class Painting { None, Software, Gpu };

/// One player on "hard" plays at night.
struct Measurement {
    std::string name;
    Painting painting;
    Point size;
    bool night = false;
    /// Overwrites the caches before each frame, as the 25 ms between frames of the window do.
    bool coldCaches = false;
};

/// More than the last level cache holds, written over between frames.
std::vector<std::uint64_t>& cacheFlood() {
    // 64 MiB make 8,388,608 words of 8 bytes. The vector is static, so it is allocated once and
    // not within each flood.
    static std::vector<std::uint64_t> flood((64 << 20) / sizeof(std::uint64_t));
    return flood;
}

void floodCaches() {
    std::uint64_t value = 0;
    for (std::uint64_t& word : cacheFlood()) {
        word = ++value;
    }
    // Nothing reads the words, so without this the optimiser could drop the writes.
    benchmark::ClobberMemory();
}

double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The first minute of a level in which four hard robots fight and come back to life.
void busyMatch(benchmark::State& state, const Measurement& measurement, const std::string& arena) {
    drive::Driver driver({.gpu = measurement.painting == Painting::Gpu}, measurement.size);
    HeadlessHost& host = driver.host();
    driver.until("Art_UI_MainScreen");
    if (measurement.painting != Painting::None) {
        host.paintEveryFrame();
    }
    // Set before the match exists: the driver hands the game to autoplay on the first frame on
    // which it has started.
    driver.setAutoplay(true);
    // The enemies keep their default of 3, which with one player makes four robots.
    driver.match({.mode = "kill",
                  .arena = arena,
                  .difficulty = measurement.night ? "hard" : "normal",
                  .players = 1});

    double slowestMilliseconds = 0;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] const auto frame : state) {
        if (measurement.coldCaches) {
            floodCaches();
        }
        // Started after the flood. The library uses this time only where manual time is switched
        // on below.
        const auto started = std::chrono::steady_clock::now();
        const double start = processorMilliseconds();
        host.runFrames(1);
        slowestMilliseconds = std::max(slowestMilliseconds, processorMilliseconds() - start);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (measurement.painting == Painting::Gpu) {
            mostDrawCalls = std::max(mostDrawCalls, host.painter().drawCalls());
        }
    }
    // Frames after the end of a level have no fight in them and would distort the result, so such
    // a run is reported as an error.
    if (driver.game()->isGameOver) {
        state.SkipWithError("the level ended before the measurement did");
    }
    if (measurement.painting == Painting::Gpu) {
        state.counters["most draw calls"] = mostDrawCalls;
    } else {
        state.counters["slowest frame, ms"] = slowestMilliseconds;
    }
}

void add(const Measurement& measurement) {
    for (const std::string_view arena : GameStage::PLAYABLE) {
        const std::string name = measurement.name + "/" + std::string(arena);
        // A fixed number of iterations makes the runs cover the same stretch of a match. The GPU
        // path plays 2400 / 4 = 600 frames, or 15 seconds.
        auto* benchmark =
            benchmark::RegisterBenchmark(name.c_str(), busyMatch, measurement, std::string(arena))
                ->Iterations(measurement.painting == Painting::Gpu ? FRAMES / 4 : FRAMES)
                ->Unit(benchmark::kMillisecond);
        if (measurement.coldCaches) {
            // Only the frame counts, not the flood before it.
            benchmark->UseManualTime()->Unit(benchmark::kMicrosecond);
        }
    }
}

}  // namespace

int main(int argumentCount, char** arguments) {
    add({"rules", Painting::None, SMALL});
    // The fourth value is `night` and the fifth `coldCaches`.
    add({"rules on cold caches", Painting::None, SMALL, false, true});
    add({"painted, 510 rows", Painting::Software, SMALL});
    add({"painted, 1080 rows", Painting::Software, FULL_HD});
    add({"painted at night, 510 rows", Painting::Software, SMALL, true});
    add({"painted at night, 1080 rows", Painting::Software, FULL_HD, true});
    add({"GPU path", Painting::Gpu, SMALL});
    add({"GPU path at night", Painting::Gpu, SMALL, true});
    benchmark::Initialize(&argumentCount, arguments);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
