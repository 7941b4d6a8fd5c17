#pragma once

#include <string>
#include <string_view>

#include "foundation/IDestroyable.h"
#include "platform/display/Container.h"
#include "shell/Versions.h"

namespace fuselo {

/// The base of the game's main class. It makes the game layer and readies the stores and the
/// analytics, so a subclass calls this `init` first thing in its own.
class AbstractMainClass : public Object, public IDestroyable, public TwoStep {
public:
    static constexpr std::string_view VERSION = framework_internal::VERSION;

    explicit AbstractMainClass(const Ref<Container>& mainLayer) : mainMc_(mainLayer) {}

    void init() override;
    void destroy() override;

    /// The game's name as a key: "fuselo_6".
    std::string gameNameUnderline() const;

    void showVersion(std::string_view text);
    void hideVersion();

protected:
    virtual void initGameSetting();
    void showFPS();

    const Ref<Container>& mainMc() const { return mainMc_; }

    /// The layer under which the game hangs its whole display.
    const Ref<Container>& gameMc() const { return gameMc_; }

private:
    Ref<Container> mainMc_;
    Ref<Container> gameMc_;
};

}  // namespace fuselo
