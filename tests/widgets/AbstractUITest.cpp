/*
 * Checks the life of a screen opened with AbstractUI::open(), using one that writes each hook it
 * is given into a log. The log belongs to the test and outlives the screen, so what happens during
 * and after destroy() can still be read.
 */
#include <gtest/gtest.h>

#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "widgets/AbstractUI.h"

namespace fuselo {
namespace {

using Log = std::vector<std::string>;

class LoggingScreen : public AbstractUI {
public:
    LoggingScreen(std::string_view symbol, Log& log)
        : AbstractUI(&theStage()), symbol_(symbol), log_(log) {}

protected:
    void init() override { setMC(symbol_); }
    void initView() override { log_.push_back("initView"); }
    void initListener() override { log_.push_back("initListener"); }
    void initData() override {
        log_.push_back("initData");
        // Due after half a second. The test destroys the screen and then runs a full second, so a
        // timer that outlived it would show in the log.
        setTimeout(500, {this, [this] { log_.push_back("timer"); }});
    }
    void delListener() override { log_.push_back("delListener"); }
    void delData() override { log_.push_back("delData"); }

private:
    std::string_view symbol_;
    Log& log_;
};

TEST(AbstractUITest, RunsItsHooksInOrderOnceAndTakesItsArtAndTimersWithIt) {
    HeadlessHost host;
    Log log;
    const Weak<AbstractUI> screen = AbstractUI::open<LoggingScreen>("Art_UI_Powerups", log);
    // This strong reference keeps the art alive past destroy(), so that its parent and children
    // can be examined.
    const Ref<Clip> art = screen->art();
    EXPECT_EQ(art->parent(), &theStage());

    screen->destroy();
    // The repeated call must add no second pair of closing hooks.
    screen->destroy();
    host.runSeconds(1);

    EXPECT_EQ(log, (Log{"initView", "initListener", "initData", "delListener", "delData"}));
    EXPECT_EQ(art->parent(), nullptr);
    EXPECT_EQ(art->numChildren(), 0);
    EXPECT_FALSE(screen);
}

TEST(AbstractUITest, AScreenWithoutItsArtIsNotBuilt) {
    HeadlessHost host;
    Log log;
    EXPECT_THROW(AbstractUI::open<LoggingScreen>("no such art", log), LookupError);
    EXPECT_TRUE(AbstractUI::openScreens().empty());
}

}  // namespace
}  // namespace fuselo
