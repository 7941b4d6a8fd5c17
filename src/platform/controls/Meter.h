#pragma once

#include "platform/display/TextField.h"

namespace fuselo {

/// Shows the frames of the last second and the memory in use.
class Meter : public TextField {
public:
    Meter();

private:
    void countFrame();

    double sinceSeconds_;
    int frames_ = 0;
};

}  // namespace fuselo
