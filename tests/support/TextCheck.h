#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Localization.h"
#include "engine/render/RichText.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiText.h"
#include "game/ui/TermKeys.h"
#include "tests/support/LayoutCheck.h"

namespace text_check {

/// The categories of the game's term keys ("Common" of "Common/Yes"): the first part of a key
/// a text may be mistaken for.
inline std::set<std::string> termCategories() {
    std::set<std::string> out;
    for (auto key : Halvo::TermKeys::All())
        out.insert(std::string(key.substr(0, key.find('/'))));
    return out;
}

/// The words of a text: runs of Latin letters (accented ones included), lower-cased, of at
/// least two letters. Rich-text tags do not count.
inline std::vector<std::string> words(std::string_view text) {
    const std::string plain = engine::RichText::plain(text);
    std::vector<std::string> out;
    std::string word;
    std::size_t letters = 0;
    auto flush = [&] {
        if (letters >= 2)
            out.push_back(word);
        word.clear();
        letters = 0;
    };
    for (std::size_t i = 0; i < plain.size();) {
        const auto c = static_cast<unsigned char>(plain[i]);
        char32_t cp = c;
        std::size_t n = 1;
        if (c >= 0xC0 && c < 0xE0 && i + 1 < plain.size()) {
            cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(plain[i + 1]) & 0x3F);
            n = 2;
        } else if (c >= 0xE0) {
            n = c >= 0xF0 ? 4 : 3;
            cp = 0xFFFF;  // no letter of a Latin alphabet
        }
        const bool ascii = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool latin = cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7;
        if (ascii || latin) {
            if (c >= 'A' && c <= 'Z')
                word += static_cast<char>(c - 'A' + 'a');
            else if (cp >= 0xC0 && cp <= 0xDE) {  // Latin-1 capitals: the small letter
                const char32_t small = cp + 0x20;
                word += static_cast<char>(0xC0 | (small >> 6));
                word += static_cast<char>(0x80 | (small & 0x3F));
            } else
                word.append(plain, i, n);
            ++letters;
        } else {
            flush();
        }
        i += n;
    }
    flush();
    return out;
}

/// Every word of every text of the language `code`; a plural choice gives the words of its
/// branches. The tables' current language is left as it was.
inline std::set<std::string> vocabulary(engine::Localization& tables, const std::string& code) {
    const std::string before = tables.currentCode();
    tables.setLanguage(code);
    std::set<std::string> out;
    for (const std::string& key : tables.keysOf(code)) {
        const std::string text = tables.text(key);
        if (!engine::Localization::isMessagePattern(text)) {
            for (const std::string& w : words(text))
                out.insert(w);
            continue;
        }
        for (const char* n : {"0", "1", "2"}) {
            engine::LocaleFormat::Arguments args;
            for (const char* name :
                 {"0", "1", "2", "3", "X", "Y", "quantityCurrent", "quantityMax"})
                args[name] = n;
            for (const std::string& w : words(tables.fillNamed(text, args)))
                out.insert(w);
        }
    }
    tables.setLanguage(before);
    return out;
}

/// Whether `text` is a term key itself ("menu/Play"): what a missing term shows.
inline bool looksLikeKey(const std::string& text, const std::set<std::string>& categories) {
    const std::size_t slash = text.find('/');
    return slash != std::string::npos && text.find(' ') == std::string::npos &&
           categories.count(text.substr(0, slash)) > 0;
}

/// What a screen in one language may show: the words of that language's table (and the
/// languages' own names), never a word only another table holds, never a raw term key.
class LanguageCheck {
public:
    LanguageCheck(engine::Localization& tables, const std::string& code,
                  std::set<std::string> keyCategories)
        : code_(code), categories_(std::move(keyCategories)) {
        words_ = vocabulary(tables, code);
        for (const std::string& name : tables.languages())
            for (const std::string& w : words(name))
                words_.insert(w);
        words_.insert("halvo");  // the game's name, the same everywhere
        for (const std::string& other : tables.codes())
            if (other != code)
                for (const std::string& w : vocabulary(tables, other))
                    if (!words_.count(w))
                        foreign_.insert(w);
    }

    /// Lets the words of `text` pass: names that come from elsewhere than the tables (the
    /// offline leaderboards' filler players).
    void allow(const std::string& text) {
        for (const std::string& w : words(text)) {
            words_.insert(w);
            foreign_.erase(w);
        }
    }

    /// The problems of the texts shown under the roots `roots`, each starting with `where`.
    std::vector<std::string> problems(engine::Engine& e, const std::vector<std::string>& roots,
                                      const std::string& where) {
        std::vector<std::string> out;
        for (const std::string& root : roots) {
            engine::GameObject* o = e.find(root);
            if (!o)
                continue;
            layout_check::forEachShownText(*o, [&](engine::GameObject& at, engine::UiText& t) {
                for (std::string& p : textProblems(t.text, where + ": " + at.name()))
                    out.push_back(std::move(p));
            });
        }
        return out;
    }

    /// The problems of one text, each starting with `where`.
    std::vector<std::string> textProblems(const std::string& text, const std::string& where) {
        std::vector<std::string> out;
        ++checked;
        const std::string in = where + ": ";
        if (looksLikeKey(text, categories_))
            out.push_back(in + "shows the key " + text);
        for (const std::string& w : words(text)) {
            if (!words_.count(w))
                out.push_back(in + "\"" + w + "\" is in no " + code_ + " text: " + text);
            else if (foreign_.count(w))
                out.push_back(in + "\"" + w + "\" belongs to another language: " + text);
        }
        return out;
    }

    int checked = 0;

private:
    std::string code_;
    std::set<std::string> categories_;
    std::set<std::string> words_, foreign_;
};

}  // namespace text_check
