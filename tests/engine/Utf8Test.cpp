#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf8.h"

namespace {

struct Case {
    std::string text;
    std::size_t characters;
    std::string ascii;
};

TEST(Utf8, CountsCharactersAndWritesThoseOutsideAsciiAsOneQuestionMark) {
    const Case cases[] = {
        {"", 0, ""},
        {"abc", 3, "abc"},
        {"Étape", 5, "?tape"},
        {"quitter\u202f?", 9, "quitter??"},
        {"\xF0\x9F\x98\x80!", 2, "?!"},  // four bytes, one character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::utf8::characters(c.text), c.characters) << c.text;
        EXPECT_EQ(engine::utf8::asciiOrQuestionMarks(c.text), c.ascii) << c.text;
    }
}

}  // namespace
