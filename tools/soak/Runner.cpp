/*
 * Runs each trial in a forked process and judges it by its wait status. Parent and child meet in a
 * temporary folder: the child writes its script, log and tally there, and the parent reads them
 * once the child has ended, then removes the folder. `runTrials` keeps the running children by
 * process id.
 */
#include "soak/Runner.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

namespace fuselo::soak {

namespace {

namespace fs = std::filesystem;

/// What the process of a trial leaves for the runner, in a folder of its own.
struct Traces {
    std::string script() const { return folder + "/script"; }
    std::string log() const { return folder + "/log"; }
    std::string tally() const { return folder + "/tally"; }

    const Trial* trial;
    std::string folder;
};

Traces makeTraces(const Trial& trial) {
    Traces traces{&trial, fs::temp_directory_path() / "fuselo-soak-XXXXXX"};
    // `mkdtemp` replaces the six X in place, so `folder` then holds the real path.
    if (!mkdtemp(traces.folder.data())) {
        throw Error("no temporary folder could be made");
    }
    // An empty script exists from the start, so a report has one to read even if the child dies
    // before its first command.
    std::ofstream(traces.script()).flush();
    return traces;
}

void play(const Traces& traces, unsigned hangSeconds) {
    // Set before the session is built, so a hang while starting counts too. Each frame then winds
    // the alarm up again.
    alarm(hangSeconds);
    Session session(*traces.trial, traces.script());
    theStage().addEventListener(Event::ENTER_FRAME, {&session, [=] { alarm(hangSeconds); }});
    traces.trial->play(session);

    // Reached only when the play has returned without an error, so a failed trial leaves no tally.
    session.tally()["seconds of game time"] = static_cast<long>(session.seconds());
    std::ofstream file(traces.tally());
    for (const auto& [name, count] : session.tally()) {
        file << count << ' ' << name << '\n';
    }
}

pid_t start(const Traces& traces, unsigned hangSeconds) {
    // Output still buffered here would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        throw Error("no process could be started");
    }
    if (child > 0) {
        return child;
    }
    int status = std::freopen(traces.log().c_str(), "w", stderr) ? 0 : 1;
    // Without a buffer, the last messages reach the log even when a signal ends the process.
    std::setbuf(stderr, nullptr);
    // The run's own temporary files then go with the traces, however it ends.
    setenv("TMPDIR", traces.folder.c_str(), 1);
    // An exception must not leave this block, or the child would go on in the parent's loop.
    try {
        play(traces, hangSeconds);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = 1;
    }
    // The leak check runs from `exit`.
    std::exit(status);
}

std::string causeOf(int status) {
    if (!WIFSIGNALED(status)) {
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return WTERMSIG(status) == SIGALRM ? "it hangs" : strsignal(WTERMSIG(status));
}

// Prints a shell command with the script as its here-document, ready to be pasted.
void reportFailure(const Traces& traces, int status, std::ostream& report) {
    report << "FAILED " << traces.trial->name << ": " << causeOf(status) << '\n'
           << readFile(traces.log()) << "fuselo-drive " << traces.trial->driveOptions()
           << " <<END\n"
           << readFile(traces.script()) << "END\n"
           << std::endl;
}

void addTally(const Traces& traces, Tally& sum) {
    std::ifstream file(traces.tally());
    long count = 0;
    // The count comes first because names contain spaces: "12 levels of kill" reads as 12 and
    // "levels of kill".
    for (std::string name; file >> count && std::getline(file >> std::ws, name);) {
        sum[name] += count;
    }
}

void reportTallies(const std::map<std::string, Tally>& tallies, std::ostream& report) {
    for (const auto& [kind, tally] : tallies) {
        report << kind << '\n';
        for (const auto& [name, count] : tally) {
            report << std::setw(10) << count << ' ' << name << '\n';
        }
    }
}

}  // namespace

int runTrials(const std::vector<Trial>& trials, RunnerOptions options, std::ostream& report) {
    std::map<pid_t, Traces> running;
    std::map<std::string, Tally> tallies;
    int failures = 0;
    for (auto next = trials.begin(); next != trials.end() || !running.empty();) {
        // Fills every free slot before the first `wait`, and later refills one as soon as a child
        // has ended.
        if (next != trials.end() && std::ssize(running) < options.jobs) {
            const Traces traces = makeTraces(*next++);
            running.emplace(start(traces, options.hangSeconds), traces);
            continue;
        }
        int status = 0;
        // Taking the entry out frees the slot; the node keeps the traces alive until the end of
        // this pass.
        const auto ended = running.extract(wait(&status));
        if (!ended) {
            continue;
        }
        const Traces& traces = ended.mapped();
        if (status == 0) {
            // "gpu kill Toy hard 1 3" is summed under "gpu".
            Tally& sum = tallies[words(traces.trial->name).front()];
            ++sum["trials passed"];
            addTally(traces, sum);
            report << "passed " << traces.trial->name << std::endl;
        } else {
            ++failures;
            reportFailure(traces, status, report);
        }
        fs::remove_all(traces.folder);
    }
    reportTallies(tallies, report);
    report << failures << " of " << trials.size() << " trials failed" << std::endl;
    return failures;
}

}  // namespace fuselo::soak
