/*
 * Renders art as pictures for people to look at. A ContactSheet records drawings as entries, and
 * picture() later sets them out in rows with a caption and a cross at each origin. An entry
 * records the object's drawing at the time of add(), so a clip or armature must be brought into
 * its pose first and may move on afterwards. RowLayout also serves arrangedSheet(), which adds a
 * preview to an SVG sheet's text.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "platform/art/ArtIndex.h"
#include "platform/art/Library.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/paint/Composite.h"
#include "platform/skeleton/Armature.h"

namespace fuselo {

namespace {

constexpr double PAGE_WIDTH = 1600;
constexpr double GAP = 8;
constexpr double CAPTION_HEIGHT = 14;
constexpr int MAX_POSES = 12;

/// Hands out places on a page, row by row.
class RowLayout {
public:
    explicit RowLayout(double width) : width_(width) {}

    Point place(double width, double height, bool startsRow = false) {
        // The first test asks whether the row already holds something, so startsRow leaves no
        // blank row and an item wider than the page is still placed. On a page of 1600, an item of
        // 800 at x 8 moves next_.x to 816; a second one would end at 1616 and wraps.
        if (next_.x > GAP && (startsRow || next_.x + width > width_)) {
            // Below the lowest bottom so far, not the last item's, so a tall neighbour is not
            // overlapped.
            next_ = {GAP, used_.bottom() + GAP};
        }
        const Point corner = next_;
        used_ = used_.united({corner.x, corner.y, width, height});
        next_.x += width + GAP;
        return corner;
    }

    int pageWidth() const { return static_cast<int>(used_.right() + GAP); }
    int pageHeight() const { return static_cast<int>(used_.bottom() + GAP); }

private:
    double width_;
    Point next_{GAP, GAP};
    Rect used_;
};

void playTo(Clip& clip, int frame) {
    // Stopped first, so that the player's tick moves clips nested in this one while its own frame
    // is set by number.
    clip.stop();
    perRun<ClipPlayer>().advance();
    clip.gotoAndStop(frame);
}

Ref<DisplayObject> captionOf(const std::string& text, Point corner, double width) {
    auto caption = create<TextField>();
    caption->setFormat({.font = "arial", .size = 10});
    caption->setSize(width, CAPTION_HEIGHT);
    caption->setShrinkToFit(true);
    caption->setText(text);
    caption->setPosition(corner);
    return caption;
}

}  // namespace

void ContactSheet::add(const DisplayObject& object, std::string caption, bool startsRow) {
    DrawList list;
    object.drawInOwnSpace(list, {});
    // The box from -2 to 2 keeps the bounds from being empty and brings the origin into the cell.
    const Rect bounds = list.bounds().united({-2, -2, 4, 4});
    auto graphic =
        std::make_shared<Composite>(std::move(list), std::nullopt, std::vector<Filter>());
    entries_.push_back({std::move(caption), bounds, std::move(graphic), startsRow});
}

void ContactSheet::addSymbol(const std::string& name) {
    const auto clip = theLibrary().createSymbol(name);
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        if (frame > 1) {
            playTo(*clip, frame);
        }
        add(*clip, concat(std::to_string(frame), " ", clip->currentFrameLabel()));
    }
}

void ContactSheet::addArmature(const std::string& name) {
    const auto definition = theLibrary().index().armature(name);
    // Without animations the loop below adds nothing, so the armature is shown once as it stands.
    if (definition->animations.empty()) {
        add(*create<Armature>(definition)->display(), name);
    }
    for (const AnimationDefinition& animation : definition->animations) {
        const auto armature = create<Armature>(definition);
        armature->play(animation.name);
        // Rounded up, so there are at most MAX_POSES poses: 30 frames give step 41 / 12 = 3 and
        // ten poses, at 1, 4 and so on to 28. No frames give step 0, and the loop is then not
        // entered.
        const int step = (animation.frames + MAX_POSES - 1) / MAX_POSES;
        for (int frame = 1; frame <= animation.frames; frame += step) {
            const std::string caption = frame == 1 ? animation.name : std::to_string(frame);
            add(*armature->display(), caption, frame == 1 && animation.frames > 1);
            // The pose is recorded before time moves on, so the first one is the animation's
            // start. The clips are then ticked by the same number of frames to stay in step with
            // the bones.
            armature->advanceTime(step / definition->framesPerSecond);
            for (int tick = 0; tick < step; ++tick) {
                perRun<ClipPlayer>().advance();
            }
        }
    }
}

void ContactSheet::addDrawings(Sheet& sheet) {
    for (const std::string& id : sheet.ids()) {
        add(*create<Shape>(sheet.drawing(id)), id);
    }
}

Ref<Bitmap> ContactSheet::picture() const {
    constexpr double MIN_CELL_WIDTH = 44;
    double widest = 1;
    for (const Entry& entry : entries_) {
        widest = std::max(widest, entry.bounds.width);
    }
    // Unless a scale is set, the widest entry is brought to 380 pixels within limits: 190 wide
    // gives 2, 100 wide would give 3.8 and is held to 3.
    const double scale = scale_.value_or(std::clamp(380 / widest, 0.25, 3.0));

    RowLayout layout(PAGE_WIDTH);
    const auto page = create<Container>();
    for (const Entry& entry : entries_) {
        const Rect cell = Matrix::scaling(scale, scale).apply(entry.bounds).roundedOut();
        const double width = std::max(cell.width, MIN_CELL_WIDTH);
        const Point corner = layout.place(width, cell.height + CAPTION_HEIGHT, entry.startsRow);
        // Subtracting the cell's corner allows for art that extends left of or above its origin.
        // With corner (8, 8) and a cell starting at (-10, -5), the origin lands at (18, 27), below
        // the caption.
        const Point origin = corner + Point{0, CAPTION_HEIGHT} - cell.topLeft();

        const auto art = create<Shape>(entry.graphic);
        art->setPosition(origin);
        art->setScale(scale);
        const auto cross = create<Shape>();
        cross->drawLine(origin - Point{4, 0}, origin + Point{4, 0}, 1, 0xFF00FF);
        cross->drawLine(origin - Point{0, 4}, origin + Point{0, 4}, 1, 0xFF00FF);
        page->addChild(art);
        page->addChild(cross);
        page->addChild(captionOf(entry.caption, corner, width + GAP / 2));
    }
    // Created last, because the page size is known once the last entry has its place.
    auto bitmap = create<Bitmap>(layout.pageWidth(), layout.pageHeight(), 1, background_);
    bitmap->draw(page);
    return bitmap;
}

Ref<Bitmap> framePicture(const std::string& name, int frame, double scale, Rgb background) {
    const auto clip = theLibrary().createSymbol(name);
    // Steps through the frames in between as addSymbol() does, so nested clips reach the same
    // state as on the sheet. A new clip already stands on frame 1.
    for (int passed = 2; passed <= frame; ++passed) {
        playTo(*clip, passed);
    }
    const Matrix magnify = Matrix::scaling(scale, scale);
    // The unit square at the origin keeps the bitmap from having no size when the frame is empty.
    const Rect area = clip->boundsUnder(magnify).united({0, 0, 1, 1}).roundedOut();
    auto bitmap =
        create<Bitmap>(static_cast<int>(area.width), static_cast<int>(area.height), 1, background);
    bitmap->draw(clip, magnify.then(Matrix::translation(-area.x, -area.y)));
    return bitmap;
}

std::string arrangedSheet(const std::string& path) {
    Sheet sheet(path);
    RowLayout layout(800);
    std::string preview = "\n  <g id=\"preview\">\n";
    for (const std::string& id : sheet.ids()) {
        const Rect cell = sheet.drawing(id)->bounds().roundedOut();
        const Point origin = layout.place(cell.width, cell.height) - cell.topLeft();
        preview += concat("    <use href=\"#", id, "\" x=\"", numberText(origin.x), "\" y=\"",
                          numberText(origin.y), "\"/>\n");
    }

    constexpr std::string_view END_OF_DRAWINGS = "</defs>";
    std::string text = readFile(path);
    // Everything after the last closing tag is replaced, so running this on its own result renews
    // the preview instead of adding another.
    const auto end = text.rfind(END_OF_DRAWINGS);
    if (end == std::string::npos) {
        throw DataError(path, 0, "the sheet has no <defs>");
    }
    text = concat(text.substr(0, end), END_OF_DRAWINGS, preview, "  </g>\n</svg>\n");

    const auto root = text.find("<svg");
    for (const std::string_view attribute : {" width=\"", " height=\"", " viewBox=\""}) {
        // Restricted to the root tag, so the same attributes on drawings stay. A missing attribute
        // gives npos, which fails the comparison.
        if (const auto at = text.find(attribute, root); at < text.find('>', root)) {
            // Removes from the leading space through the closing quote of the value.
            text.erase(at, text.find('"', at + attribute.size()) + 1 - at);
        }
    }
    // The 4 steps past "<svg", so the new viewBox becomes the root's first attribute.
    return text.insert(root + 4, concat(" viewBox=\"0 0 ", std::to_string(layout.pageWidth()), " ",
                                        std::to_string(layout.pageHeight()), "\""));
}

}  // namespace fuselo
