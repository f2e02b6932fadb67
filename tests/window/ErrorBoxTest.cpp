#include <gtest/gtest.h>

#include "engine/sdl/ErrorBox.h"

using engine::ErrorBox;

TEST(ErrorBox, BreaksLongLinesAtSpacesCountingCharactersAndPlainsNarrowSpaces) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* lines;
    } cases[] = {
        {"short", 10, "short"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"a unbreakablewordhere b", 5, "a\nunbreakablewordhere\nb"},
        {"kept\nbreak here now", 10, "kept\nbreak here\nnow"},
        // Ten letters, each two bytes: one line of ten characters.
        {"éééééééééé ab", 10, "éééééééééé\nab"},
        {"éééé ab", 7, "éééé ab"},
        {"fin\u202f; suite", 40, "fin\u00a0; suite"},
        {"un deux\u202f; trois", 8, "un\ndeux\u00a0;\ntrois"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorBox::boxText(c.text, c.width), c.lines) << c.text;
}
