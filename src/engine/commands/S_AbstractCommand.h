#pragma once

#include "foundation/robot/ICommand.h"
#include "platform/core/Object.h"

namespace fuselo {

/// The base of the commands. A timed one joins its robot's chain as it is made, so
/// `game->make<Command>(robot)` starts it; it ends by disposing itself.
class S_AbstractCommand : public Object, public ICommand {
public:
    static constexpr std::string_view NAME = "AbstractCommand";

    void execute() override {}
    bool enable() const override { return enable_; }
    void setEnable(bool enable) override { enable_ = enable; }
    std::string_view name() const override { return NAME; }
    CommandChain* chain() const override { return chain_; }
    void setChain(CommandChain* chain) override { chain_ = chain; }

    /// Leaves the chain and calls `release`, the first time.
    void dispose() final;
    bool isDisposed() const { return disposed_; }

protected:
    /// Gives up what the command holds.
    virtual void release() {}

private:
    CommandChain* chain_ = nullptr;
    bool enable_ = true;
    bool disposed_ = false;
};

}  // namespace fuselo
