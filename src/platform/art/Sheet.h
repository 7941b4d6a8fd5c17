#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/paint/Graphic.h"

struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): librsvg's own name.

namespace fuselo {

/// An SVG file of drawings: the groups with an id in its `<defs>`. Reading it checks the XML, the
/// ids and the references; each drawing is turned into a recording when it is first wanted, and the
/// parsed file is let go when all of them have been.
class Sheet {
public:
    explicit Sheet(std::string path);

    /// In the order of the file.
    const std::vector<std::string>& ids() const { return ids_; }
    bool has(std::string_view id) const;

    /// The id must be one of `ids`.
    const Ref<const Graphic>& drawing(const std::string& id);

private:
    std::string path_;
    std::vector<std::string> ids_;
    std::string source_;
    Ref<_RsvgHandle> handle_;
    std::map<std::string, Ref<const Graphic>> drawings_;
    std::size_t recorded_ = 0;
};

}  // namespace fuselo
