/*
 * Makes display objects from the content of art definitions and finds animations by name.
 * `Content::instantiate` looks at which kind of content it holds: symbols go to the library, while
 * drawings, rectangles and texts are built here and then given the instance name.
 */
#include "platform/art/Definitions.h"

#include <algorithm>

#include "platform/art/Library.h"
#include "platform/art/Sheet.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace fuselo {

namespace {

Ref<DisplayObject> makeText(const TextContent& content) {
    auto field = create<TextField>();
    field->setFormat(content.format);
    field->setSize(content.width, content.height);
    field->setVerticalAlign(content.verticalAlign);
    field->setWordWrap(content.wrap);
    field->setShrinkToFit(content.fit);
    field->setText(content.text);
    return field;
}

}  // namespace

Ref<DisplayObject> Content::instantiate(std::string_view instanceName) const {
    if (const auto* symbol = std::get_if<Ref<const SymbolDefinition>>(&what)) {
        // Returns at once, since the library gets the name itself; the naming at the end is for
        // objects made here.
        return theLibrary().instantiate(*symbol, instanceName);
    }
    Ref<DisplayObject> object;
    if (const auto* drawing = std::get_if<DrawingContent>(&what)) {
        object = create<Shape>(drawing->sheet->drawing(drawing->id));
    } else if (const auto* rect = std::get_if<RectContent>(&what)) {
        auto shape = create<Shape>();
        shape->fillRect(rect->rect, rect->fill, 1, rect->radius);
        object = shape;
    } else {
        // What is left must be text: `std::get` throws for any other kind without a branch above.
        object = makeText(std::get<TextContent>(what));
    }
    object->setName(instanceName);
    return object;
}

const AnimationDefinition* ArmatureDefinition::findAnimation(std::string_view animation) const {
    const auto found = std::ranges::find(animations, animation, &AnimationDefinition::name);
    // Points into `animations`, so the result is good only as long as that list is not changed.
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace fuselo
