/*
 * Keeps an ordered list of children together with each child's pointer back to its parent, and
 * passes drawing, hit tests and stage events down the tree. The list owns the children, while the
 * parent pointer is plain, so both must change together. Listeners run during adding and removing
 * and may change the same list, so the code updates its state before announcing and checks again
 * afterwards.
 */
#include "platform/display/Container.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/paint/DrawList.h"

namespace fuselo {

namespace {

template <class T>
Ref<T> require(const Container& container, std::string_view path, std::string_view kind) {
    auto found = container.find<T>(path);
    if (!found) {
        // The message names the container by its symbol if it has one, and otherwise by its own
        // name.
        const auto& owner =
            container.symbolName().empty() ? container.name() : container.symbolName();
        throw LookupError(concat("'", owner, "' has no ", kind, " named '", path, "'"));
    }
    return found;
}

}  // namespace

// A child may live on through other references, so its plain pointer to this container must be
// cleared.
Container::~Container() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

// `last` is the highest index allowed. An empty container passes -1 when a present child is
// wanted, which refuses every index.
void Container::checkIndex(int index, int last) const {
    if (index < 0 || index > last) {
        throw RangeError(concat("'", name(), "' has no place ", std::to_string(index)));
    }
}

void Container::addChild(AnyDisplay child) {
    addChildAt(child, numChildren());
}

void Container::addChildAt(AnyDisplay child, int index) {
    checkIndex(index, numChildren());
    // This reference keeps the child alive between leaving its old parent and joining the list.
    const auto added = share(child.object);
    const auto* container = dynamic_cast<Container*>(child.object);
    // `contains` is also true for the object itself, so this refuses adding a container to itself
    // as well as to a descendant.
    if (!added || (container && container->contains(this))) {
        throw ArgumentError("a child must be an object that does not hold its new parent");
    }
    if (added->parent_ == this) {
        // The child already takes up a place, so the highest index is one lower: raising one of 3
        // children asks for 3 and gets 2.
        setChildIndex(added, std::min(index, numChildren() - 1));
        return;
    }
    // A listener told of the removal may put the child somewhere else, so this repeats until it
    // has no parent.
    while (added->parent_) {
        added->removeFromParent();
    }
    // The index was checked before listeners ran, and they may have shortened the list since.
    children_.insert(children_.begin() + std::min(index, numChildren()), added);
    added->parent_ = this;
    DisplayChanges::note();
    if (stage()) {
        added->announce(Event::ADDED_TO_STAGE);
    }
}

void Container::removeChild(AnyDisplay child) {
    if (!child.object || child.object->parent_ != this) {
        return;
    }
    const auto removed = share(child.object);
    const bool wasOnStage = stage() != nullptr;
    // Holds the child until the turn ends. `announce` relies on this when it walks over plain
    // pointers.
    freeAfterTurn(removed);
    std::erase(children_, removed);
    removed->parent_ = nullptr;
    DisplayChanges::note();
    if (wasOnStage) {
        // Told last, when the child is out of the list and has no parent.
        removed->announce(Event::REMOVED_FROM_STAGE);
    }
}

Ref<DisplayObject> Container::removeChildAt(int index) {
    auto removed = getChildAt(index);
    removeChild(removed);
    return removed;
}

void Container::removeChildren() {
    // Works until the list is empty, so a child that a listener adds meanwhile is removed too.
    while (!children_.empty()) {
        removeChild(children_.back());
    }
}

Ref<DisplayObject> Container::getChildAt(int index) const {
    checkIndex(index, numChildren() - 1);
    return children_[index];
}

int Container::getChildIndex(AnyDisplay child) const {
    const auto found = std::ranges::find(children_, child.object, &Ref<DisplayObject>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Container::setChildIndex(AnyDisplay child, int index) {
    const int present = getChildIndex(child);
    // An object that is no child has the index -1 and fails here with a `RangeError`.
    checkIndex(present, numChildren() - 1);
    checkIndex(index, numChildren() - 1);
    const auto from = children_.begin() + present;
    const auto to = children_.begin() + index;
    if (from != to) {
        DisplayChanges::note();
    }
    // The children between the two places each shift by one. With A, B, C, D, moving A to 2 gives
    // B, C, A, D, and moving D to 1 gives A, D, B, C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

// Climbs from the object through its parents, so the cost depends on its depth and not on the
// number of children. Null is contained nowhere.
bool Container::contains(AnyDisplay object) const {
    const DisplayObject* ancestor = object.object;
    while (ancestor && ancestor != this) {
        ancestor = ancestor->parent_;
    }
    return ancestor != nullptr;
}

void Container::sortChildren(
    const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    for (std::size_t next = 1; next < children_.size(); ++next) {
        // A child moves down only while it is strictly less than its neighbour, so equals keep
        // their order, and a list already in order reports no change.
        for (auto at = next; at > 0 && less(*children_[at], *children_[at - 1]); --at) {
            std::swap(children_[at], children_[at - 1]);
            DisplayChanges::note();
        }
    }
}

Ref<DisplayObject> Container::getChildByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found == children_.end() ? nullptr : *found;
}

// Takes one name per call: "head.hat" finds "head" and asks it for "hat". Only the first child of
// a name is followed, even if a later one of the same name would lead to the rest of the path.
Ref<DisplayObject> Container::descend(std::string_view path) const {
    const auto dot = path.find('.');
    auto first = getChildByName(path.substr(0, dot));
    if (dot == std::string_view::npos) {
        return first;
    }
    const auto* container = dynamic_cast<Container*>(first.get());
    return container ? container->descend(path.substr(dot + 1)) : nullptr;
}

Ref<DisplayObject> Container::child(std::string_view path) const {
    return require<DisplayObject>(*this, path, "child");
}

Ref<Clip> Container::clip(std::string_view path) const {
    return require<Clip>(*this, path, "clip");
}

Ref<TextField> Container::field(std::string_view path) const {
    return require<TextField>(*this, path, "text field");
}

Rect Container::contentBounds(const Matrix& matrix) const {
    Rect all;
    for (const auto& child : children_) {
        all = all.united(child->boundsUnder(child->matrix().then(matrix)));
    }
    // Without any extent the answer is still a place, the container's own origin under the matrix.
    return all.empty() ? Rect{matrix.tx, matrix.ty, 0, 0} : all;
}

void Container::drawContent(DrawList& list, const DrawState& state) const {
    using Kind = DrawList::GpuStep::Kind;
    // The steps mark a range of items by position. With 5 items in the list and children that add
    // 3, the filter begins at 5 and ends at 8.
    if (fragmentFilter_) {
        list.gpuSteps.push_back(
            {Kind::BeginFilter, list.items.size(), state, fragmentFilter_.get()});
    }
    // Most children are drawn faster than one of them comes from memory, so the fetch of each
    // is asked for a few children ahead.
    constexpr std::size_t AHEAD = 3;
    const std::size_t count = children_.size();
    for (std::size_t index = 0; index < std::min(AHEAD, count); ++index) {
        children_[index]->prefetchForDrawing();
    }
    for (std::size_t index = 0; index < count; ++index) {
        // The loop above asked for the first 3, so each child is asked for once: of 5 children,
        // the last two are fetched while 0 and 1 are drawn.
        if (index + AHEAD < count) {
            children_[index + AHEAD]->prefetchForDrawing();
        }
        children_[index]->draw(list, state);
    }
    if (fragmentFilter_) {
        list.gpuSteps.push_back({Kind::EndFilter, list.items.size(), state, fragmentFilter_.get()});
    }
}

DisplayObject* Container::hitContent(Point point) {
    if (!mouseEnabled() && !mouseChildren_) {
        return nullptr;
    }
    // From last to first, since later children are drawn on top.
    for (int index = numChildren() - 1; index >= 0; --index) {
        DisplayObject* hit = children_[index]->hitTest(point);
        if (hit && mouseChildren_ && hit->isMouseTarget()) {
            return hit;
        }
        // Reached when children are no targets of their own or the one hit is not. The container
        // then answers for it; if its own mouse is off, the search goes on to the children below.
        if (hit && mouseEnabled()) {
            return this;
        }
    }
    return nullptr;
}

void Container::announce(std::string_view stageEvent) {
    // Children that a listener adds are told by their own adding. One that a listener removes
    // is held until the turn ends, so plain pointers do for the list of those to tell.
    constexpr std::size_t LISTED_IN_PLACE = 32;
    std::array<DisplayObject*, LISTED_IN_PLACE> inPlace{};
    std::vector<DisplayObject*> elsewhere;
    std::span<DisplayObject*> present(inPlace.data(), children_.size());
    if (children_.size() > LISTED_IN_PLACE) {
        elsewhere.resize(children_.size());
        present = elsewhere;
    }
    // Listed before any listener runs, so changes to `children_` cannot disturb the walk below.
    std::ranges::transform(children_, present.begin(), &Ref<DisplayObject>::get);
    // The container's own listeners hear of it before its children do.
    DisplayObject::announce(stageEvent);
    for (DisplayObject* child : present) {
        // A child that a listener has taken out or moved elsewhere no longer has this parent and
        // is passed over.
        if (child->parent_ == this) {
            child->announce(stageEvent);
        }
    }
}

}  // namespace fuselo
