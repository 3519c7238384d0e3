// SPDX-License-Identifier: Apache-2.0
// The host's graphic provider: the add-on's installed images, and every kind of URL or file it
// refuses, each with the exception a component is told to expect.
#include <ModuleUIConfiguration.hxx>

#include <ConfigAccess.hxx>
#include <RecordBuilders.hxx>
#include <StagedLayout.hxx>

#include <services/graphic/PngFile.hxx>

#include <vost/Exceptions.hxx>
#include <vost/LiveObjects.hxx>
#include <vost/graphic/XGraphicProvider.hxx>

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

using namespace vost;
using namespace testing_support;
using workbench::MAX_IMAGE_SIDE;

namespace {

// The configuration node that holds the image URLs. Going through it tests the configured URLs
// themselves and not a list repeated here.
const std::string TOGGLE_IMAGES =
    "/org.velmoraine.Office.Addons/AddonUI/Images/vnd.qir.search.ToggleTrevikBar/"
    "UserDefinedImages";
// The same folder that "$(addon)/images" leads to, as a plain path for tests that need the bytes
// or a file URL.
const std::filesystem::path INSTALLED_IMAGES = stagedLayout().addonDataDir() / "images";

std::string fileUrl(const std::filesystem::path& file) { return "file://" + file.string(); }

// Takes an Any and not a string, so that a test can also pass a value of the wrong type.
Sequence<PropertyValue> urlProperty(const Any& value) {
    return Sequence<PropertyValue>{property("URL", value)};
}

/// A PNG of the given size written by libpng itself, one grey pixel repeated.
void writePng(const std::filesystem::path& file, std::uint32_t nWidth, std::uint32_t nHeight) {
    // The simplified libpng interface requires the structure to be zeroed and its version set
    // before the write call.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = nWidth;
    image.height = nHeight;
    image.format = PNG_FORMAT_GRAY;
    // Grey takes one byte per pixel, so the buffer holds width times height bytes. The width is
    // widened first so that the product is not computed in 32 bits.
    const std::vector<png_byte> pixels(std::size_t(nWidth) * nHeight, 128);
    // A row stride of 0 tells libpng that the rows are packed without gaps. A failed assertion
    // returns from this helper and marks the test as failed, but does not stop the caller.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr))
        << image.message;
}

// Stream buffer iterators skip no whitespace, so the bytes come back exactly as stored.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class GraphicProviderTest : public ::testing::Test {
protected:
    // Makes a new provider for each query, so no test depends on an earlier load. UNO_QUERY_THROW
    // turns an object without the wanted interface into an exception here.
    Reference<XGraphic> query(const Sequence<PropertyValue>& properties) {
        return Reference<XGraphicProvider>(
                   host.factory()->createInstance("com.qir.vost.graphic.GraphicProvider"),
                   UNO_QUERY_THROW)
            ->queryGraphic(properties);
    }
    Reference<XGraphic> query(const std::string& url) {
        return query(urlProperty(Any(OUString::fromUtf8(url))));
    }

    TestHost host;
    TempDir files;
};

// Follows the path a component takes: read a URL from the configuration, then hand it to the
// provider as it stands, with its "$(addon)" prefix unresolved.
TEST_F(GraphicProviderTest, TheAddonsFourInstalledImagesLoadWithTheirSizes) {
    const struct {
        const char* key;
        std::int32_t size;
    } IMAGES[] = {
        {"ImageSmallURL", 16}, {"ImageBigURL", 26}, {"ImageSmallHCURL", 16}, {"ImageBigHCURL", 26}};
    const Reference<XNameAccess> xNode = openNode(host.factory(), ACCESS, TOGGLE_IMAGES);
    std::vector<std::string> urls;
    for (const auto& rImage : IMAGES) {
        SCOPED_TRACE(rImage.key);
        OUString aURL;
        ASSERT_TRUE(xNode->getByName(OUString::createFromAscii(rImage.key)).extract(aURL));
        urls.push_back(aURL.toUtf8());
        const Reference<XGraphic> xGraphic = query(aURL.toUtf8());
        ASSERT_TRUE(xGraphic.is());
        EXPECT_EQ(xGraphic->getWidth(), rImage.size);
        EXPECT_EQ(xGraphic->getHeight(), rImage.size);
    }
    std::sort(urls.begin(), urls.end());
    // `std::unique` finds only neighbouring duplicates, hence the sort before it. It returns the
    // end exactly when no URL occurs twice.
    EXPECT_EQ(std::unique(urls.begin(), urls.end()), urls.end()) << "each key has its own image";
    EXPECT_EQ(host.context().journal.count("Configuration.problem"), 0u);
}

// The folder's name has a real space on disk and "%20" in the URL, so loading works only if the
// escape is decoded.
TEST_F(GraphicProviderTest, AFileUrlLoadsWhereverTheFileIs) {
    const std::filesystem::path folder = files.path() / "with space";
    std::filesystem::create_directory(folder);
    // Exactly at the limit, so still accepted; the refusal test uses one pixel more.
    writePng(folder / "edge.png", MAX_IMAGE_SIDE, 1);
    const Reference<XGraphic> xGraphic =
        query("file://" + files.path().string() + "/with%20space/edge.png");
    EXPECT_EQ(xGraphic->getWidth(), std::int32_t(MAX_IMAGE_SIDE)) << "the largest side taken";
    // The host name "localhost" stands for this machine and is accepted like an empty one, whereas
    // "elsewhere" is refused in the test below.
    EXPECT_EQ(query("file://localhost" + (INSTALLED_IMAGES / "toggle_16.png").string())->getWidth(),
              16);
}

enum class Refusal { Argument, Io, WrappedTarget };

// Sorts a refusal by its exception type and passes on the message. An exception of another type is
// not caught and fails the test through GoogleTest. If nothing is thrown, the failure is recorded
// and the value returned has no meaning.
Refusal refusalOf(const std::function<void()>& call, std::string& rMessage) {
    try {
        call();
    } catch (const IllegalArgumentException& e) {
        rMessage = e.Message.toUtf8();
        return Refusal::Argument;
    } catch (const IOException& e) {
        rMessage = e.Message.toUtf8();
        return Refusal::Io;
    } catch (const WrappedTargetException& e) {
        rMessage = e.Message.toUtf8();
        // A wrapped exception without its cause would tell the component nothing about why
        // decoding failed.
        EXPECT_TRUE(e.TargetException.hasValue()) << "the cause is wrapped";
        return Refusal::WrappedTarget;
    }
    ADD_FAILURE() << "nothing was refused";
    return Refusal::Argument;
}

// The three kinds follow how far loading gets: Argument when the URL itself is unacceptable, Io
// when it is acceptable but no file can be read there, WrappedTarget when the file is read but is
// not a usable image.
TEST_F(GraphicProviderTest, EachBadUrlOrFileIsRefusedWithItsOwnExceptionNamingTheUrl) {
    const std::filesystem::path dir = files.path();
    const std::string installed = bytesOf(INSTALLED_IMAGES / "toggle_26.png");
    writeBytes(dir / "truncated.png", installed.substr(0, installed.size() / 2));
    std::string corrupt = installed;
    // XOR with a nonzero value is sure to change the byte, while the length and the PNG signature
    // at the start stay intact. The cast is needed because the operands are promoted to int.
    corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x5a);
    writeBytes(dir / "corrupt.png", corrupt);
    writeBytes(dir / "text.png", "this is no image at all\n");
    writeBytes(dir / "empty.png", "");
    writePng(dir / "wide.png", MAX_IMAGE_SIDE + 1, 1);
    writePng(dir / "tall.png", 1, MAX_IMAGE_SIDE + 1);

    // In "a%2.png" the percent sign is followed by "2.", which is not two hexadecimal digits. The
    // `$(addon)/..` case names a path outside the folder and is therefore an Argument refusal, not
    // an Io one.
    const struct {
        const char* what;
        std::string url;
        Refusal refusal;
    } CASES[] = {
        {"an empty URL", "", Refusal::Argument},
        {"another scheme", "https://example.org/toggle.png", Refusal::Argument},
        {"a relative path", "images/toggle_16.png", Refusal::Argument},
        {"another machine", "file://elsewhere/tmp/a.png", Refusal::Argument},
        {"a broken escape", "file:///tmp/a%2.png", Refusal::Argument},
        {"out of the add-on's folder", "$(addon)/../config/ToggleImages.data.xml",
         Refusal::Argument},
        {"the add-on's folder alone", "$(addon)", Refusal::Argument},
        {"a missing file", fileUrl(dir / "missing.png"), Refusal::Io},
        {"a missing add-on file", "$(addon)/images/missing.png", Refusal::Io},
        {"a folder", fileUrl(dir), Refusal::Io},
        {"a truncated PNG", fileUrl(dir / "truncated.png"), Refusal::WrappedTarget},
        {"a corrupt PNG", fileUrl(dir / "corrupt.png"), Refusal::WrappedTarget},
        {"a text file", fileUrl(dir / "text.png"), Refusal::WrappedTarget},
        {"an empty file", fileUrl(dir / "empty.png"), Refusal::WrappedTarget},
        {"too wide", fileUrl(dir / "wide.png"), Refusal::WrappedTarget},
        {"too tall", fileUrl(dir / "tall.png"), Refusal::WrappedTarget},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        std::string message;
        EXPECT_EQ(refusalOf([&] { query(c.url); }, message), c.refusal) << message;
        // The URL must appear in quotes as the caller wrote it, not as the resolved path. For the
        // empty URL this looks for a pair of quotes with nothing between them.
        EXPECT_NE(message.find("\"" + c.url + "\""), std::string::npos) << message;
    }
}

// Covers no properties, a property of another name, and a URL that is a boolean. With no URL to
// quote, the message has to name the missing property instead.
TEST_F(GraphicProviderTest, WithoutAStringUrlPropertyThereIsNothingToLoad) {
    PropertyValue other;
    other.Name = "Name";
    other.Value = Any(OUString("toggle"));
    for (const Sequence<PropertyValue>& properties :
         {Sequence<PropertyValue>(), Sequence<PropertyValue>{other}, urlProperty(Any(true))}) {
        std::string message;
        EXPECT_EQ(refusalOf([&] { query(properties); }, message), Refusal::Argument);
        EXPECT_NE(message.find("\"URL\""), std::string::npos) << message;
    }
}

// Not a fixture test: the fixture's host would be alive at both counts and could hide objects that
// should have gone with it.
TEST(GraphicProviderLifetime, LoadingAndRefusingLeaveNothingBehind) {
    const std::int64_t nBefore = getLiveObjectCount();
    {
        TestHost host;
        const Reference<XGraphicProvider> xProvider(
            host.factory()->createInstance("com.qir.vost.graphic.GraphicProvider"),
            UNO_QUERY_THROW);
        EXPECT_EQ(
            xProvider->queryGraphic(urlProperty(Any(OUString("$(addon)/images/toggle_26.png"))))
                ->getWidth(),
            26);
        // This file exists inside the add-on's folder, so it is found and read, and fails only as
        // an image. That exercises the cleanup after a decoding error.
        EXPECT_THROW(xProvider->queryGraphic(
                         urlProperty(Any(OUString("$(addon)/config/TrevikOptions.data.xml")))),
                     WrappedTargetException);
    }
    // Taken after the block ends, when the graphic, the provider and the host have been released.
    EXPECT_EQ(getLiveObjectCount(), nBefore);
}

} // namespace
