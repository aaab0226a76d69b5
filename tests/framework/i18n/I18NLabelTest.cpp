/*
 * Checks the components that keep a plain or a rich label in step with the current language. A
 * localizer takes its key from the label's text unless one was set, remembers the label's own
 * look, and subscribes to the static language and font events; a language switch then replaces the
 * text and applies or withdraws the language's fonts. The later tests cover unsubscribing on
 * destruction, a localizer with no label to work on, and the two static helpers that compute
 * anchors and font sizes.
 */
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "framework/i18n/I18N.h"
#include "framework/i18n/I18NTMP_Text.h"
#include "framework/i18n/I18NText.h"
#include "framework/support/FrameworkTest.h"
#include "framework/support/LanguageSheet.h"

namespace framework {
namespace {

using engine::TextAlignment;
using engine::TextAlignmentOptions;
using engine::TextAnchor;

// Supplies a small sheet and two font entries: CN customises everything, EN nothing. Tests can
// thus go from CN to EN to see the label's own look return, and to JP or KO for a language with
// neither texts nor fonts.
class I18NLabelTest : public test::FrameworkTest {
protected:
    I18NLabelTest() {
        // The columns are key, CN text and EN text.
        test::UseLanguageSheet({{"^title", "标题", "Title"}, {"^count", "数量 {0}", "Count {0}"}});
        I18NFonts cn;
        cn.lang = LanguageCode::CN;
        cn.font = "cn-plain";
        cn.TMPfont = "cn-rich";
        cn.customLineSpacing = true;
        cn.lineSpacing = 1.5f;
        cn.customFontSizeOffset = true;
        cn.fontSizeOffsetPercent = 15;
        cn.customAlignment = true;
        cn.alignment = TextAlignment::Right;
        cn.TMPalignment = TextAlignmentOptions::Center;
        I18NFonts en;  // no fonts of its own, nothing customised
        en.lang = LanguageCode::EN;
        i18n.config.useCustomFonts = true;
        i18n.config.langFonts = {cn, en};
        // Comes after the list is assigned, so that the font entry for CN is looked up among these
        // two.
        i18n.setLanguage(LanguageCode::CN);
    }

    /// A plain label with its localizer; `setup` runs before the object becomes active.
    template <class Setup = void (*)(I18NText&)>
    engine::Text* MakeText(
        const std::string& text, Setup setup = [](I18NText&) {}) {
        engine::Node* node = engine::Node::Create("label");
        // The node stays inactive while it is put together, so that the text, the look and the
        // caller's setup are all in place when the localizer starts, reads the key and remembers
        // the defaults. Activating earlier would make it start on an unfinished label.
        node->SetActive(false);
        auto* label = node->AddComponent<engine::Text>();
        label->SetText(text);
        label->SetFont("default-font");
        label->SetFontSize(30);
        label->SetLineSpacing(1.0f);
        label->SetAlignment(TextAnchor::MiddleLeft);
        setup(*node->AddComponent<I18NText>());
        node->SetActive(true);
        return label;
    }

    // Same order as MakeText, for the rich label and its localizer. The size has a fraction on
    // purpose of the checks: the offset size is truncated to 35, while going back to the defaults
    // must restore 30.5 exactly. The font material is a further default that has to return
    // together with the font.
    engine::RichText* MakeRichText(const std::string& text) {
        engine::Node* node = engine::Node::Create("rich");
        node->SetActive(false);
        auto* label = node->AddComponent<engine::RichText>();
        label->SetText(text);
        label->SetFont("default-rich");
        label->SetFontMaterial("default-material");
        label->SetFontSize(30.5f);
        label->SetLineSpacing(0.0f);
        label->SetAlignment(TextAlignmentOptions::TopLeft);
        node->AddComponent<I18NTMP_Text>();
        node->SetActive(true);
        return label;
    }

    // Bound before the constructor body runs, which already edits its config, and after the base
    // fixture has been constructed.
    I18N& i18n = I18N::Instance();
};

TEST_F(I18NLabelTest, ALabelWithoutKeyShowsTheTranslationOfItsOwnText) {
    engine::Text* plain = MakeText("^title");
    engine::RichText* rich = MakeRichText("^title");
    EXPECT_EQ(plain->text(), "标题");
    EXPECT_EQ(rich->text(), "标题");
    auto* localizer = plain->GetComponent<I18NText>();
    EXPECT_EQ(localizer->key, "^title");
    EXPECT_TRUE(localizer->isValidKey);
    EXPECT_TRUE(localizer->initialized);
}

TEST_F(I18NLabelTest, LabelsFollowTheLanguage) {
    engine::Text* plain = MakeText("^title");
    engine::RichText* rich = MakeRichText("^title");
    // A key set in advance wins over the label's text, so "ignored" is not used, and params fill
    // the placeholder again after every switch.
    engine::Text* counted = MakeText("ignored", [](I18NText& l) {
        l.key = "^count";
        l.params = {"5"};
    });
    EXPECT_EQ(counted->text(), "数量 5");

    i18n.setLanguage(LanguageCode::EN);
    EXPECT_EQ(plain->text(), "Title");
    EXPECT_EQ(rich->text(), "Title");
    EXPECT_EQ(counted->text(), "Count 5");

    // The sheet has no JP text, so the labels show the missing-translation message with the key
    // instead of keeping the previous language's text.
    i18n.setLanguage(LanguageCode::JP);
    EXPECT_EQ(plain->text(), "Translation JP missing for ^title");
    EXPECT_EQ(rich->text(), "Translation JP missing for ^title");
}

TEST_F(I18NLabelTest, TextThatIsNotAKeyStaysAsItIs) {
    engine::Text* plain = MakeText("Hello");
    auto* localizer = plain->GetComponent<I18NText>();
    // The text is still taken over as the key; isValidKey is what tells that it has no
    // translation.
    EXPECT_EQ(localizer->key, "Hello");
    EXPECT_FALSE(localizer->isValidKey);
    EXPECT_EQ(plain->text(), "Hello");
}

TEST_F(I18NLabelTest, PlainLabelTakesTheLanguageFontsAndFallsBackToItsOwn) {
    engine::Text* plain = MakeText("^title");
    // Compares the four customisable properties together, because a switch must apply or withdraw
    // them as a set; `when` names the step in a failure message.
    auto expectLook = [&](const char* when, const char* font, int size, float spacing, TextAnchor anchor) {
        EXPECT_EQ(plain->font(), font) << when;
        EXPECT_EQ(plain->fontSize(), size) << when;
        EXPECT_FLOAT_EQ(plain->lineSpacing(), spacing) << when;
        EXPECT_EQ(plain->alignment(), anchor) << when;
    };
    // 30 grown by 15 % in whole numbers: 30 + 450 / 100 = 34.
    expectLook("created in CN", "cn-plain", 34, 1.5f, TextAnchor::MiddleRight);
    // EN has a font entry, but with an empty font name and all switches off, so every property
    // goes back to the label's own. The return to CN gives 34 again, not 39, because the offset
    // starts from the remembered 30 and does not build on the size last shown.
    i18n.setLanguage(LanguageCode::EN);
    expectLook("EN customises nothing", "default-font", 30, 1.0f, TextAnchor::MiddleLeft);
    i18n.setLanguage(LanguageCode::CN);
    expectLook("back in CN", "cn-plain", 34, 1.5f, TextAnchor::MiddleRight);
    // Here there is no entry for the language at all, a different path that must end in the same
    // defaults.
    i18n.setLanguage(LanguageCode::KO);
    expectLook("KO has no fonts", "default-font", 30, 1.0f, TextAnchor::MiddleLeft);
}

TEST_F(I18NLabelTest, RichLabelTakesTheLanguageFontsTruncatingTheSize) {
    engine::RichText* rich = MakeRichText("^title");
    // 30.5 grown by 15 % is 35.075, shown as 35.
    EXPECT_FLOAT_EQ(rich->fontSize(), 35.0f);
    EXPECT_EQ(rich->font(), "cn-rich");
    EXPECT_EQ(rich->fontMaterial(), "");  // the language font's own material
    EXPECT_FLOAT_EQ(rich->lineSpacing(), 1.5f);
    // The configured alignment replaces the rich label's whole, from TopLeft to Center, whereas a
    // plain label changes its horizontal side at most.
    EXPECT_EQ(rich->alignment(), TextAlignmentOptions::Center);

    i18n.setLanguage(LanguageCode::EN);
    EXPECT_FLOAT_EQ(rich->fontSize(), 30.5f);
    EXPECT_EQ(rich->font(), "default-rich");
    EXPECT_EQ(rich->fontMaterial(), "default-material");
    EXPECT_FLOAT_EQ(rich->lineSpacing(), 0.0f);
    EXPECT_EQ(rich->alignment(), TextAlignmentOptions::TopLeft);
}

TEST_F(I18NLabelTest, DontOverwriteKeepsTheLabelsOwnLookButStillTranslates) {
    // The flag is set in the setup step because the fonts are already applied when the object
    // becomes active.
    engine::Text* plain = MakeText("^title", [](I18NText& l) { l.dontOverwrite = true; });
    EXPECT_EQ(plain->font(), "default-font");
    EXPECT_EQ(plain->fontSize(), 30);
    // Leaving CN and coming back covers both withdrawing and applying the fonts; neither may touch
    // this label.
    i18n.setLanguage(LanguageCode::EN);
    i18n.setLanguage(LanguageCode::CN);
    EXPECT_EQ(plain->font(), "default-font");
    EXPECT_EQ(plain->alignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(plain->text(), "标题");
}

TEST_F(I18NLabelTest, SwitchingToTheSameLanguageChangesNothingOnTheLabel) {
    engine::Text* plain = MakeText("^title");
    int changes = 0;
    // Registered once the label is finished, so the changes made during its start are not counted.
    plain->onChanged.AddListener([&] { ++changes; });
    i18n.setLanguage(LanguageCode::CN);
    EXPECT_EQ(changes, 0);
    i18n.setLanguage(LanguageCode::EN);
    // Asks for some change rather than a number, since one switch may alter text, font, size,
    // spacing and alignment.
    EXPECT_GT(changes, 0);
}

TEST_F(I18NLabelTest, DestroyedLabelsUnsubscribe) {
    // The events are static and may hold other listeners, so the counts are compared with a
    // starting value and not with zero. Each label adds one listener to each event, hence + 2 for
    // the pair.
    const std::size_t languageBefore = I18N::OnLanguageChanged.listenerCount();
    const std::size_t fontBefore = I18N::OnFontChanged.listenerCount();
    engine::Text* plain = MakeText("^title");
    engine::RichText* rich = MakeRichText("^title");
    EXPECT_EQ(I18N::OnLanguageChanged.listenerCount(), languageBefore + 2);
    EXPECT_EQ(I18N::OnFontChanged.listenerCount(), fontBefore + 2);

    engine::Node::Destroy(plain->node());
    engine::Node::Destroy(rich->node());
    EXPECT_EQ(I18N::OnLanguageChanged.listenerCount(), languageBefore);
    EXPECT_EQ(I18N::OnFontChanged.listenerCount(), fontBefore);
    i18n.setLanguage(LanguageCode::EN);  // nobody left to reach
    engine->Step(0.016f);
}

TEST_F(I18NLabelTest, ALocalizerWithoutLabelWarnsAndStaysOut) {
    const std::size_t before = I18N::OnLanguageChanged.listenerCount();
    engine::Node* node = engine::Node::Create("bare");
    auto* localizer = node->AddComponent<I18NText>();
    EXPECT_FALSE(localizer->initialized);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "bare (I18NText): Text component was not found!"));
    EXPECT_EQ(I18N::OnLanguageChanged.listenerCount(), before);
    // Destroying a localizer that did not subscribe must not remove a listener either, so the
    // count is compared once more.
    engine::Node::Destroy(node);
    EXPECT_EQ(I18N::OnLanguageChanged.listenerCount(), before);
}

TEST(I18NTextAnchorTest, OnlyLeftOrRightAnchorsMoveAndOnlyToLeftOrRight) {
    // The vertical row always comes from the captured anchor and the side from the configuration,
    // but just when both are Left or Right. LowerLeft with Right gives LowerRight; a centre on
    // either hand leaves the captured anchor unchanged.
    const struct {
        TextAnchor captured;
        TextAlignment configured;
        TextAnchor expected;
    } cases[] = {
        {TextAnchor::UpperLeft, TextAlignment::Right, TextAnchor::UpperRight},
        {TextAnchor::UpperRight, TextAlignment::Left, TextAnchor::UpperLeft},
        {TextAnchor::MiddleLeft, TextAlignment::Right, TextAnchor::MiddleRight},
        {TextAnchor::MiddleRight, TextAlignment::Left, TextAnchor::MiddleLeft},
        {TextAnchor::LowerLeft, TextAlignment::Right, TextAnchor::LowerRight},
        {TextAnchor::LowerRight, TextAlignment::Left, TextAnchor::LowerLeft},
        {TextAnchor::LowerLeft, TextAlignment::Left, TextAnchor::LowerLeft},
        // A centred default stays, whatever is configured.
        {TextAnchor::UpperCenter, TextAlignment::Left, TextAnchor::UpperCenter},
        {TextAnchor::MiddleCenter, TextAlignment::Right, TextAnchor::MiddleCenter},
        {TextAnchor::LowerCenter, TextAlignment::Center, TextAnchor::LowerCenter},
        // A configured centre leaves any default as it is.
        {TextAnchor::UpperLeft, TextAlignment::Center, TextAnchor::UpperLeft},
        {TextAnchor::MiddleRight, TextAlignment::Center, TextAnchor::MiddleRight},
    };
    for (const auto& c : cases)
        EXPECT_EQ(I18NText::AlignedAnchor(c.captured, c.configured), c.expected)
            << engine::EnumName(c.captured) << " + " << engine::EnumName(c.configured);
}

TEST(I18NFontSizeTest, PlainSizesGrowInWholeNumbersAndRichSizesAreTruncated) {
    // The offset is an integer division that drops the fraction towards zero before it is added.
    // For 30 and -15 that is -450 / 100 = -4, giving 26; for 10 and 9 it is 90 / 100 = 0, so the
    // size stays 10.
    const struct {
        int size, percent, expected;
    } plain[] = {{30, 15, 34}, {30, -15, 26}, {20, 0, 20}, {24, 50, 36}, {10, 9, 10}};
    for (const auto& c : plain)
        EXPECT_EQ(I18NText::OffsetFontSize(c.size, c.percent), c.expected) << c.size << " " << c.percent;

    // Here the fraction is dropped from the finished size instead: 30 reduced by 15 % is 25.5 and
    // becomes 25, where the plain rule gives 26. Truncation applies even at 0 %, so 36.9 becomes
    // 36.
    const struct {
        float size;
        int percent;
        float expected;
    } rich[] = {{30.5f, 15, 35.0f}, {20.0f, 33, 26.0f}, {30.0f, -15, 25.0f}, {36.9f, 0, 36.0f}};
    for (const auto& c : rich)
        EXPECT_FLOAT_EQ(I18NTMP_Text::OffsetFontSize(c.size, c.percent), c.expected) << c.size << " " << c.percent;
}

}  // namespace
}  // namespace framework
