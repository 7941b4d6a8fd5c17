#pragma once

#include "widgets/AbstractUI.h"

namespace fuselo {

/// Covers the view while an arena is built, and tells meanwhile what the mode is about.
class LoadingMapUI : public AbstractUI {
public:
    using AbstractUI::AbstractUI;

    /// Moves the bar towards that share of the work, from 0 to 1.
    void progress(double fraction);

protected:
    void init() override;
    void delView() override;

private:
    void playSound();

    Ref<Clip> processBarMc_;
};

}  // namespace fuselo
