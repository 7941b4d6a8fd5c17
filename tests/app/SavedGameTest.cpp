/*
 * Plays whole runs of the game on stores that are damaged, unreadable or impossible to write, and
 * checks what survives. The fixture owns a temporary folder; playEvening starts the game on it,
 * changes the language, wins a level and returns the stars found at the start. A second call
 * therefore shows what the first one managed to save. FullDisk works through limits of the whole
 * process, so it should live only as long as the run that it is meant for.
 */
#include <csignal>
#include <filesystem>
#include <map>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "drive/Driver.h"
#include "drive/Finder.h"
#include "engine/match/S_GameController.h"
#include "engine/match/gameMode/S_IGameMode.h"
#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "support/TemporaryFolder.h"

namespace fuselo {
namespace {

namespace fs = std::filesystem;

constexpr const char* SAVE_DATA = "VexaGames_fuselo_6_Fuselo_6_Avatar_0.05.json";
constexpr std::array STORES{SAVE_DATA, "Fuselo_5.json", "VexaGamesServices.json"};

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write just fails with an error.
    FullDisk() : formerHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &formerLimit_);
        // Only the soft limit drops to 0. An ordinary process could not raise the hard limit
        // again, and the destructor would fail to restore it.
        const rlimit none{0, formerLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes back before the handler, so no write can meet the limit while the signal
        // is deadly again.
        setrlimit(RLIMIT_FSIZE, &formerLimit_);
        std::signal(SIGXFSZ, formerHandler_);
    }

private:
    void (*formerHandler_)(int);
    rlimit formerLimit_{};
};

/// The whole game on whatever its data folder holds.
struct SavedGame : testing::Test {
    std::string pathOf(std::string_view name) const { return concat(folder.path, "/", name); }

    /// The content of each plain file in the folder, by name.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path)) {
            // The status of the entry itself is asked for, so a link that points to itself is
            // skipped without an error, and a pipe is never opened for reading.
            if (fs::is_regular_file(entry.symlink_status())) {
                found[entry.path().filename()] = readFile(entry.path());
            }
        }
        return found;
    }

    static void winLevel(drive::Driver& driver) {
        drive::Driver::game()->modeController->win();
        driver.until("Art_UI_Level_Complete");
    }

    /// Has a run write to every store, and answers the stars that it began with.
    int playEvening() {
        drive::Driver driver(options);
        driver.until("Art_UI_MainScreen");
        const int stars = driver.state().stars;
        driver.click("BrandLanguageSelect");
        driver.click("fr-FR");
        // Looked for before the match, so a notice that first appears later does not count.
        wasWarned = drive::findShowing("notice") != nullptr;
        driver.match({});
        winLevel(driver);
        EXPECT_GT(driver.state().stars, stars);
        return stars;
    }

    TemporaryFolder folder;
    HeadlessOptions options{.dataFolder = folder.path};
    bool wasWarned = false;
};

TEST_F(SavedGame, PlaysOnDamagedStoresKeepsWhatItCanReadAndDestroysNothing) {
    Random random;
    std::string noise;
    while (noise.size() < 3000) {
        noise += static_cast<char>(random.index(256));
    }
    // Each content comes with the stars that the run must begin with. Those written before a break
    // are kept, also when 200,000 open brackets follow, on which a parser that recurses without
    // limit would run out of stack. The noise and the text of over 5,000,000 characters give 0.
    const std::vector<std::pair<std::string, int>> cases{
        {R"({"star": 700, "key": [38, 37, 4)", 700},
        {noise, 0},
        {R"({"star": 700, "avatar": [1], "scene": 5, "key": ["up", {}], 
             "awards": "all", "bestScore": "9", "language": [], "musicEnable": 0})",
         700},
        {R"({"star": 700, "note": ")" + std::string(5'000'000, 'x') + "\"}", 0},
        {R"({"star": 700, "avatar": )" + std::string(200'000, '['), 700}};
    for (const auto& [text, stars] : cases) {
        // Shortened because one of the texts is millions of characters long.
        SCOPED_TRACE(text.substr(0, 30));
        fs::remove_all(folder.path);
        for (const char* store : STORES) {
            writeFileSafely(pathOf(store), text);
        }
        EXPECT_EQ(playEvening(), stars);
        const auto mended = files();
        for (const std::string store : STORES) {
            const auto copy = mended.find(store + ".damaged");
            // The copy must match to the byte, also for the third case, which is well-formed and
            // only has values of the wrong types.
            EXPECT_TRUE(copy != mended.end() && copy->second == text) << store;
        }
        EXPECT_GT(playEvening(), stars);
        EXPECT_EQ(files().size(), mended.size()) << "a sound store was taken for damaged";
    }
}

TEST_F(SavedGame, LeavesUnreadableStoresAlone) {
    // Permissions do not stop every user, but these do.
    fs::create_symlink(pathOf(STORES[0]), pathOf(STORES[0]));
    fs::create_directory(pathOf(STORES[1]));
    // A plain blocking open for reading would hang here, as nothing writes to the pipe.
    mkfifo(pathOf(STORES[2]).c_str(), S_IRWXU);
    playEvening();
    EXPECT_THAT(files(), testing::IsEmpty());
    // Counts entries of every type: the link, the directory and the pipe remain, with no copy or
    // temporary file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), std::ssize(STORES));
}

TEST_F(SavedGame, AFullDiskCostsOnlyWhatIsWonMeanwhileAndThePlayerIsTold) {
    for (const char* text : {R"({"star": 700})", R"({"star": 700, "avatar": {"rob)"}) {
        writeFileSafely(pathOf(SAVE_DATA), text);
        {
            const FullDisk full;
            playEvening();
        }
        EXPECT_TRUE(wasWarned) << text;
        EXPECT_THAT(findFiles(folder.path, ".tmp"), testing::IsEmpty());
        // The limit ended with the block. Starting at 700 again shows that the failed writes
        // neither emptied nor replaced the old file, whether it was whole or cut off.
        EXPECT_EQ(playEvening(), 700) << text;
    }
}

}  // namespace
}  // namespace fuselo
