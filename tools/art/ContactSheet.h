#pragma once

#include <string>
#include <vector>

#include "platform/display/Bitmap.h"

namespace fuselo {

class Sheet;

/// Pictures of art side by side, each with a caption and a cross on its registration point.
class ContactSheet {
public:
    /// Without a scale, one is chosen that suits the art's size.
    ContactSheet(std::optional<double> scale, Rgb background)
        : scale_(scale), background_(background) {}

    void addSymbol(const std::string& name);
    void addArmature(const std::string& name);
    void addDrawings(Sheet& sheet);

    Ref<Bitmap> picture() const;

private:
    struct Entry {
        std::string caption;
        Rect bounds;
        Ref<const Graphic> graphic;
        bool startsRow;
    };

    void add(const DisplayObject& object, std::string caption, bool startsRow = false);

    std::optional<double> scale_;
    Rgb background_;
    std::vector<Entry> entries_;
};

/// One frame of a symbol by itself, with its nested clips as far on as if it had played there.
Ref<Bitmap> framePicture(const std::string& name, int frame, double scale, Rgb background);

/// The text of a sheet with a new preview block, which shows each drawing in a browser.
std::string arrangedSheet(const std::string& path);

}  // namespace fuselo
