/*
 * Checks the command chain by the log its commands leave: a small letter for a run and a capital
 * for a disposal, so one string shows both what happened and in which order. The steps belong to
 * the tests, and the chain only holds pointers to them.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/robot/CommandChain.h"

namespace fuselo {

namespace {

/// Writes its letter into a log when it runs, and the capital when it is disposed.
struct Step : ICommand {
    Step(std::string& log, char letter, std::string key = {})
        : log(log), letter(letter), key(key.empty() ? std::string(1, letter) : std::move(key)) {}

    void execute() override {
        log += letter;
        // Runs after the letter is logged, so whatever the action disposes appears behind it in
        // the log.
        if (action) {
            action();
        }
    }
    void dispose() override { log += static_cast<char>(std::toupper(letter)); }
    bool enable() const override { return enabled; }
    void setEnable(bool enable) override { enabled = enable; }
    std::string_view name() const override { return key; }
    CommandChain* chain() const override { return holder; }
    void setChain(CommandChain* chain) override { holder = chain; }

    std::string& log;
    char letter;
    std::string key;
    std::function<void()> action;
    bool enabled = true;
    CommandChain* holder = nullptr;
};

struct CommandChainTest : testing::Test {
    std::string log;
    // Members are destroyed in reverse order, so the steps are gone before the chain's destructor
    // runs.
    CommandChain chain;
    Step a{log, 'a'};
    Step b{log, 'b'};
    Step c{log, 'c'};
};

TEST_F(CommandChainTest, RunsTheEnabledCommandsInTheOrderAdded) {
    chain.addCommands({&c, &a, &b});
    chain.disableCommand(&a);
    chain.setEnable(false);
    chain.execute();
    chain.enableCommand(&a);
    chain.execute();
    // The first pass gives cb and the second cab. Switching off the chain itself does not stop a
    // direct call to execute, and a command enabled again keeps its old place.
    EXPECT_EQ(log, "cbcab");
}

TEST_F(CommandChainTest, ANameHoldsOneCommandAndRemovalGoesByName) {
    Step successor(log, 's', "a");
    chain.addCommands({&a, &successor});
    chain.execute();
    chain.removeCommand(&a);
    chain.removeCommand(&a);
    chain.removeCommand(nullptr);
    chain.execute();

    // The newcomer took the name without the old command being disposed, hence no A. Removing a
    // then disposed the successor, as only the name is compared.
    EXPECT_EQ(log, "sS");
    // The replaced command is not told, so it still points to the chain.
    EXPECT_EQ(a.holder, &chain);
    EXPECT_EQ(successor.holder, nullptr);
    EXPECT_EQ(chain.length(), 1);
}

TEST_F(CommandChainTest, APassSurvivesCommandsThatChangeTheChain) {
    Step followUp(log, 'f');
    a.action = [&] {
        chain.removeCommand(&a);
        chain.removeCommand(&b);
        chain.addCommand(&followUp);
    };
    chain.addCommands({&a, &b, &c});
    chain.execute();
    chain.execute();
    // The pass goes on to c after a and b are gone. The command added on the way waits for the
    // second pass.
    EXPECT_EQ(log, "aABccf");
}

TEST_F(CommandChainTest, DisposalEndsThePassAndTheChainWhereasClearingLeavesItUsable) {
    chain.addCommand(&c);
    chain.clear();
    a.action = [&] { chain.dispose(); };
    chain.addCommands({&a, &b});
    chain.execute();
    chain.addCommand(&c);
    chain.execute();
    // C comes from clear, after which the chain still accepts commands. Disposal inside a's run
    // keeps b from running, and the later add and execute leave no trace.
    EXPECT_EQ(log, "CaAB");
    EXPECT_EQ(b.holder, nullptr);
}

}  // namespace

}  // namespace fuselo
