#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using uitest::UiScene;

TEST(TextTest, RichTextTagsStyleTheTextAndUnknownTagsStayLiteral) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    const Case cases[] = {
        {"<b>bold</b> and <i>it</i>", "bold and it"},
        {"<color=#FF0000>red</color><color=#00FF0080>half</color><color=white>w</color>", "redhalfw"},
        {"<size=30>big</size>", "big"},
        {"<link=shop>Shop</link> <link=\"terms\">terms</link>", "Shop terms"},
        {"<u>under</u>", "<u>under</u>"},
        {"a < b > c", "a < b > c"},
        {"<color=nocolour>x</color>", "<color=nocolour>x</color>"},  // a bad value stays text, so does its closer
        {"</b>stray", "</b>stray"},
        {"<size=-3>neg</size>", "<size=-3>neg</size>"},
        {"<b>unclosed", "unclosed"},
    };
    for (const Case& c : cases) {
        RichText r = RichText::parse(c.markup, true, 10, Color(1, 1, 1, 1));
        EXPECT_EQ(r.plainText(), c.plain) << c.markup;
    }
    RichText r = RichText::parse("<b>a<color=#FF0000>b<size=20>c</size></color></b>d", true, 10, Color(1, 1, 1, 1));
    ASSERT_EQ(r.glyphs.size(), 4u);
    EXPECT_TRUE(r.glyphs[0].bold);
    EXPECT_EQ(r.glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(r.glyphs[2].size, 20);
    EXPECT_TRUE(r.glyphs[2].bold);
    EXPECT_FALSE(r.glyphs[3].bold);
    EXPECT_EQ(r.glyphs[3].color, Color(1, 1, 1, 1));
    EXPECT_EQ(RichText::parse("<b>x</b>", false, 10, Color()).plainText(), "<b>x</b>");
}

TEST(TextTest, WrapsOnSpacesAlignsAndTruncates) {
    UiScene s;
    auto* t = s.add<Text>("t", s.root(), {0, 0}, {100, 45});  // 10 units a line, two lines of 20
    t->setFontSize(20);
    t->setText("aaaaaa bbbbbb cccc");
    TextLayout l = t->layout();
    EXPECT_EQ(l.lineCount, 2);  // "cccc" does not fit the height
    EXPECT_FLOAT_EQ(l.height, 40);
    t->setVerticalOverflow(VerticalWrapMode::Overflow);
    l = t->layout();
    ASSERT_EQ(l.lineCount, 3);
    // Upper left: the third line starts at the left edge, two line heights down.
    const TextGlyphBox& c = l.boxes[14];  // first 'c'
    EXPECT_EQ(l.content.glyphs[size_t(c.glyph)].unit, u'c');
    EXPECT_EQ(c.line, 2);
    EXPECT_FLOAT_EQ(c.rect.x, 0);
    EXPECT_FLOAT_EQ(c.rect.yMax(), 45 - 40);
    t->setAlignment(TextAnchor::LowerRight);
    l = t->layout();
    const TextGlyphBox& last = l.boxes.back();
    EXPECT_FLOAT_EQ(last.rect.xMax(), 100);
    EXPECT_FLOAT_EQ(last.rect.y, 0);  // the block sits on the bottom and overflows upwards
    // A word wider than the line breaks between characters; no wrap keeps one line.
    t->setText("abcdefghijklmnop");
    EXPECT_EQ(t->layout().lineCount, 2);
    t->setHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->layout().lineCount, 1);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 160);
}

TEST(TextTest, BestFitShrinksUntilTheTextFits) {
    UiScene s;
    auto* t = s.add<Text>("t", s.root(), {0, 0}, {100, 20});
    t->setText("0123456789");
    t->setResizeTextForBestFit(true);
    t->setResizeTextMinSize(4);
    t->setResizeTextMaxSize(40);
    EXPECT_FLOAT_EQ(t->layout().fontSize, 20);  // 10 units of 10 fill the width, one line of 20
    t->setResizeTextMaxSize(12);
    EXPECT_FLOAT_EQ(t->layout().fontSize, 12);
}

TEST(TextTest, LinkUnderAPointIsFoundByItsGlyphs) {
    UiScene s;
    auto* t = s.add<Text>("terms", s.root(), {100, 100}, {300, 40});
    t->setFontSize(20);  // glyphs 10 wide, lines 20 high
    t->setText("Read <link=tos><color=#3366FF>terms</color></link> or <link=privacy>privacy</link>\nnext line");
    // "Read " is 5 glyphs: "terms" spans x 150..200 on the top line (y 120..140).
    struct Case {
        Vector2 point;
        const char* expected;
    };
    const Case cases[] = {
        {{155, 130}, "tos"},   {{199, 139}, "tos"},     {{145, 130}, ""},  {{205, 130}, ""},
        {{245, 125}, "privacy"}, {{155, 110}, ""},      {{50, 50}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(t->findLinkAt(c.point, nullptr), c.expected) << c.point.x << "," << c.point.y;
    // After a scale change the same screen point finds the same glyphs of the scaled text.
    s.canvas->setScaleFactor(2);
    EXPECT_EQ(t->findLinkAt({310, 260}, nullptr), "tos");
}
