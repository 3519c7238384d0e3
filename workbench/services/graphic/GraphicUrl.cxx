// SPDX-License-Identifier: Apache-2.0
#include "GraphicUrl.hxx"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace workbench {

namespace {

GraphicFile lcl_refused(std::string why) { return GraphicFile{{}, std::move(why)}; }

int lcl_hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// The bytes that "%XX" escapes stand for; none for a broken escape or an escaped NUL.
std::optional<std::string> lcl_percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        // Both digits must lie inside the text, so i + 2 has to be a valid index: "%41" at i = 0
        // has size 3 and passes, while "%4" gives -1 and is refused.
        const int nHigh = i + 2 < text.size() ? lcl_hexValue(text[i + 1]) : -1;
        const int nLow = i + 2 < text.size() ? lcl_hexValue(text[i + 2]) : -1;
        if (nHigh < 0 || nLow < 0 || (nHigh == 0 && nLow == 0))
            return std::nullopt;
        // "%20" gives 2 * 16 + 0 = 32, a space. The loop's own ++i then steps past the last digit.
        decoded.push_back(static_cast<char>(nHigh * 16 + nLow));
        i += 2;
    }
    return decoded;
}

GraphicFile lcl_fileUrl(std::string_view rest) {
    // rest follows "file://": an authority (empty or "localhost"), then an absolute path.
    const std::size_t nSlash = rest.find('/');
    const std::string_view authority = rest.substr(0, nSlash);
    if (nSlash == std::string_view::npos || !(authority.empty() || authority == "localhost"))
        return lcl_refused("a \"file:\" URL must name a file of this machine by an absolute path");
    // The path keeps its leading slash: "localhost/tmp/a.png" has nSlash 9 and leaves
    // "/tmp/a.png".
    const std::optional<std::string> path = lcl_percentDecoded(rest.substr(nSlash));
    if (!path)
        return lcl_refused("the URL has a broken or NUL percent-escape");
    return GraphicFile{std::filesystem::path(*path), {}};
}

/// Whether `path` is `folder` or lies below it; both resolved.
bool lcl_isWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    // Compares whole path segments, so "/data/addon2/a.png" is not within "/data/addon" although
    // the text begins alike. A folder written with a trailing slash ends in an empty segment,
    // which the second test below lets pass.
    const auto [folderEnd, pathAt] =
        std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end() ||
           (std::next(folderEnd) == folder.end() && folderEnd->empty());
}

GraphicFile lcl_addonUrl(std::string_view relative, const std::filesystem::path& rAddonDataDir) {
    if (rAddonDataDir.empty())
        return lcl_refused("the host has no add-on installed");
    if (relative.size() < 2 || relative.front() != '/')
        return lcl_refused("\"$(addon)\" must be followed by a path such as \"/images/a.png\"");
    const std::filesystem::path path(relative.substr(1));
    const std::string leaves = "the path after \"$(addon)\" may not leave the add-on's folder";
    // "$(addon)//etc/x.png" names an absolute path, which the folder would not be joined to.
    if (path.has_root_path())
        return lcl_refused(leaves);
    // A trailing slash shows up as an empty segment, so "/images/" is refused here too.
    for (const std::filesystem::path& rSegment : path)
        if (rSegment.empty() || rSegment == "." || rSegment == "..")
            return lcl_refused(leaves);
    // A link inside the folder may lead out of it: what is loaded is where the links lead.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(rAddonDataDir, error);
    // weakly_canonical accepts a tail that does not exist, so an absent image still resolves here
    // and is noticed when it is read.
    const std::filesystem::path resolved =
        error ? std::filesystem::path() : std::filesystem::weakly_canonical(folder / path, error);
    if (error)
        return lcl_refused("the path after \"$(addon)\" cannot be resolved: " + error.message());
    if (!lcl_isWithin(resolved, folder))
        return lcl_refused("the path after \"$(addon)\" leads out of the add-on's folder");
    return GraphicFile{resolved, {}};
}

} // namespace

GraphicFile resolveGraphicUrl(const vost::OUString& rURL,
                              const std::filesystem::path& rAddonDataDir) {
    const std::string url = rURL.toUtf8();
    if (url.empty())
        return lcl_refused("the URL is empty");
    // System calls end a path at the first NUL, so the file opened would not be the one the URL
    // spells.
    if (url.find('\0') != std::string::npos)
        return lcl_refused("the URL holds a NUL character");
    constexpr std::string_view FILE_SCHEME = "file://";
    if (url.starts_with(FILE_SCHEME))
        return lcl_fileUrl(std::string_view(url).substr(FILE_SCHEME.size()));
    if (url.starts_with(ADDON_FOLDER_VARIABLE))
        return lcl_addonUrl(
            std::string_view(url).substr(std::string_view(ADDON_FOLDER_VARIABLE).size()),
            rAddonDataDir);
    return lcl_refused("only \"file:\" URLs and \"$(addon)/...\" are loaded");
}

} // namespace workbench
