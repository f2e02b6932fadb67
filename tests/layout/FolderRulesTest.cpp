// The game's folders include each other in the order the README's layout section gives, with
// only the upward calls it lists, each through the one header it names, and no header includes
// itself through others.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = HALVO_SOURCE_DIR;

struct Rules {
    std::vector<std::string> order;  // lower folders first
    // (from, to) allowed against the order, and the one header of `to` it goes through
    std::map<std::pair<std::string, std::string>, std::string> upward;
};

// The README's rules: one "    order: a b c" line and "    up: from -> to via Header.h  why"
// lines.
Rules readRules() {
    std::ifstream readme(kSource / "README.md");
    Rules rules;
    std::string line;
    const std::regex up(R"(^    up: (\w+) -> (\w+) via (\S+)\s.*)");
    while (std::getline(readme, line)) {
        std::smatch m;
        if (line.rfind("    order: ", 0) == 0) {
            std::istringstream words(line.substr(11));
            for (std::string w; words >> w;)
                rules.order.push_back(w);
        } else if (std::regex_match(line, m, up)) {
            rules.upward[{m[1], m[2]}] = "game/" + m[2].str() + "/" + m[3].str();
        }
    }
    return rules;
}

struct Include {
    std::string file;  // relative to the source tree
    std::string fromFolder, toFolder, target;
};

bool isSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".inl";
}

std::vector<Include> gameIncludes() {
    std::vector<Include> found;
    const std::regex include(R"(^\s*#\s*include\s+"(game/(\w+)/[^"]+)\")");
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "game")) {
        if (!entry.is_regular_file() || !isSource(entry.path()))
            continue;
        const fs::path rel = fs::relative(entry.path(), kSource);
        const std::string folder = (++rel.begin())->string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (std::regex_search(line, m, include))
                found.push_back({rel.string(), folder, m[2], m[1]});
        }
    }
    return found;
}

std::vector<std::string> gameFolders() {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(kSource / "game")) {
        if (entry.is_directory())
            folders.push_back(entry.path().filename().string());
    }
    return folders;
}

TEST(FolderRules, TheReadmeOrdersEveryGameFolder) {
    const Rules rules = readRules();
    ASSERT_FALSE(rules.order.empty()) << "README.md has no 'order:' line";
    for (const std::string& folder : gameFolders()) {
        EXPECT_NE(std::find(rules.order.begin(), rules.order.end(), folder), rules.order.end())
            << "game/" << folder << " is not in the README's folder order";
    }
}

TEST(FolderRules, AFolderIncludesOnlyLowerFoldersAndTheListedUpwardCalls) {
    const Rules rules = readRules();
    auto rank = [&](const std::string& folder) {
        return std::find(rules.order.begin(), rules.order.end(), folder) - rules.order.begin();
    };
    std::set<std::pair<std::string, std::string>> used;
    for (const Include& i : gameIncludes()) {
        if (i.fromFolder == i.toFolder)
            continue;
        if (rank(i.toFolder) < rank(i.fromFolder))
            continue;
        used.insert({i.fromFolder, i.toFolder});
        const auto allowed = rules.upward.find({i.fromFolder, i.toFolder});
        if (allowed == rules.upward.end()) {
            ADD_FAILURE() << i.file << " includes " << i.target << ": " << i.fromFolder << " -> "
                          << i.toFolder << " goes up, and the README does not list it";
        } else {
            EXPECT_EQ(i.target, allowed->second)
                << i.file << " goes up to " << i.toFolder << " through another header than the "
                << "one the README names";
        }
    }
    for (const auto& [pair, header] : rules.upward) {
        const auto& [from, to] = pair;
        EXPECT_TRUE(used.count({from, to})) << "the README allows " << from << " -> " << to
                                            << ", which nothing uses any more: remove it";
    }
}

// Depth-first search over the headers' includes of one another.
class HeaderGraph {
public:
    explicit HeaderGraph(const std::vector<Include>& includes) {
        for (const Include& i : includes) {
            if (i.file.size() > 2 && i.file.compare(i.file.size() - 2, 2, ".h") == 0)
                next_[i.file].push_back(i.target);
        }
    }
    std::vector<std::string> circle() {
        for (const auto& [header, _] : next_) {
            std::vector<std::string> path;
            if (visit(header, path))
                return path;
        }
        return {};
    }

private:
    bool visit(const std::string& header, std::vector<std::string>& path) {
        if (std::find(path.begin(), path.end(), header) != path.end()) {
            path.push_back(header);
            return true;
        }
        if (done_.count(header))
            return false;
        path.push_back(header);
        for (const std::string& n : next_[header]) {
            if (visit(n, path))
                return true;
        }
        path.pop_back();
        done_.insert(header);
        return false;
    }
    std::map<std::string, std::vector<std::string>> next_;
    std::set<std::string> done_;
};

TEST(FolderRules, NoHeaderIncludesItselfThroughOthers) {
    HeaderGraph graph(gameIncludes());
    const std::vector<std::string> circle = graph.circle();
    std::string shown;
    for (const std::string& h : circle)
        shown += h + " -> ";
    EXPECT_TRUE(circle.empty()) << shown;
}

}  // namespace
