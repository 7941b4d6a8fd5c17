#pragma once

#include <map>
#include <vector>

#include "legacy/maps/platform/AbstractPlatForm.h"
#include "platform/tween/Tween.h"

namespace fuselo::legacy {

class AbstractRobot;

/// The flag of the green-zone mode. Each robot on it fills a bar, which drains while the robot is
/// away. The first full bar scores, and a new flag then appears elsewhere. `isExist` is true while
/// it can be captured.
class Flag : public AbstractPlatForm {
public:
    using AbstractPlatForm::AbstractPlatForm;
    void init() override;
    void dispose() override;

protected:
    void setMc() override;
    void runEngine() override;

private:
    struct HoldStatus {
        AbstractRobot* robot = nullptr;
        Ref<Clip> progress;
        int progressIndex = 0;
        int totalTime = 0;
        bool isHold = false;
    };

    void hold(AbstractRobot* robot);
    void capture(AbstractRobot* robot);
    void scheduleMove();

    /// Has the level judged and makes the next flag. Without a free cell it tries again later.
    void moveOn();

    int maxTime_ = 0;

    /// The free places for a bar, the next one first.
    std::vector<int> slots_{0, 1, 2, 3};

    /// By robot id.
    std::map<int, HoldStatus> holds_;
    TweenHandle timedCall_;
};

}  // namespace fuselo::legacy
