/*
 * Checks how labels take their texts from the language table, how the player changes the language,
 * and how branded parts appear once the services answer. Most tests call connect() to make the
 * branding kit ready, put drawn symbols on the stage and switch the language through the kit.
 * Labels on the stage follow each switch by changing their text and, where needed, their font and
 * size. The last tests go through the whole table and the labels of the game's screens instead of
 * a few samples.
 */
#include <set>

#include "ShellFixture.h"
#include "platform/art/ArtIndex.h"
#include "platform/core/Strings.h"
#include "platform/display/Fonts.h"
#include "platform/services/Languages.h"
#include "shell/localization/NewTransText.h"
#include "support/Gestures.h"
#include "support/TestArt.h"

namespace fuselo {
namespace {

// Symbols for the label tests, each drawn with a placeholder text that shows whether a translation
// replaced it. The NewTransText clips carry the text's id as the name of their field, while the
// NewTransText_v2 symbols carry it as their own name. The labels on the frames of translation_18
// are language codes.
constexpr const char* LABELS = R"(
  <symbol name="page">
    <clip class="NewTransText" name="label">
      <text name="translation_52" y="100" width="150" height="60" size="28">drawn</text></clip>
    <clip class="NewTransText" name="wide">
      <text name="translation_52" y="200" width="600" height="60" size="28">drawn</text></clip>
    <clip class="NewTransText" name="unknown"><text name="translation_29">drawn</text></clip>
    <clip class="NewTransText" name="sliver"><text name="translation_52" width=".1"/></clip>
    <clip class="NewTransText" name="noField"><layer draw="dot"/></clip>
    <layer name="box" symbol="NewCountriesBox" x="300" y="8"/>
    <layer name="lowBox" symbol="NewCountriesBox" x="500" y="480"/>
    <layer name="logo" symbol="NewLogo" y="300"/>
    <layer name="rights" symbol="NewCopyRight" y="400"/>
    <layer name="social" symbol="Lumba"/>
  </symbol>
  <symbol name="translation_18" class="NewTransText_v2" frames="5">
    <for var="n code" in="1 en-US, 2 pt-BR, 3 fr-FR, 4 ru-RU, 5 ot-OT">
      <text from="{n}" to="{n}" size="19">drawn {code}</text><label at="{n}" name="{code}"/>
    </for>
  </symbol>
  <symbol name="translation_64" class="NewTransText_v2"><text>drawn</text></symbol>)";

struct LanguageTest : ShellTest {
    // Binds the label classes before the symbol is made, as the art refers to them by name. The
    // art is added only while the library lacks the symbol, so several symbols can be shown in one
    // test.
    static Ref<Clip> show(std::string_view symbol) {
        bindBrandingClasses();
        if (!theLibrary().hasSymbol(symbol)) {
            addTestArt(LABELS);
        }
        auto clip = theLibrary().createSymbol(symbol);
        theStage().addChild(clip);
        return clip;
    }

    // Takes the topmost child of the stage as the open language list, so it works only while a
    // list is open. The rows are in the list's second child and are named by language code.
    static Ref<DisplayObject> rowOf(std::string_view code) {
        const auto list = theStage().childAs<Container>(theStage().numChildren() - 1);
        return list->childAs<Container>(1)->child(code);
    }

    static BrandingManager& kit() { return BrandingManager::getInstance(); }
};

TEST_F(LanguageTest, TheSystemsLanguageHoldsUntilThePlayerChoosesAnother) {
    restart("de_AT.UTF-8");
    auto page = show("page");
    // Captures the variable and not the clip, so it reads the new page after the restart below.
    const auto label = [&] { return page->field("label.translation_52")->text(); };
    EXPECT_EQ(label(), "drawn");
    connect();
    EXPECT_EQ(label(), "ANLEITUNG");
    // The table has no text for this id, so the drawn one stays.
    EXPECT_EQ(page->field("unknown.translation_29")->text(), "drawn");

    clickOn(page->child("box"));
    // The box stands at y = 8 and its list opens downwards. The lower box at y = 480 opens its
    // list upwards, so the rows there lie above it.
    EXPECT_GT(rowOf("id-ID")->localToGlobal({}).y, 29);
    clickOn(rowOf("pl-PL"));
    EXPECT_EQ(label(), "JAK GRAĆ");
    EXPECT_EQ(theStage().numChildren(), 1);

    clickOn(page->child("lowBox"));
    EXPECT_LT(rowOf("ru-RU")->localToGlobal({}).y, 480);
    // A click outside the list closes it without choosing a language.
    clickAt({5, 5});
    EXPECT_EQ(theStage().numChildren(), 1);

    page.reset();
    restart("de");
    connect();
    page = show("page");
    // The system asks for German again, but the choice made in the earlier run wins.
    EXPECT_EQ(label(), "JAK GRAĆ");
    page->removeFromParent();
    kit().setLanguage("fr-FR");
    // A label that has left the stage no longer follows the language.
    EXPECT_EQ(label(), "JAK GRAĆ");
}

TEST_F(LanguageTest, ASystemLocaleFindsItsNearestLanguage) {
    // Underscores and hyphens count alike. A locale without an exact match goes to one of the same
    // language, as pt-PT does to pt-BR, and an unknown or empty one goes to en-US.
    for (const auto& [locale, nearest] : {std::pair{"en_GB", "en-GB"},
                                          {"en", "en-US"},
                                          {"pt-PT", "pt-BR"},
                                          {"ja-JP", "en-US"},
                                          {"", "en-US"}}) {
        EXPECT_EQ(nearestLanguage(locale).code, nearest);
    }
}

TEST_F(LanguageTest, ALabelShrinksIntoItsBoxAndGrowsBack) {
    connect();
    const auto page = show("page");
    const auto field = page->field("label.translation_52");
    const auto wide = page->field("wide.translation_52");
    const TextFormat english = field->format();
    // The wide field has room to spare, so its size changes only by the 4 points that ru-RU and
    // tr-TR take off: 28 - 4 = 24. The row for en-US must stay last, because the format after the
    // loop is compared with the English one taken before it.
    for (const auto& [code, wideSize] :
         {std::pair{"ru-RU", 24.0}, {"tr-TR", 24.0}, {"fr-FR", 28.0}, {"en-US", 28.0}}) {
        kit().setLanguage(code);
        EXPECT_LE(field->textWidth(), 150) << code;
        // The lower limit catches a text that is shrunk more than its box demands.
        EXPECT_GT(field->textWidth(), 130) << code;
        // The box starts at y = 100 and is 60 high, so the text stays centred on 130 whatever its
        // size.
        EXPECT_DOUBLE_EQ(field->y() + field->textHeight() / 2, 130) << code;
        EXPECT_EQ(wide->format().size, wideSize) << code;
    }
    EXPECT_EQ(field->format(), english);
    // No size would fit a width of 0.1, so the shrinking stops at 1.
    EXPECT_EQ(show("page")->field("sliver.translation_52")->format().size, 1);
}

TEST_F(LanguageTest, AFramedLabelPicksTheNearestFrameOrTheTablesText) {
    connect();
    const auto framed = show("translation_18");
    const auto bare = show("translation_64");
    // The first three codes have a frame of the same language and show its drawn text. Russian has
    // a frame too but takes the table's text, 4 points smaller: 19 - 4 = 15. Swedish has no frame
    // and takes the table's text at the drawn size.
    for (const auto& [code, text, size] : {std::tuple{"en-GB", "drawn en-US", 19},
                                           {"pt-PT", "drawn pt-BR", 19},
                                           {"fr", "drawn fr-FR", 19},
                                           {"ru-RU", "НАЗАД", 15},
                                           {"sv-SE", "TILLBAKA", 19}}) {
        kit().setLanguage(code);
        EXPECT_EQ(framed->childAs<TextField>(0)->text(), text);
        EXPECT_EQ(framed->childAs<TextField>(0)->format().size, size);
    }
    // A symbol without frame labels has nothing to pick from, so it shows the table's text for the
    // last language set above.
    EXPECT_EQ(bare->childAs<TextField>(0)->text(), "NÄSTA");
}

/// A label that answers every id with one text. The game's table cannot hold a single blank, since
/// it drops the white space around its texts.
template <class Label>
class Dictated : public Label {
public:
    // Each instantiation has its own copy of this, so the framed and the plain label must both be
    // given their answer.
    static inline LocalizedString answer;

private:
    std::optional<LocalizedString> translation(std::string_view /*id*/) const override {
        return answer;
    }
};

TEST_F(LanguageTest, AnEmptyOrBlankTextIsSetByEachLabelsOwnRule) {
    struct Case {
        const char* symbol;
        const char* language;
        const char* value;
        const char* text;
        bool inTableFont;
    };
    // An empty answer clears the Russian and Turkish frames in the table's font, while German
    // falls back to the ot-OT frame. A blank replaces the drawn "ru-RU" but leaves "drawn text",
    // which already contains one. The plain field takes either answer as it is, and changes its
    // font for Russian but not for English.
    const std::array CASES{Case{"framed", "ru-RU", "", "", true},
                           Case{"framed", "tr-TR", "", "", true},
                           Case{"framed", "de-DE", "", "ot-OT", false},
                           Case{"framed", "ru-RU", " ", " ", false},
                           Case{"framed", "de-DE", " ", " ", false},
                           Case{"framedWithBlank", "ru-RU", " ", "drawn text", false},
                           Case{"field", "ru-RU", "", "", true},
                           Case{"field", "en-US", "", "", false},
                           Case{"field", "ru-RU", " ", " ", true}};
    connect();
    bindBrandingClasses();
    theLibrary().bindClass<Dictated<NewTransText_v2>>("DictatedFramed");
    theLibrary().bindClass<Dictated<NewTransText>>("DictatedField");
    addTestArt(R"(
      <symbol name="framed" class="DictatedFramed" frames="3">
        <for var="n code" in="1 ru-RU, 2 tr-TR, 3 ot-OT">
          <text from="{n}" to="{n}" size="19">{code}</text><label at="{n}" name="{code}"/>
        </for>
      </symbol>
      <symbol name="framedWithBlank" class="DictatedFramed">
        <text size="19">drawn text</text><label at="1" name="ru-RU"/></symbol>
      <symbol name="field" class="DictatedField">
        <text name="any" width="150" height="60" size="28">drawn</text></symbol>)");
    for (const Case& test : CASES) {
        SCOPED_TRACE(concat(test.symbol, " ", test.language, " '", test.value, "'"));
        kit().setLanguage(test.language);
        Dictated<NewTransText>::answer =
            Dictated<NewTransText_v2>::answer = {test.value, "arial bold", true};
        const auto label = theLibrary().createSymbol(test.symbol);
        // Read before the label joins the stage, while it still has its drawn format. From this
        // the expected one is worked out: in the table's font, 19 becomes 15 and 28 becomes 24.
        TextFormat format = label->childAs<TextField>(0)->format();
        if (test.inTableFont) {
            format.font = "arial bold";
            format.bold = true;
            format.size -= 4;
        }
        theStage().addChild(label);
        EXPECT_EQ(label->childAs<TextField>(0)->text(), test.text);
        EXPECT_EQ(label->childAs<TextField>(0)->format(), format);
        label->removeFromParent();
    }
}

TEST_F(LanguageTest, BrandedClipsFillThemselvesOnlyWhenTheKitIsReady) {
    const auto page = show("page");
    int adverts = 0;
    kit().requestOnGameAd({wholeRun(), [&] { ++adverts; }});
    EXPECT_FALSE(kit().createComponent("BrandLogo") || kit().showBrandingBar());
    EXPECT_EQ(kit().getLocalizedString("translation_18"), "");
    EXPECT_FALSE(page->child("social")->visible());

    connect();
    kit().requestOnGameAd({wholeRun(), [&] { ++adverts; }});
    // The first request came before the kit was ready. A total of two shows that it was neither
    // lost nor answered twice.
    EXPECT_EQ(adverts, 2);
    EXPECT_EQ(page->clip("logo")->childAs<Clip>(0)->getChildAt(0)->symbolName(), "BrandLogo");
    EXPECT_EQ(page->clip("rights")->getChildAt(0)->filters().size(), 1U);
    EXPECT_FALSE(kit().createComponent("Brand_LT"));
}

/// A component that the brand system cannot make.
struct Unmakeable : Clip {
    // Throwing here makes the creation of the whole symbol fail, as it would for a component with
    // broken art.
    Unmakeable() { throw Error("this component is out of stock"); }
};

TEST_F(LanguageTest, WhatTheKitCannotMakeIsLeftOutAndAnAdvertWithoutItIsOverAtOnce) {
    bindBrandingClasses();
    theLibrary().bindClass<Unmakeable>("Unmakeable");
    addTestArt(std::string(LABELS) + R"(<symbol name="BrandLogo" class="Unmakeable"/>)");
    connect();
    const auto logo = show("page")->clip("logo")->childAs<Clip>(0);
    // The failed logo leaves its holder empty but visible, and the error does not reach the page.
    EXPECT_EQ(logo->numChildren(), 0);
    EXPECT_TRUE(logo->visible());

    // The services answered before the kit was made, so it never gets their brand system.
    restart();
    VexaSetting::instance().init(theStage(), "fuselo_6", false, Root::VEXA_ID(),
                                 &Root::LANGUAGE_PACKAGE());
    host->runFrames(2);
    ASSERT_TRUE(services().isReady());
    int adverts = 0;
    kit().requestOnGameAd({wholeRun(), [&] { ++adverts; }});
    // No frame has run since the request, so the callback came from within the call itself.
    EXPECT_EQ(adverts, 1);
    EXPECT_FALSE(kit().isReady());
}

TEST_F(LanguageTest, EveryTextIsThereInEveryLanguageAndCanBeDrawn) {
    const LocalizationPack& pack = Root::LANGUAGE_PACKAGE();
    ASSERT_EQ(pack.translation().children.size(), 110U);
    EXPECT_EQ(pack.translation().children.front().children.size(), 19U);
    for (const XmlElement* table : {&pack.translation(), &pack.notices()}) {
        for (const XmlElement& item : table->children) {
            // English decides whether a text has the marker for two numbers. Each other language
            // must then agree, or the numbers would have no place to go.
            const bool hasMarker = contains(item.child("en-US").text(), "[X]/[X]");
            for (const Language& language : LANGUAGES) {
                const XmlElement& entry = item.child(language.code);
                SCOPED_TRACE(concat(item.attribute("id"), " ", language.code));
                EXPECT_NE(entry.text(), "");
                EXPECT_EQ(contains(entry.text(), "[X]/[X]"), hasMarker);
                // The glyphs are looked up in the font that the entry itself names, as this can
                // differ between languages.
                EXPECT_TRUE(Fonts::hasGlyphs(entry.attribute("fontName"), entry.text()));
            }
        }
    }
}

TEST_F(LanguageTest, ATextLeavesOutTheWhiteSpaceAroundItInTheTable) {
    connect();
    for (const auto& [code, id, text] :
         {std::tuple{"en-GB", "translation_106", "Yay! Upload successful!"},
          {"pl-PL", "translation_13", "BOISKO"},
          {"fr-FR", "translation_71", "PAUSE"},
          {"tr-TR", "translation_5", "BÖLÜM [X]/[X] TAMAMLANDI!"}}) {
        kit().setLanguage(code);
        EXPECT_EQ(kit().getLocalizedString(id), text) << code;
    }
}

// Walks a clip and its children and collects one label for each pair of field name and field
// width. The caller passes the same set for each symbol, so a label used at the same width on
// several screens is taken once, while a narrower one is taken again because its text may shrink
// further.
void collectLabels(const Ref<Container>& container, std::set<std::string>& seen,
                   std::vector<Ref<Clip>>& labels) {
    const auto clip = std::dynamic_pointer_cast<Clip>(container);
    if (std::dynamic_pointer_cast<TranslatedClip>(container)) {
        const auto field = clip->childAs<TextField>(0);
        if (seen.insert(concat(field->name(), " ", numberText(field->width()))).second) {
            labels.push_back(clip);
        }
    }
    constexpr int FRAMES_WITH_OWN_LABELS = 10;
    // Clips with more than 10 frames, and containers that are no clips, are searched only in their
    // present state. This also keeps the null clip away from gotoAndStop below.
    const int frames =
        clip && clip->totalFrames() <= FRAMES_WITH_OWN_LABELS ? clip->totalFrames() : 1;
    // A child that stays through several frames is entered only once.
    std::set<Ref<Container>> visited;
    for (int frame = 1; frame <= frames; ++frame) {
        if (frames > 1) {
            clip->gotoAndStop(frame);
        }
        for (int index = 0; index < container->numChildren(); ++index) {
            if (const auto child = container->childAs<Container>(index);
                child && visited.insert(child).second) {
                collectLabels(child, seen, labels);
            }
        }
    }
}

TEST_F(LanguageTest, EveryLabelOfTheScreensIsKnownAndStaysReadable) {
    connect();
    bindBrandingClasses();
    std::set<std::string> seen;
    std::vector<Ref<Clip>> labels;
    for (const std::string& name : theLibrary().index().symbolNames()) {
        if (name.starts_with("Art_") || name.ends_with("Animation")) {
            collectLabels(theLibrary().createSymbol(name), seen, labels);
        }
    }
    // Guards against a search that finds nothing, which would let the loops below pass without
    // checking a label.
    EXPECT_GT(labels.size(), 80U);
    for (const Ref<Clip>& label : labels) {
        // Labels follow the language only while they are on the stage.
        theStage().addChild(label);
    }
    for (const Language& language : LANGUAGES) {
        kit().setLanguage(language.code);
        for (const Ref<Clip>& label : labels) {
            const auto field = label->childAs<TextField>(0);
            EXPECT_EQ(field->text(), kit().getLocalizedString(field->name())) << field->name();
            // Long texts are shrunk to fit their boxes, and this is the smallest size accepted as
            // readable.
            EXPECT_GE(field->drawnFontSize(), 8.5)
                << language.code << " " << field->name() << " " << field->text();
        }
    }
}

}  // namespace
}  // namespace fuselo
