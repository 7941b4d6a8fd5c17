/*
 * Writes the loader's byte progress as a whole percentage and centres the field again on every
 * `update`.
 */
#include "shell/Template/TextLoader.h"

#include "platform/host/LoaderInfo.h"

namespace fuselo {

TextLoader::TextLoader(Container& container, double width, double height)
    : viewSize_{width, height} {
    field_->setFormat({.font = "_sans", .size = 16, .bold = true});
    field_->setHeight(30);
    field_->setAutoSize(true);
    container.addChild(field_);
}

void TextLoader::update() {
    const LoaderInfo& loader = theLoaderInfo();
    // 50 of 200 bytes gives 25; a total of 0 gives 0 instead of a division by zero.
    const std::size_t percent =
        loader.bytesTotal() == 0 ? 0 : 100 * loader.bytesLoaded() / loader.bytesTotal();
    field_->setText("Loading... " + std::to_string(percent) + "%");
    // Placed after the text is set, because the field's width follows the text.
    field_->setPosition((viewSize_ - Point{field_->width(), field_->height()}) * 0.5);
}

}  // namespace fuselo
