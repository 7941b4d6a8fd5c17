/*
 * Runs borrowed commands in list order and gives each a pointer back to its chain. Removing,
 * enabling and disabling look the command up by name, so the object affected may differ from the
 * one passed in. A command is unlinked before it is disposed.
 */
#include "foundation/robot/CommandChain.h"

#include <algorithm>
#include <utility>

namespace fuselo {

void CommandChain::addCommand(ICommand* command) {
    if (disposed_) {
        return;
    }
    // With no namesake the look-up gives null, which matches no entry. Adding a stored command
    // again moves it to the end.
    std::erase(commands_, getCommandByName(command->name()));
    commands_.push_back(command);
    command->setChain(this);
    ++length_;
}

void CommandChain::addCommands(std::initializer_list<ICommand*> commands) {
    for (ICommand* command : commands) {
        addCommand(command);
    }
}

void CommandChain::removeCommand(ICommand* command) {
    ICommand* stored = command ? getCommandByName(command->name()) : nullptr;
    if (!stored) {
        return;
    }
    std::erase(commands_, stored);
    --length_;
    stored->setChain(nullptr);
    stored->dispose();
}

ICommand* CommandChain::getCommandByName(std::string_view name) const {
    const auto found = std::ranges::find(commands_, name, &ICommand::name);
    return found == commands_.end() ? nullptr : *found;
}

void CommandChain::enableCommand(const ICommand* command) {
    if (ICommand* stored = getCommandByName(command->name())) {
        stored->setEnable(true);
    }
}

void CommandChain::disableCommand(const ICommand* command) {
    if (ICommand* stored = getCommandByName(command->name())) {
        stored->setEnable(false);
    }
}

void CommandChain::clear() {
    // The list is emptied first, so a `dispose` that calls back into the chain cannot disturb this
    // loop.
    for (ICommand* command : std::exchange(commands_, {})) {
        command->setChain(nullptr);
        command->dispose();
    }
}

void CommandChain::execute() {
    const std::vector<ICommand*> pass = commands_;
    for (ICommand* command : pass) {
        // The loop walks a copy, and the check against the live list comes before the command is
        // touched, as one removed during the pass may be gone.
        if (std::ranges::count(commands_, command) > 0 && command->enable()) {
            command->execute();
        }
    }
}

void CommandChain::dispose() {
    disposed_ = true;
    clear();
}

}  // namespace fuselo
