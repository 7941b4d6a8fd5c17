/*
 * Loads the translations and notices when it is constructed, and lists the fonts that the texts
 * use.
 */
#include "shell/LocalizationPack.h"

#include "platform/core/Files.h"
#include "shell/utils/ScriptAccess.h"

namespace fuselo {

LocalizationPack::LocalizationPack()
    : translationData_(XmlElement::load(assetPath("data/translations.xml"))),
      notices_(XmlElement::load(assetPath("data/notices.xml"))) {
    grantScriptAccess();
}

std::vector<FontResource> LocalizationPack::getFonts() const {
    std::vector<FontResource> fonts;
    for (const std::string name : {"arial bold", "simplified arabic", "ms pgothic", "simhei"}) {
        // Only "arial bold" is bold. Each name yields a plain entry followed by a compact one,
        // eight in all.
        const std::string style = name.ends_with("bold") ? "bold" : "regular";
        fonts.push_back({name, style, false});
        fonts.push_back({name, style, true});
    }
    return fonts;
}

}  // namespace fuselo
