#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "platform/core/EventDispatcher.h"

namespace fuselo {

/// The work of getting the program's content ready, done a little in each frame so that a loading
/// screen can move. The content comes in root frames, of which the first is there from the start.
/// It sends COMPLETE once, when everything is in.
class LoaderInfo : public EventDispatcher {
public:
    /// Queues work that the root frame needs, and that reads about that many bytes.
    void add(int frame, std::size_t bytes, std::function<void()> work);
    void start();

    std::size_t bytesLoaded() const { return bytesLoaded_; }
    std::size_t bytesTotal() const { return bytesTotal_; }

    /// From 0 to 1; 0 when there is nothing to load.
    double fractionLoaded() const;

    /// How many root frames have all that they need.
    int framesLoaded() const { return steps_.empty() ? totalFrames : steps_.front().frame - 1; }

    int totalFrames = 3;

private:
    struct Step {
        int frame = 1;
        std::size_t bytes = 0;
        std::function<void()> work;
    };

    void loadSome();

    std::deque<Step> steps_;
    std::size_t bytesLoaded_ = 0;
    std::size_t bytesTotal_ = 0;
    bool started_ = false;
};

/// The loader of this run.
LoaderInfo& theLoaderInfo();

}  // namespace fuselo
