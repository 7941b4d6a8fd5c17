#pragma once

#include <functional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace fuselo {

class Clip;
class FragmentFilter;
class TextField;

/// A display object with children, drawn first to last. Adding a child takes it from its old
/// parent. A removed child lives at least until the present turn of the loop has ended.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Adding a child again raises it to the top.
    void addChild(AnyDisplay child);

    /// Throws a `RangeError` for an index outside 0 .. `numChildren`.
    void addChildAt(AnyDisplay child, int index);

    /// Does nothing for an object that is no child.
    void removeChild(AnyDisplay child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    Ref<DisplayObject> getChildAt(int index) const;

    /// -1 for an object that is no child.
    int getChildIndex(AnyDisplay child) const;
    void setChildIndex(AnyDisplay child, int index);

    /// True for the container itself and for all its descendants.
    bool contains(AnyDisplay object) const;

    /// A stable insertion sort, which is safe with an order that is not transitive.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);

    /// The first child of that name, or null.
    Ref<DisplayObject> getChildByName(std::string_view name) const;

    /// The descendant at a path of names such as "head.hat", or null if none or of another class.
    template <class T = DisplayObject>
    Ref<T> find(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(descend(path));
    }

    /// Like `find`, for art that must be there: a `LookupError` names what is missing.
    Ref<DisplayObject> child(std::string_view path) const;
    Ref<Clip> clip(std::string_view path) const;
    Ref<TextField> field(std::string_view path) const;

    /// The child at that index, or null if there is none or it is of another class.
    template <class T>
    Ref<T> childAs(int index) const {
        const bool exists = index >= 0 && index < numChildren();
        return exists ? std::dynamic_pointer_cast<T>(getChildAt(index)) : nullptr;
    }

    /// When off, the container itself is the target of the mouse over its children.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }

    /// A shader over the container's picture. Only the GPU painter applies it.
    const Ref<FragmentFilter>& fragmentFilter() const { return fragmentFilter_; }
    void setFragmentFilter(Ref<FragmentFilter> filter) {
        fragmentFilter_ = std::move(filter);
        DisplayChanges::note();
    }

protected:
    Rect contentBounds(const Matrix& matrix) const override;
    void drawContent(DrawList& list, const DrawState& state) const override;
    DisplayObject* hitContent(Point point) override;
    bool isMouseTarget() const override { return true; }
    void announce(std::string_view stageEvent) override;

private:
    Ref<DisplayObject> descend(std::string_view path) const;
    void checkIndex(int index, int last) const;

    std::vector<Ref<DisplayObject>> children_;
    Ref<FragmentFilter> fragmentFilter_;
    bool mouseChildren_ = true;
};

}  // namespace fuselo
