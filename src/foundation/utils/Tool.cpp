/*
 * Takes display trees apart, controls the face animation inside a character and supplies a grey
 * filter and a box animation. Both clearing functions share one loop that calls them back for each
 * child, and both face functions share one walk over the clips.
 */
#include "foundation/utils/Tool.h"

#include "foundation/devkit/Attach.h"

namespace fuselo {
namespace {

// Takes children from the end, so the remaining indices stay valid. `clearThem` decides about the
// direct children alone: once one is cleared, the passed `true` clears everything below it too.
// The reference keeps the child alive while that happens.
void removeChildren(Container& container, bool clearThem, void (*clear)(AnyDisplay, bool)) {
    while (container.numChildren() > 0) {
        const Ref<DisplayObject> child = container.removeChildAt(container.numChildren() - 1);
        if (clearThem) {
            clear(child, true);
        }
    }
}

// The face is the first child of "head.exp" in the character's first child. A missing step gives
// null, which `visitClips` ignores.
Ref<Container> faceOf(AnyDisplay character) {
    const auto* whole = dynamic_cast<Container*>(character.object);
    const Ref<Container> figure = whole ? whole->childAs<Container>(0) : nullptr;
    const Ref<Container> holder = figure ? figure->find<Container>("head.exp") : nullptr;
    return holder ? holder->childAs<Container>(0) : nullptr;
}

/// A clip's children are looked at after the visit, which may have changed its frame.
void visitClips(const Ref<Container>& container, void (*visit)(Clip&)) {
    if (!container) {
        return;
    }
    if (auto* clip = dynamic_cast<Clip*>(container.get())) {
        visit(*clip);
    }
    for (int index = 0; index < container->numChildren(); ++index) {
        visitClips(container->childAs<Container>(index), visit);
    }
}

}  // namespace

void Tool::clearMC(AnyDisplay container, bool clearChildren) {
    if (auto* clip = dynamic_cast<Clip*>(container.object)) {
        clip->stop();
    }
    if (auto* parent = dynamic_cast<Container*>(container.object)) {
        parent->setFilters({});
        removeChildren(*parent, clearChildren, clearMC);
    }
}

void Tool::clearVeloraDisplay(AnyDisplay container, bool clearChildren) {
    if (auto* parent = dynamic_cast<Container*>(container.object)) {
        removeChildren(*parent, clearChildren, clearVeloraDisplay);
    }
}

ColorMatrixFilter Tool::getGrayFilter() {
    // The weights add up to 1, so white stays white. Three equal rows give red, green and blue the
    // same value: a pure red of 255 becomes about 79 in each. The last row leaves alpha as it is.
    constexpr double R = 0.3086;
    constexpr double G = 0.6094;
    constexpr double B = 0.082;
    return {{R, G, B, 0, 0, R, G, B, 0, 0, R, G, B, 0, 0, 0, 0, 0, 1, 0}};
}

void Tool::stopExpressClipInMc(AnyDisplay character) {
    visitClips(faceOf(character), [](Clip& clip) { clip.gotoAndStop(1); });
}

void Tool::playExpressClipInMc(AnyDisplay character) {
    visitClips(faceOf(character), [](Clip& clip) { clip.play(); });
}

Ref<Clip> Tool::CreateBoxExpMovie() {
    Ref<Clip> clip = Attach::getReel("brickExp");
    clip->setFrameScript(clip->totalFrames(), {clip.get(), &Clip::stop});
    return clip;
}

}  // namespace fuselo
