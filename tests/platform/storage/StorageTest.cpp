/*
 * Checks what a save store gives back to the next run of the program, using real files in a
 * temporary folder. A HeadlessHost plays the part of one run, so hosts made one after another show
 * what the earlier one left behind. The cases go from an undisturbed save through damaged text and
 * unwritable places to a process killed while it saves.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/host/HeadlessHost.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StoreFormat.h"
#include "support/TemporaryFolder.h"

namespace fuselo {
namespace {

namespace fs = std::filesystem;

struct StorageTest : testing::Test {
    // Declared first, because the two fields below take its path when they are initialised.
    TemporaryFolder folder;
    HeadlessOptions options{.dataFolder = folder.path};
    std::string file = folder.path + "/save.json";
};

TEST_F(StorageTest, KeepsEveryKindOfValueUntilTheNextRun) {
    const StoreValue::Table saved{{"flag", true},
                                  {"count", -7},
                                  {"text", "Ёж \"x\"\n"},
                                  {"list", StoreValue::List{38, "up", StoreValue::List()}},
                                  {"table", StoreValue::Table{{"inner", 0.5}}}};
    {
        HeadlessHost host(options);
        theStorage().open("save")->data = saved;
        theStorage().open("untouched");
        // Nothing has been flushed, so the file is still missing here, yet the next host must find
        // the data.
        EXPECT_FALSE(fs::exists(file));
    }
    HeadlessHost host(options);
    EXPECT_EQ(theStorage().open("save")->data, StoreValue(saved));
    EXPECT_FALSE(fs::exists(theStorage().pathOf("untouched")));
    for (const char* name : {"", "../escape", "a/b", ".hidden"}) {
        EXPECT_THROW(theStorage().open(name), ArgumentError) << name;
    }
}

TEST_F(StorageTest, SetsADamagedFileAsideAndKeepsWhatCouldBeRead) {
    const StoreValue::Table justA{{"a", 1}};
    // Entries that were complete before the break survive, even in a nested table: c is kept and d
    // is not. The 123 is dropped too, since more digits could have followed it.
    const std::vector<std::pair<std::string, StoreValue::Table>> cases{
        {"", {}},
        {"[1, 2]", {}},
        {"\xff\xfe binary", {}},
        {R"({"a": 1, "b": "cut)", justA},
        {R"({"a": 1, "stars": 123)", justA},
        {R"({"a": 1} trailing)", justA},
        {R"({"b": {"c": true, "d": fa)", {{"b", StoreValue::Table{{"c", true}}}}},
        {std::string(500'000, '['), {}},
        {R"({"a": ")" + std::string(2'000'000, 'x') + "\"}", {}}};
    int number = 0;
    for (const auto& [text, readable] : cases) {
        SCOPED_TRACE(text.substr(0, 30));
        writeFileSafely(file, text);
        // The second run must find the same values without setting anything aside again. An extra
        // copy would shift the numbered names that the next case expects.
        for (int run = 0; run < 2; ++run) {
            HeadlessHost host(options);
            EXPECT_EQ(theStorage().open("save")->data, StoreValue(readable));
        }
        ++number;
        EXPECT_EQ(readFile(file + ".damaged" + (number > 1 ? std::to_string(number) : "")), text);
    }
}

TEST_F(StorageTest, RunsFromMemoryAndSaysSoOnceWhenItCannotWrite) {
    // A file in the way stops even a user whom permissions do not.
    writeFileSafely(folder.path + "/blocked", "");
    fs::create_directory(file);
    // First the data folder cannot be made, as its parent is a file; then a directory sits where
    // the save belongs.
    for (const std::string& dataFolder : {folder.path + "/blocked/data", folder.path}) {
        HeadlessHost host({.dataFolder = dataFolder});
        int complaints = 0;
        theStorage().addEventListener(Storage::CANNOT_SAVE, {wholeRun(), [&] { ++complaints; }});
        theStorage().open("save")->data["star"] = 5;
        EXPECT_FALSE(theStorage().open("save")->flush());
        EXPECT_FALSE(theStorage().open("save")->flush());
        EXPECT_EQ(theStorage().open("save")->data.get("star").integer(), 5);
        EXPECT_EQ(complaints, 1);
    }
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(StorageTest, AWriterThatIsKilledLeavesAWholeFile) {
    constexpr std::size_t PADDING = 400'000;
    for (int attempt = 0; attempt < 12; ++attempt) {
        fs::remove(file);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            HeadlessHost host(options);
            const auto store = theStorage().open("save");
            store->data["padding"] = std::string(PADDING, 'x');
            // The child never leaves this loop, so it cannot go on into the parent's checks.
            for (int round = 0;; ++round) {
                store->data["round"] = round;
                store->flush();
            }
        }
        while (!fs::exists(file)) {
            usleep(100);
        }
        // The delay grows from 0 to 18,700 microseconds over the attempts, so the kill falls at
        // different moments of the rewriting.
        usleep(static_cast<useconds_t>(attempt * 1700));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const DecodedStore left = decodeStore(readFile(file));
        EXPECT_EQ(left.problem, "");
        EXPECT_EQ(left.data.get("padding").text().value_or("").size(), PADDING);
    }
}

}  // namespace
}  // namespace fuselo
