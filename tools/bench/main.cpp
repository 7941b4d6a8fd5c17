#include <algorithm>
#include <chrono>
#include <ctime>

#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/match/S_GameController.h"
#include "platform/paint/Painter.h"

namespace {

using namespace fuselo;

constexpr int FRAMES = 2400;
constexpr Point SMALL{700, 510};
constexpr Point FULL_HD{1482, 1080};

enum class Painting { None, Software, Gpu };

double processorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The first minute of a level in which four hard robots fight and come back to life.
void busyMatch(benchmark::State& state, Painting painting, Point size, const char* arena) {
    drive::Driver driver({.gpu = painting == Painting::Gpu}, size);
    HeadlessHost& host = driver.host();
    driver.until("Art_UI_MainScreen");
    if (painting != Painting::None) {
        host.paintEveryFrame();
    }
    driver.setAutoplay(true);
    driver.match({.mode = "kill", .arena = arena, .difficulty = "normal"});

    double slowestMilliseconds = 0;
    int mostDrawCalls = 0;
    for ([[maybe_unused]] const auto frame : state) {
        const double start = processorMilliseconds();
        host.runFrames(1);
        slowestMilliseconds = std::max(slowestMilliseconds, processorMilliseconds() - start);
        if (painting == Painting::Gpu) {
            mostDrawCalls = std::max(mostDrawCalls, host.painter().drawCalls());
        }
    }
    if (driver.game()->isGameOver) {
        state.SkipWithError("the level ended before the measurement did");
    }
    if (painting == Painting::Gpu) {
        state.counters["most draw calls"] = mostDrawCalls;
    } else {
        state.counters["slowest frame, ms"] = slowestMilliseconds;
    }
}

void add(const std::string& name, Painting painting, Point size) {
    for (const char* arena : {"Farm", "Castle", "Toy"}) {
        benchmark::RegisterBenchmark((name + "/" + arena).c_str(), busyMatch, painting, size, arena)
            ->Iterations(painting == Painting::Gpu ? FRAMES / 4 : FRAMES)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argumentCount, char** arguments) {
    add("rules", Painting::None, SMALL);
    add("painted, 510 rows", Painting::Software, SMALL);
    add("painted, 1080 rows", Painting::Software, FULL_HD);
    add("GPU path", Painting::Gpu, SMALL);
    benchmark::Initialize(&argumentCount, arguments);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
