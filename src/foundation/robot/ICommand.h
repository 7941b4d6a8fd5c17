#pragma once

#include <string_view>

namespace fuselo {

class CommandChain;

/// One action of a match. In a chain it gets one `execute` a frame while it is enabled.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void execute() = 0;

    virtual bool enable() const = 0;
    virtual void setEnable(bool enable) = 0;

    /// The key under which a chain stores it.
    virtual std::string_view name() const = 0;

    virtual CommandChain* chain() const = 0;
    virtual void setChain(CommandChain* chain) = 0;

    /// May be called more than once.
    virtual void dispose() = 0;
};

}  // namespace fuselo
