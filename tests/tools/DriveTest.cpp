/*
 * Starts the built drive program through a shell, feeds it a script on standard input or by file
 * name, and judges it from outside by exit status, JSON states, error text, screenshots and save
 * file. Each test gets a temporary folder, which is the program's working directory, so relative
 * names in a script and in pathOf mean the same files. Runs within one test share that folder, and
 * later runs can build on data that earlier ones left. The last test kills the program at chosen
 * moments and compares the save with what had been printed.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "support/TemporaryFolder.h"

namespace fuselo {
namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
    // Each state is one line of JSON, counted from 0. An index past the last line throws from
    // at(), which fails the test.
    Json state(std::size_t index) const { return Json::parse(split(output, '\n').at(index)); }

    // The exit code, or -1 if the shell did not exit normally.
    int status;
    std::string output;
    std::string errors;
};

// The keys come in the order in which the program printed them, since Json is the ordered kind;
// comparisons with ElementsAre therefore check the order as well.
std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& entry : object.items()) {
        keys.push_back(entry.key());
    }
    return keys;
}

/// The real program, as outside scripts use it. It runs in a folder of its own.
struct Drive : testing::Test {
    std::string pathOf(std::string_view name) const { return concat(folder.path, "/", name); }

    /// Writes the script, in which a ';' ends a line, and answers the command that runs it.
    std::string prepare(const std::string& arguments, const std::string& script) const {
        writeFileSafely(pathOf("in"), replaceAll(script, ";", "\n"));
        // With exec the program replaces the shell and keeps its process id. The kill test needs
        // this: the id that the shell echoes first is then the id of the game.
        return concat("cd ", folder.path, " && exec '" FUSELO_DRIVE "' ", arguments, " <in");
    }

    Outcome run(const std::string& arguments, const std::string& script) const {
        const int status = std::system((prepare(arguments, script) + " >out 2>err").c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(pathOf("out")),
                readFile(pathOf("err"))};
    }

    /// Width and height, from the file's header.
    std::pair<int, int> sizeOfPng(std::string_view name) const {
        // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
        // first. Only the lower two bytes of each are read, enough up to 65535: a width of 900 is
        // 3 * 256 + 132.
        const std::string png = readFile(pathOf(name));
        const auto byte = [&png](int at) { return static_cast<unsigned char>(png.at(at)); };
        return {byte(18) * 256 + byte(19), byte(22) * 256 + byte(23)};
    }

    TemporaryFolder folder;
};

TEST_F(Drive, AFailedCommandPrintsItsLineAndTheReasonAndEndsTheScriptWithOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "no such command"},
        {"wait", "number of arguments"},
        {"wait -1", "'-1' is not a number"},
        {"until Nothing 2", "did not show within 2 s"},
        {"click Nothing", "nothing named 'Nothing'"},
        {"key hold Up", "'down', 'up' or 'tap'"},
        {"key tap Sideways", "'Sideways'"},
        {"focus maybe", "'on' or 'off'"},
        {"shot /dev/null/a.png", "cannot be written"},
        {"match chess Farm easy 1 3", "no mode 'chess'"},
        {"match kill Farm easy 2 3", "two to four robots"}};
    for (const auto& [line, reason] : cases) {
        const Outcome outcome = run("", "# a remark;;" + line + ";state");
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_THAT(outcome.errors, StartsWith("line 3: " + line + ": "));
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
        EXPECT_EQ(outcome.output, "");
    }
}

TEST_F(Drive, RefusesBadArguments) {
    for (const char* arguments : {"--seed", "--seed x", "--seed -1", "--renderer vulkan",
                                  "--size 700", "--size 0x5", "--fast 1", "in in"}) {
        const Outcome outcome = run(arguments, "state");
        EXPECT_EQ(outcome.status, 1) << arguments;
        EXPECT_THAT(outcome.errors, StartsWith("usage: ")) << arguments;
    }
    // A script that does not exist is no matter of usage: the error has to name the file.
    EXPECT_THAT(run("missing.txt", "").errors, HasSubstr("missing.txt"));
}

TEST_F(Drive, StateTellsScreensSoundsAndTheMatch) {
    const Outcome outcome = run("",
                                "until startGame;state;match arcade Farm normal 1 2;"
                                "key down Right;wait 0.1;key up Right;key tap Space;state;"
                                "focus off;wait 5;state");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const Json menu = outcome.state(0);
    EXPECT_THAT(keysOf(menu), ElementsAre("screens", "stars", "sounds", "match"));
    EXPECT_THAT(menu["screens"], Contains("Art_UI_MainScreen"));
    EXPECT_TRUE(menu["match"].is_null());

    const Json match = outcome.state(1)["match"];
    EXPECT_THAT(keysOf(match), ElementsAre("mode", "arena", "level", "secondsLeft", "paused",
                                           "decided", "boxes", "bombs", "robots"));
    EXPECT_EQ(match["mode"], "arcade");
    EXPECT_EQ(match["arena"], "Farm");
    EXPECT_GT(match["boxes"], 0);
    // The match was started with 1 and 2 as its last arguments: one human in slot 0 and two
    // computer robots after it.
    ASSERT_EQ(match["robots"].size(), 3U);
    const Json own = match["robots"][0];
    EXPECT_THAT(keysOf(own), ElementsAre("slot", "human", "cell", "x", "y", "state", "lives",
                                         "score", "weapon", "ride"));
    EXPECT_EQ(own["human"], true);
    EXPECT_EQ(match["robots"][2]["human"], false);
    // Cells are 30 wide and x may be up to half a cell off: in column 4, x lies between 105 and
    // 135.
    EXPECT_NEAR(own["x"], 30 * own["cell"][0].get<int>(), 15);
    EXPECT_THAT(match["bombs"], Contains(own["cell"]));
    EXPECT_THAT(outcome.state(1)["sounds"], Contains("addBomb"));

    // Losing the focus pauses the match, so the 5 seconds waited leave the clock where it was. The
    // sound of the bomb belongs to the state before and must not be told again.
    const Json paused = outcome.state(2);
    EXPECT_EQ(paused["match"]["paused"], true);
    EXPECT_EQ(paused["match"]["secondsLeft"], match["secondsLeft"]);
    EXPECT_THAT(paused["sounds"], testing::Not(Contains("addBomb")));
}

TEST_F(Drive, TheSeedAloneDecidesTheStates) {
    const std::string script = "match kill Toy hard 2 2;autoplay on;monkey 20;state";
    const Outcome first = run("--seed 7", script);
    ASSERT_EQ(first.status, 0) << first.errors;
    // The script is copied first because the next run writes its own, empty script over the file
    // "in".
    writeFileSafely(pathOf("named"), readFile(pathOf("in")));
    EXPECT_EQ(run("--seed 7 named", "").output, first.output);
    EXPECT_NE(run("--seed 8", script).output, first.output);
}

TEST_F(Drive, TheOptionsReachTheGame) {
    const std::string menu = "until startGame;wait 1;shot ";
    EXPECT_EQ(run("--size 900x600", menu + "a.png;resize 350 255;shot b.png").status, 0);
    EXPECT_EQ(sizeOfPng("a.png"), std::pair(900, 600));
    EXPECT_EQ(sizeOfPng("b.png"), std::pair(350, 255));

    run("--size 900x600 --language ru-RU --data kept",
        menu + "russian.png;click BrandLanguageSelect;click en-US");
    // The second run asks for Russian again, yet must look like the English picture: the language
    // clicked in the first run was kept in the data folder and outweighs the option.
    run("--size 900x600 --language ru-RU --data kept", menu + "chosen.png");
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole image files.
    EXPECT_TRUE(readFile(pathOf("russian.png")) != readFile(pathOf("a.png")));
    EXPECT_TRUE(readFile(pathOf("chosen.png")) == readFile(pathOf("a.png")));

    const std::string night = "match kill Farm hard 1 1;wait 1;shot ";
    run("--renderer native", night + "native.png");
    run("--renderer gpu", night + "gpu.png");
    EXPECT_TRUE(readFile(pathOf("native.png")) != readFile(pathOf("gpu.png")));
}

// An undisturbed run first gives the star counts to expect at each state. Then the game is killed
// at several points, and the save must hold a count no older than the last one told, with exactly
// the hats that belong to it.
TEST_F(Drive, StarsWonAndOutfitsBoughtOutliveAKill) {
    const std::string save = pathOf("data/VexaGames_fuselo_6_Fuselo_6_Avatar_0.05.json");
    std::string script = "autoplay on;match kill Farm easy 1 1;state;";
    for (const std::string hat : {"hat1", "hat2"}) {
        script += "until dressUpBtn 200;state;click dressUpBtn;click " + hat +
                  ";state;wait 2;click okBt;key tap Space;";
    }

    // Answers the stars of each state that the game told before it died.
    const auto playAndKill = [&](std::size_t states, useconds_t delayMicroseconds) {
        // Each run starts from the same save, so its star counts can be compared with those of the
        // undisturbed run.
        writeFileSafely(save, R"({"star": 20000})");
        std::FILE* game = popen(("echo $$; " + prepare("--data data", script)).c_str(), "r");
        std::vector<char> line(1U << 16U);
        const auto readLine = [&] { return std::fgets(line.data(), std::ssize(line), game); };
        // The first line is the process id from "echo $$"; the states follow.
        const pid_t process = std::stoi(readLine());
        std::vector<int> stars;
        // A last line without its newline was cut off by the kill and does not count as told.
        while (readLine() && contains(line.data(), "\n")) {
            stars.push_back(Json::parse(line.data())["stars"]);
            // With 0 states this is never true, as one has been added already, and the script
            // plays to its end. After a kill the loop reads on, so states still waiting in the
            // pipe count too.
            if (stars.size() == states) {
                usleep(delayMicroseconds);
                kill(process, SIGKILL);
            }
        }
        pclose(game);
        return stars;
    };
    const std::vector<int> stars = playAndKill(0, 0);
    // One state at the start of the match and two for each of the two hats, before and after its
    // purchase.
    ASSERT_EQ(stars.size(), 5U);
    ASSERT_GT(stars[1], stars[0]);
    ASSERT_LT(stars[2], stars[1]);

    for (const auto& [states, delay] : {std::pair{2, 0}, {2, 4000}, {3, 0}, {4, 0}, {4, 20'000}}) {
        const auto told = static_cast<std::ptrdiff_t>(playAndKill(states, delay).size());
        const Json kept = Json::parse(readFile(save));
        // The search begins at the last state told: with 2 told it starts at index 1. Later counts
        // are fine, since the game may have gone on before the signal arrived; an earlier count
        // would mean lost progress.
        const auto step = std::find(stars.begin() + told - 1, stars.end(), kept["star"]);
        ASSERT_NE(step, stars.end()) << "killed after " << told << " states";
        // Purchases show at indexes 2 and 4, so half the index, rounded down, counts them: 1 gives
        // 0, 3 gives 1 and 4 gives 2.
        const auto purchases = (step - stars.begin()) / 2;
        EXPECT_EQ(kept["avatar"]["robot0"]["hat1"], purchases >= 1);
        EXPECT_EQ(kept["avatar"]["robot0"]["hat2"], purchases >= 2);
    }
}

}  // namespace
}  // namespace fuselo
