/*
 * Answers what shows on the picture and where to click it, by walking the display tree from back
 * to front. Hidden branches are cut off early, and what remains is measured against the stage and
 * the clips around it. Names are looked up through the general search, and aiming relies on the
 * stage's hit test to find a spot that is not covered.
 */
#include "drive/Finder.h"

#include "platform/display/Stage.h"
#include "platform/gpu/GpuView.h"
#include "ui/UIManager.h"

namespace fuselo::drive {

namespace {

/// Visits what is not hidden, back to front. The visitor answers whether to go into the children.
void walk(DisplayObject& object, const std::function<bool(DisplayObject&)>& visit) {
    // One hidden or transparent object takes its whole subtree out of the walk, as does a visitor
    // that answers false.
    if (!object.visible() || object.alpha() <= 0 || !visit(object)) {
        return;
    }
    if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (const auto& child : container->children()) {
            walk(*child, visit);
        }
    }
}

/// The part of the object's bounds that nothing around it cuts off.
Rect visibleBounds(const DisplayObject& object) {
    const Stage& stage = theStage();
    Rect bounds = object.getBounds(nullptr).intersected(
        {0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())});
    // Starts at the parent, so the object's own clip is not applied. Each clip is mapped by its
    // container's global matrix before it is intersected.
    for (const Container* outer = object.parent(); outer; outer = outer->parent()) {
        if (outer->clipRect()) {
            bounds = bounds.intersected(outer->globalMatrix().apply(*outer->clipRect()));
        }
    }
    return bounds;
}

// The hit may be a descendant, so the search climbs its parents until it meets the object or runs
// out.
bool reaches(Point point, const DisplayObject& object) {
    const DisplayObject* hit = theStage().hitTest(point);
    while (hit && hit != &object) {
        hit = hit->parent();
    }
    return hit != nullptr;
}

}  // namespace

std::vector<DisplayObject*> findShowing(const std::function<bool(const DisplayObject&)>& test) {
    std::vector<DisplayObject*> found;
    const auto note = [&](DisplayObject& object) {
        if (test(object) && !visibleBounds(object).empty()) {
            found.push_back(&object);
        }
        // Goes on into the children even if the object itself fails, since a child may still pass.
        return true;
    };
    // Walked before the stage, so in a tie of names an object on the stage counts as the topmost.
    if (GpuView* view = GpuView::current()) {
        walk(*view, note);
    }
    walk(theStage(), note);
    return found;
}

DisplayObject* findShowing(std::string_view name) {
    const auto found = findShowing([name](const DisplayObject& object) {
        return object.name() == name || object.symbolName() == name;
    });
    return found.empty() ? nullptr : found.back();
}

Point aimAt(DisplayObject& object) {
    const Rect bounds = visibleBounds(object);
    // Tries up to 25 points, the middle first. With bounds 100 wide and 40 high these are (50,
    // 20), then (30, 20), then (70, 20), measured from the top left.
    for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9}) {
        for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            const Point point =
                bounds.topLeft() + Point{bounds.width * across, bounds.height * down};
            if (reaches(point, object)) {
                return point;
            }
        }
    }
    return bounds.center();
}

std::vector<std::string> showingScreens(const DisplayObject* legacyArena) {
    UIManager* manager = UIManager::instance();
    std::vector<std::string> names;
    walk(theStage(), [&](const DisplayObject& object) {
        if (!object.symbolName().empty()) {
            names.push_back(object.symbolName());
        }
        const bool isArena =
            &object == legacyArena || (manager && &object == manager->gameContainer());
        // A symbol is listed and not entered, so symbols nested in it do not appear. Nameless
        // containers are entered unless they are an arena.
        return object.symbolName().empty() && !isArena;
    });
    return names;
}

}  // namespace fuselo::drive
