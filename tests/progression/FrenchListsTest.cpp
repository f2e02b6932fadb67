// `--list` under a French locale: every name and text of the catalogues in French.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/runner/App.h"
#include "engine/platform/Localization.h"
#include "game/ui/TermKeys.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/TestLanguages.h"
#include "tests/support/TextCheck.h"

namespace {

// The locale variables of a French system for as long as it lives.
class FrenchLocale {
public:
    FrenchLocale() {
        if (const char* was = std::getenv("LC_ALL"))
            before_ = was;
        setenv("LC_ALL", "fr_FR.UTF-8", 1);
    }
    ~FrenchLocale() {
        if (before_)
            setenv("LC_ALL", before_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> before_;
};

// Every text member of `j` ("name", "title", "help", "description", ...), with its path.
void texts(const nlohmann::json& j, const std::string& path,
           std::vector<std::pair<std::string, std::string>>& out) {
    static const std::set<std::string> shown = {"name", "title",       "hiddenTitle",
                                                "help", "description", "text"};
    if (j.is_array()) {
        for (std::size_t i = 0; i < j.size(); ++i)
            texts(j[i], path + "[" + std::to_string(i) + "]", out);
    } else if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (value.is_string() && shown.count(key))
                out.emplace_back(path + "." + key, value.get<std::string>());
            else
                texts(value, path + "." + key, out);
        }
    }
}

class FrenchLists : public testing::TestWithParam<std::string> {};

TEST_P(FrenchLists, GiveFrenchNamesAndTexts) {
    TempFolder data;
    FrenchLocale french;
    std::ostringstream out, err;
    ASSERT_EQ(halvo::app::runApp({"--headless", "--data-dir", data.path().string(), "--list",
                                  GetParam(), "--day", "3645"},
                                 out, err),
              0)
        << err.str();
    const nlohmann::json listed = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_FALSE(listed.is_discarded());
    std::vector<std::pair<std::string, std::string>> found;
    texts(listed, GetParam(), found);
    EXPECT_GE(found.size(), 3u);
    engine::Localization tables = TestLanguages::load();
    text_check::LanguageCheck check(tables, "fr", text_check::termCategories());
    for (const auto& [where, text] : found)
        for (const std::string& problem : check.textProblems(text, where))
            ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Catalogues, FrenchLists,
                         testing::Values("modes", "rewards", "achievements", "daily"));

}  // namespace
