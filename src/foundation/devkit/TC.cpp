/*
 * Records trace messages by channel and puts a panel on the stage to show them. `InitTC` stores
 * the layer, hooks `SHOW` into tracing and then either builds the panel or waits for the pass
 * phrase. From then on `SHOW` files each message under its channel and under ALL, panel or no
 * panel, so earlier messages are there when it opens. The state is one `Console` per run.
 */
#include "foundation/devkit/TC.h"

#include <algorithm>

#include "foundation/Trace.h"
#include "foundation/devkit/TC_Display.h"
#include "platform/core/Strings.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/input/InputEvents.h"
#include "platform/services/Settings.h"

namespace fuselo {
namespace {

struct Console : Object {
    TC_Tab& tabNamed(std::string_view name) {
        const auto found = std::ranges::find(tabs, name, &TC_Tab::name);
        if (found != tabs.end()) {
            return *found;
        }
        // A tab's id is its index, which the panel relies on to find it. Growing a deque at the
        // end leaves references valid, so `SHOW` can hold one tab while it adds another.
        return tabs.emplace_back(TC_Tab{std::string(name), static_cast<int>(tabs.size())});
    }

    void buildDisplay(bool open) {
        if (layer) {
            display = create<TC_Display>(tabs, size, open);
            layer->addChild(display);
        }
    }

    // Keeps only as many of the last characters as the phrase has: with "abc", typing "xabc"
    // erases one and leaves "abc". Enter compares without regard to case and clears the input
    // either way. An empty phrase never opens the console.
    void listenForPassPhrase(KeyboardEvent& event) {
        const std::string& phrase = TC::MERROW_DEBUG();
        if (event.keyCode != Key::ENTER) {
            typed += event.charCode < 0x80 ? static_cast<char>(event.charCode) : '\0';
            typed.erase(0, typed.size() - std::min(typed.size(), phrase.size()));
        } else if (toLower(std::exchange(typed, {})) == toLower(phrase) && !phrase.empty()) {
            theStage().removeEventListenersOf(this);
            buildDisplay(true);
        }
    }

    Weak<Container> layer;
    Point size;
    std::deque<TC_Tab> tabs;
    std::string typed;
    Ref<TC_Display> display;
};

Console& console() {
    return perRun<Console>();
}

}  // namespace

const std::string& TC::MERROW_DEBUG() {
    return theSettings().child("console").attribute("passPhrase");
}

void TC::InitTC(const Ref<Container>& layer, double width, double height, bool startOpen,
                bool isDebug) {
    if (!layer || !layer->stage()) {
        return;
    }
    Console& state = console();
    state.layer = layer;
    state.size = {width > 0 ? width : theStage().stageWidth(),
                  height > 0 ? height : theStage().stageHeight()};
    TcClass() = {&state, &TC::SHOW};
    // ALL must come first, since the panel starts on tab 0. A repeated setup finds these tabs
    // again and keeps their lines.
    for (const std::string_view name : {ALL, NT, {"DEBUG"}, {"INFO"}, {"ERROR"}, {"FATAL"}}) {
        state.tabNamed(name);
    }

    // A second setup must not leave an earlier panel or key listener at work beside the new one.
    destroyDisplay();
    theStage().removeEventListenersOf(&state);
    if (isDebug) {
        state.buildDisplay(startOpen);
    } else {
        state.typed.clear();
        theStage().addEventListener(KeyboardEvent::KEY_DOWN,
                                    {&state, &Console::listenForPassPhrase});
    }
}

void TC::SHOW(const std::string& channel, const std::vector<TraceValue>& values, bool echo) {
    std::string text;
    for (const TraceValue& value : values) {
        text += value.detailed + " ";
    }
    if (echo) {
        writeDebugLine(channel + text);
    }

    Console& state = console();
    TC_Tab& all = state.tabNamed(ALL);
    // Drops the first and last character of the channel, so "[INFO]" goes to the tab "INFO".
    TC_Tab& own = state.tabNamed(channel.empty() ? NT : channel.substr(1, channel.size() - 2));
    const TC_Tab::Line line{own.id, concat("[", own.name, "] ", text)};
    own.append(line);
    // A message sent to the channel ALL itself would otherwise be recorded twice.
    if (&own != &all) {
        all.append(line);
    }
    if (state.display) {
        state.display->refresh();
        state.display->raise();
    }
}

const std::deque<TC_Tab>& TC::tabs() {
    return console().tabs;
}

std::string TC::defaultFont() {
    const std::string system = theHost().systemName();
    if (contains(system, "Mac")) {
        return "华文黑体";
    }
    return contains(system, "Linux") ? "AR PL UMing CN" : "Consolas";
}

void TC::destroyDisplay() {
    if (const Ref<TC_Display> display = std::exchange(console().display, nullptr)) {
        display->destroy();
    }
}

// The panel goes before the tabs are cleared, because it holds a reference to them.
void TC::Destroy() {
    theStage().removeEventListenersOf(&console());
    destroyDisplay();
    console().tabs.clear();
    console().layer = nullptr;
    TcClass() = nullptr;
}

}  // namespace fuselo
