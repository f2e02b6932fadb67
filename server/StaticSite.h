#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace halvo_server {

/// One file of the site as it goes out: its bytes (perhaps precompressed), type and headers.
struct SiteFile {
    std::string body;
    std::string contentType;
    std::string contentEncoding;  ///< "br", "gzip" or empty
    std::string etag;             ///< quoted, as sent
};

/// The built browser game (`--web DIR`): the files of one flat folder, by name only, so no
/// request reaches outside it. Each has its proper type (`.wasm` as application/wasm, which
/// browsers need to compile it while it streams in). A file goes out as the `.br` or `.gz`
/// written beside it at build time when the browser accepts that encoding. Every answer
/// carries an ETag and "Cache-Control: no-cache": the names never change between builds, so the
/// browser keeps its copy and asks each time whether it is still the current one.
class StaticSite {
public:
    /// Throws std::runtime_error when `folder` is not a readable folder with an index.html.
    explicit StaticSite(std::filesystem::path folder);

    /// The file for a request path ("/" is "/index.html") and Accept-Encoding header; nullopt
    /// for a name outside the site, a missing file or one that cannot be read.
    std::optional<SiteFile> find(const std::string& path, const std::string& acceptEncoding) const;

    /// The content type sent for a file name (by its extension).
    static std::string contentTypeOf(const std::string& name);
    /// True when `name` may name a file of the site: letters, digits, '.', '-' and '_', not
    /// starting with '.' (no folders, no hidden files).
    static bool isSiteName(const std::string& name);

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace halvo_server
