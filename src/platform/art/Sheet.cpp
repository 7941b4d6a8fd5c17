#include "platform/art/Sheet.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/formats/LineIndex.h"

namespace fuselo {

namespace {

/// Drawings are rendered in the middle of a page of this size, so that nothing is cut off.
constexpr double PAGE_SIZE = 3000;

/// A recording keeps coordinates on a grid and measures in whole units, so it is made magnified.
/// The magnified page must stay within Cairo's 32767 pixels.
constexpr double MAGNIFICATION = 10;

constexpr std::string_view USE_PREFIX = "shown-drawing-";

/// Replaying under an upright matrix, Cairo rounds the scale to 1/256, which would put a drawing
/// out by one or two per cent. A shear too small to see keeps it on its exact path.
constexpr double SHEAR = 1e-10;
const Matrix RECORDING_TO_DRAWING{1 / MAGNIFICATION, SHEAR, 0, 1 / MAGNIFICATION};

class Drawing : public Graphic {
public:
    Drawing(Surface recording, const Rect& bounds)
        : Graphic(bounds), recording_(std::move(recording)) {}

    void paint(const Canvas& canvas) const override {
        const Canvas::Saved saved(canvas);
        canvas.clip(bounds().inflated(2));
        canvas.transform(RECORDING_TO_DRAWING);
        cairo_set_source_surface(canvas, recording_.get(), 0, 0);
        cairo_paint(canvas);
    }

private:
    Surface recording_;
};

Rect recordedInk(const Surface& recording) {
    Rect ink;
    cairo_recording_surface_ink_extents(recording.get(), &ink.x, &ink.y, &ink.width, &ink.height);
    return {ink.x / MAGNIFICATION, ink.y / MAGNIFICATION, ink.width / MAGNIFICATION,
            ink.height / MAGNIFICATION};
}

/// librsvg paints whatever has an `opacity` on a page of its own, which Cairo replays slowly and
/// out of place. The opacities of fill and stroke do nearly the same.
class OpacityFlattener : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node& node) override {
        if (std::string_view(node.name()) == "style") {
            node.text() = flattenedRules(node.text().get()).c_str();
        }
        if (auto style = node.attribute("style")) {
            style = flattenedRules(style.value()).c_str();
        }
        if (const auto opacity = node.attribute("opacity")) {
            for (const char* name : {"fill-opacity", "stroke-opacity"}) {
                const double value = node.attribute(name).as_double(1) * opacity.as_double();
                node.remove_attribute(name);
                node.append_attribute(name) = numberText(value).c_str();
            }
            node.remove_attribute(opacity);
        }
        return true;
    }

private:
    static std::string flattenedRules(std::string rules) {
        constexpr std::string_view PROPERTY = "opacity:";
        for (auto at = rules.rfind(PROPERTY); at != rules.npos;
             at = at == 0 ? rules.npos : rules.rfind(PROPERTY, at - 1)) {
            if (at == 0 || rules[at - 1] != '-') {
                const std::string declaration =
                    rules.substr(at, rules.find_first_of(";}", at) - at);
                rules.insert(at, concat("fill-", declaration, "; stroke-"));
            }
        }
        return rules;
    }
};

/// Finds what librsvg would pass over in silence: an id that stands twice, a reference to none.
class IdCheck : public pugi::xml_tree_walker {
public:
    IdCheck(const std::string& path, const LineIndex& lines) : path_(path), lines_(lines) {}

    void run(pugi::xml_node root) {
        root.traverse(*this);
        for (const auto& [id, line] : references_) {
            if (!ids_.contains(id)) {
                throw DataError(path_, line, concat("nothing has the id '", id, "'"));
            }
        }
    }

    bool for_each(pugi::xml_node& node) override {
        const int line = lines_.lineAt(node.offset_debug());
        noteUrls(node.value(), line);
        for (const auto attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            if (name == "id" && !ids_.emplace(value).second) {
                throw DataError(path_, line, concat("the id '", value, "' stands twice"));
            }
            if (name.ends_with("href")) {
                references_.emplace_back(value.substr(value.starts_with('#') ? 1 : 0), line);
            }
            noteUrls(value, line);
        }
        return true;
    }

private:
    void noteUrls(std::string_view text, int line) {
        constexpr std::string_view START = "url(#";
        for (auto at = text.find(START); at != text.npos; at = text.find(START)) {
            text.remove_prefix(at + START.size());
            references_.emplace_back(text.substr(0, text.find(')')), line);
        }
    }

    const std::string& path_;
    const LineIndex& lines_;
    std::set<std::string> ids_;
    std::vector<std::pair<std::string, int>> references_;
};

/// Replaces the preview by one `<use>` for each drawing: librsvg paints nothing in `<defs>`.
void showDrawings(pugi::xml_node root, const std::vector<std::string>& ids) {
    for (auto node = root.first_child(); node;) {
        const auto present = std::exchange(node, node.next_sibling());
        if (const std::string_view tag = present.name(); tag != "defs" && tag != "style") {
            root.remove_child(present);
        }
    }
    for (const char* attribute : {"width", "height", "viewBox"}) {
        root.remove_attribute(attribute);
    }
    root.append_attribute("width") = PAGE_SIZE;
    root.append_attribute("height") = PAGE_SIZE;
    for (const std::string& id : ids) {
        auto use = root.append_child("use");
        use.append_attribute("id") = concat(USE_PREFIX, id).c_str();
        use.append_attribute("href") = concat("#", id).c_str();
        use.append_attribute("x") = PAGE_SIZE / 2;
        use.append_attribute("y") = PAGE_SIZE / 2;
    }
}

[[noreturn]] void fail(const std::string& path, GError* error) {
    const std::string message = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw DataError(path, 0, message);
}

}  // namespace

Sheet::Sheet(std::string path) : path_(std::move(path)) {
    const std::string text = readFile(path_);
    const LineIndex lines(text);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw DataError(path_, lines.lineAt(result.offset), result.description());
    }
    const pugi::xml_node root = document.document_element();
    IdCheck(path_, lines).run(root);
    for (const auto definitions : root.children("defs")) {
        for (const auto group : definitions.children("g")) {
            if (const auto id = group.attribute("id")) {
                ids_.emplace_back(id.value());
            }
        }
    }
    showDrawings(root, ids_);
    OpacityFlattener flattener;
    document.traverse(flattener);
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    source_ = stream.str();
}

bool Sheet::has(std::string_view id) const {
    return std::ranges::find(ids_, id) != ids_.end();
}

const Ref<const Graphic>& Sheet::drawing(const std::string& id) {
    auto& drawing = drawings_[id];
    if (drawing) {
        return drawing;
    }
    GError* error = nullptr;
    if (!handle_) {
        const auto* bytes = reinterpret_cast<const guint8*>(source_.data());
        RsvgHandle* handle = rsvg_handle_new_from_data(bytes, source_.size(), &error);
        if (!handle) {
            fail(path_, error);
        }
        handle_.reset(handle, g_object_unref);
        source_ = std::string();
    }
    const Surface recording = Surface::recording();
    const Canvas canvas(recording, Matrix::scaling(MAGNIFICATION, MAGNIFICATION));
    canvas.transform(Matrix::translation(-PAGE_SIZE / 2, -PAGE_SIZE / 2));
    const RsvgRectangle page{0, 0, PAGE_SIZE, PAGE_SIZE};
    const std::string shown = concat("#", USE_PREFIX, id);
    if (rsvg_handle_render_layer(handle_.get(), canvas, shown.c_str(), &page, &error) == FALSE) {
        fail(path_, error);
    }
    drawing = std::make_shared<Drawing>(recording, recordedInk(recording));
    // The parsed file is many times the size of its text; once every drawing has its recording,
    // nothing reads it again.
    if (++recorded_ == ids_.size()) {
        handle_.reset();
    }
    return drawing;
}

}  // namespace fuselo
