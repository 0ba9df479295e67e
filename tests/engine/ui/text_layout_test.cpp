/*
 * Lays out short texts with a simple measure and checks line breaks, shrinking and alignment. At
 * size 10 every character is 10 wide, so an area 50 wide holds five, and the results can be
 * counted by hand. A last test decodes whole and broken UTF-8.
 */
#include "engine/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

/// Every character is one em wide.
TextLayout Set(std::u32string_view text, Vec2 area, const TextStyle& style) {
    return SetInLines(text, area, style, [](char32_t, char32_t) { return 1.0F; });
}

/// The glyphs, with a bar wherever a new line starts.
std::u32string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        if (i > 0 && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) lines += U'|';
        lines += layout.glyphs[i].character;
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereEachLanguageAllows) {
    // A comma or closing quote may not start a line, nor an opening quote end one, so a line can
    // break after four characters where five would fit.
    const std::pair<std::u32string_view, std::u32string_view> cases[] = {
        {U"ab cd efg", U"abcd|efg"},
        {U"ab\ncd", U"ab|cd"},
        {U"make-up", U"make-|up"},
        {U"abcdefg", U"abcde|fg"},
        {U"今天天气真好啊", U"今天天气真|好啊"},
        {U"今天天气好，走", U"今天天气|好，走"},
        {U"她说了声“好”", U"她说了声|“好”"},
        {U"你好呀Alba", U"你好呀|Alba"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(Set(text, {50, 100}, {.size = 10})), lines);
}

TEST(TextLayout, ShrinksBeforeItCutsAWordAndAdmitsWhenThatIsNotEnough) {
    const TextLayout shrunk = Set(U"abcdefg", {50, 100}, {.size = 10, .minSize = 5});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_EQ(shrunk.lines, 1);
    // Seven letters in a width of 50 allow a size of 50 / 7, about 7.1.
    EXPECT_NEAR(shrunk.size, 7, 0.3);

    const TextLayout tooLong = Set(U"abcdefghijkl", {50, 100}, {.size = 10, .minSize = 5, .wrap = false});
    EXPECT_FALSE(tooLong.fits);
    EXPECT_EQ(tooLong.size, 5);
}

TEST(TextLayout, AlignsTheInkAndNotTheBlankAtALinesEnd) {
    // The first line is "abc", 30 wide, which leaves 50 - 30 = 20. Counting the blank after it
    // would give 10.
    EXPECT_FLOAT_EQ(Set(U"abc defg", {50, 100}, {.size = 10, .align = Align::Right}).glyphs[0].pen.x, 20);
    EXPECT_FLOAT_EQ(Set(U"abc defg", {50, 100}, {.size = 10}).glyphs[0].pen.x, 10);
}

TEST(Utf8, ReplacesWhatIsBrokenAndGoesOn) {
    EXPECT_EQ(DecodeUtf8("aé中😀"), U"aé中😀");
    // The stray byte gives one mark, and so does each of the two bytes of the unfinished
    // character.
    EXPECT_EQ(DecodeUtf8("\x80z\xE4\xB8"), U"\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
