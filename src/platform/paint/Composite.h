#pragma once

#include "platform/display/Filter.h"
#include "platform/paint/DrawList.h"

namespace fuselo {

/// A part of the display list that must be painted as one picture, to be masked or filtered. Its id
/// follows from its content, so painters make it again only when something in it has changed.
class Composite : public Graphic {
public:
    Composite(DrawList content, std::optional<DrawList> mask, std::vector<Filter> filters);

    void paint(const Canvas& canvas) const override;

private:
    DrawList content_;
    std::optional<DrawList> mask_;
    std::vector<Filter> filters_;
};

}  // namespace fuselo
