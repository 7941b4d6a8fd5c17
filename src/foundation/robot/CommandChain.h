#pragma once

#include <initializer_list>
#include <vector>

#include "foundation/robot/ICommand.h"
#include "platform/core/Object.h"

namespace fuselo {

/// Commands by name, run in the order in which they were added. It is a command itself, so that a
/// named chain can sit in another. A pass lets its commands change or dispose the chain: what they
/// remove does not run, and what they add runs from the next pass on. The commands belong to a
/// scope; the chain only disposes them.
class CommandChain : public Object, public ICommand {
public:
    /// A command of the same name is dropped, but neither disposed nor told. A disposed chain takes
    /// nothing.
    void addCommand(ICommand* command);
    void addCommands(std::initializer_list<ICommand*> commands);

    /// Removes and disposes whichever command is stored under this command's name.
    void removeCommand(ICommand* command);

    ICommand* getCommandByName(std::string_view name) const;
    void enableCommand(const ICommand* command);
    void disableCommand(const ICommand* command);

    /// Disposes every command and goes on empty.
    void clear();

    /// The adds less the removals. A replacing add counts, and `clear` leaves the count alone.
    int length() const { return length_; }

    /// Runs the enabled commands, whether or not the chain itself is enabled.
    void execute() override;
    bool enable() const override { return enable_; }
    void setEnable(bool enable) override { enable_ = enable; }
    std::string_view name() const override { return {}; }
    CommandChain* chain() const override { return chain_; }
    void setChain(CommandChain* chain) override { chain_ = chain; }
    void dispose() override;

private:
    std::vector<ICommand*> commands_;
    CommandChain* chain_ = nullptr;
    int length_ = 0;
    bool enable_ = true;
    bool disposed_ = false;
};

}  // namespace fuselo
