/*
 * Runs short strings through the markup parser, its escaper and the UTF-8 helpers and compares the
 * text, style and offsets that come back. Offsets count bytes of the source while sizes count
 * characters, so a two-byte letter such as é moves the two apart.
 */
#include "engine/text/markup.h"

#include <gmock/gmock.h>

#include "engine/text/utf8.h"

namespace reef {
namespace {

TEST(MarkupTest, OnlyWellFormedTagsDisappear) {
    // An opening tag needs no partner to vanish, but a closing tag with nothing open stays as
    // text. Each undecodable byte becomes its own mark, so the three bytes of a surrogate give
    // three.
    const std::pair<std::string, std::string> cases[] = {
        {"for <b>1,000</b> credits", "for 1,000 credits"},
        {"<color=#EB96F2>id</color> <i>x", "id x"},
        {"a < b > c <u>", "a < b > c <u>"},
        {"</b></color><color=#12>", "</b></color><color=#12>"},
        {"<color=<b>x<", "<color=x<"},
        {"a\n\rb\r\nc\rd\n\ne", "a\nb\nc\nd\n\ne"},
        {"\xff\xc0\x80z\xe3\x81", "���z��"},
        {"\xed\xa0\x80", "���"},
        {"é鮫🦈", "é鮫🦈"},
    };
    for (const auto& [source, seen] : cases) EXPECT_EQ(StripMarkup(source), seen);
}

TEST(MarkupTest, TagsNestAndCharactersKnowWhereTheyCameFrom) {
    const auto characters = ParseMarkup("<color=#ff0000>é<b><color=#00ff00>b</color>c</b></color>d", true);

    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[0].offset, 15u);
    EXPECT_EQ(characters[1].color, Color::green);
    // Closing the inner color brings back the outer red, and bold lasts until its own closing tag.
    EXPECT_EQ(characters[2].color, Color::red);
    EXPECT_TRUE(characters[2].bold);
    EXPECT_FALSE(characters[3].bold || characters[3].color);
}

TEST(MarkupTest, EscapedTextShowsLiterallyAndCannotCloseTheTagAroundIt) {
    const std::string name = "</b><lt><color=#ff0000>x<";

    EXPECT_EQ(StripMarkup("<b>" + EscapeMarkup(name) + "</b>"), name);
    EXPECT_EQ(ParseMarkup(name, false).size(), name.size());
}

TEST(Utf8Test, StepsOverWholeCharactersAndSingleBadBytes) {
    const std::string text = "aé\x80🦈";
    std::vector<std::size_t> backward;
    for (std::size_t offset = text.size(); offset > 0;) backward.push_back(offset = PreviousCharacter(text, offset));

    // The characters start at bytes 0, 1, 3 and 4, since é takes two bytes and the stray 0x80
    // counts as a character of one.
    EXPECT_THAT(backward, testing::ElementsAre(4, 3, 1, 0));
    EXPECT_EQ(NextCharacter(text, 4), text.size());
    EXPECT_EQ(CountCharacters(text), 4u);
}

}  // namespace
}  // namespace reef
