#pragma once

#include <string>
#include <vector>

namespace fuselo {

/// The console's record of one channel.
struct TC_Tab {
    struct Line {
        /// The tab of the line's own channel, which gives it its colour.
        int tabId = 0;
        std::string text;
    };

    int length() const { return static_cast<int>(lines.size()); }

    void append(const Line& line) {
        lines.push_back(line);
        if (isAutoUpdate) {
            showLine = length();
        }
    }

    std::string name;
    int id = 0;
    std::vector<Line> lines;

    /// The number of the last line in view, and whether that follows the newest.
    int showLine = 0;
    bool isAutoUpdate = true;
};

}  // namespace fuselo
