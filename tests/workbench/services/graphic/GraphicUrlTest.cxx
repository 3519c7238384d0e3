// SPDX-License-Identifier: Apache-2.0
// The add-on's images are read from its own folder only: no URL, and no link inside the folder,
// leads the graphic provider to a file outside it.
#include <TestHost.hxx>

#include <services/graphic/GraphicUrl.hxx>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using workbench::resolveGraphicUrl;

// Builds an add-on folder beside a folder outside it, with links that lead out and one that stays
// in.
class AddonFolderTest : public testing::Test {
protected:
    AddonFolderTest() {
        std::filesystem::create_directories(addon() / "images");
        std::filesystem::create_directories(outside());
        std::ofstream(addon() / "images" / "own.png") << "inside";
        std::ofstream(outside() / "secret.png") << "outside";
        std::filesystem::create_symlink(outside() / "secret.png", addon() / "images" / "out.png");
        std::filesystem::create_directory_symlink(outside(), addon() / "elsewhere");
        // A relative link target is resolved from the link's own folder, so this leads to
        // images/own.png.
        std::filesystem::create_symlink("own.png", addon() / "images" / "alias.png");
    }
    std::filesystem::path addon() const { return m_aFiles.path() / "addon"; }
    std::filesystem::path outside() const { return m_aFiles.path() / "outside"; }

    testing_support::TempDir m_aFiles;
};

// For an accepted URL, `file` is the path with links resolved, which is why the alias expects
// own.png.
struct UrlCase {
    const char* what;
    std::string url;
    /// Empty: refused.
    std::string file;
};

TEST_F(AddonFolderTest, OnlyWhatStaysInsideTheFolderLinksResolvedIsLoaded) {
    // The expected path is made canonical as well, because the temporary folder may itself be
    // reached through a link.
    const std::filesystem::path own = std::filesystem::canonical(addon() / "images" / "own.png");
    // Joining a folder with an absolute path in std::filesystem drops the folder: "addon" /
    // "/etc/passwd" is "/etc/passwd". The cases with a second slash guard against that. The
    // missing file below an outside link must be refused for its place, not reported as absent.
    const UrlCase CASES[] = {
        {"its own image", "$(addon)/images/own.png", own.string()},
        {"a link that stays inside", "$(addon)/images/alias.png", own.string()},
        {"an absolute path after the folder", "$(addon)/" + (outside() / "secret.png").string(),
         ""},
        {"a second slash", "$(addon)//etc/passwd", ""},
        {"a link to a file outside", "$(addon)/images/out.png", ""},
        {"a link to a folder outside", "$(addon)/elsewhere/secret.png", ""},
        {"a file not there, below a link outside", "$(addon)/elsewhere/missing.png", ""},
    };
    for (const UrlCase& c : CASES) {
        SCOPED_TRACE(c.what);
        const workbench::GraphicFile file =
            resolveGraphicUrl(vost::OUString::fromUtf8(c.url), addon());
        EXPECT_EQ(file.file.string(), c.file);
        if (c.file.empty()) {
            EXPECT_NE(file.refusal.find("add-on's folder"), std::string::npos) << file.refusal;
        }
    }
}

// Here the folder passed in is itself a link. Were the file resolved but the folder not, the two
// paths would share no beginning and the add-on's own image would be refused.
TEST_F(AddonFolderTest, AFolderReachedThroughALinkIsItsOwnInside) {
    const std::filesystem::path linked = m_aFiles.path() / "linked-addon";
    std::filesystem::create_directory_symlink(addon(), linked);
    const workbench::GraphicFile file = resolveGraphicUrl("$(addon)/images/own.png", linked);
    EXPECT_EQ(file.file, std::filesystem::canonical(addon() / "images" / "own.png"))
        << file.refusal;
}

} // namespace
