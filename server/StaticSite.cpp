#include "server/StaticSite.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace halvo_server {
namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The encodings of an Accept-Encoding header, "q=0" ones left out.
bool accepts(const std::string& header, const std::string& encoding) {
    std::istringstream in(header);
    std::string item;
    while (std::getline(in, item, ',')) {
        auto begin = item.find_first_not_of(' ');
        if (begin == std::string::npos)
            continue;
        std::string name = item.substr(begin, item.find_first_of(" ;", begin) - begin);
        if (name != encoding)
            continue;
        auto q = item.find("q=");
        return q == std::string::npos || std::strtod(item.c_str() + q + 2, nullptr) > 0;
    }
    return false;
}

std::optional<std::string> readWhole(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return out.str();
}

std::string etagOf(const std::filesystem::path& file, const std::string& encoding) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    auto time = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
    std::ostringstream tag;
    tag << '"' << std::hex << size << '-' << time << (encoding.empty() ? "" : "-") << encoding
        << '"';
    return tag.str();
}

}  // namespace

StaticSite::StaticSite(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(folder_ / "index.html", ec)) {
        throw std::runtime_error("--web " + folder_.string() +
                                 ": no index.html there (build the page with `make web`)");
    }
}

bool StaticSite::isSiteName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name[0] == '.')
        return false;
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_')
            return false;
    }
    return true;
}

std::string StaticSite::contentTypeOf(const std::string& name) {
    static const std::pair<const char*, const char*> types[] = {
        {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},         {".webmanifest", "application/manifest+json"},
        {".json", "application/json"},         {".png", "image/png"},
        {".css", "text/css; charset=utf-8"},   {".txt", "text/plain; charset=utf-8"},
    };
    for (const auto& [ext, type] : types) {
        if (endsWith(name, ext))
            return type;
    }
    return "application/octet-stream";
}

std::optional<SiteFile> StaticSite::find(const std::string& path,
                                         const std::string& acceptEncoding) const {
    if (path.empty() || path[0] != '/')
        return std::nullopt;
    std::string name = path == "/" ? "index.html" : path.substr(1);
    if (!isSiteName(name) || endsWith(name, ".gz") || endsWith(name, ".br"))
        return std::nullopt;
    SiteFile out;
    out.contentType = contentTypeOf(name);
    std::filesystem::path file = folder_ / name;
    for (const char* encoding : {"br", "gzip"}) {
        std::filesystem::path packed = folder_ / (name + (encoding[0] == 'b' ? ".br" : ".gz"));
        std::error_code ec;
        if (accepts(acceptEncoding, encoding) && std::filesystem::is_regular_file(packed, ec)) {
            file = packed;
            out.contentEncoding = encoding;
            break;
        }
    }
    auto body = readWhole(file);
    if (!body)
        return std::nullopt;
    out.body = std::move(*body);
    out.etag = etagOf(file, out.contentEncoding);
    return out;
}

}  // namespace halvo_server
