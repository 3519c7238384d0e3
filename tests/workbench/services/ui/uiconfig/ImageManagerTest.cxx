// SPDX-License-Identifier: Apache-2.0
// A module's image manager: what it keeps per image type and command, and what it refuses.
#include <ModuleUIConfiguration.hxx>
#include <RecordBuilders.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/uiconfig/ImageManager.hxx>

#include <vost/Exceptions.hxx>
#include <vost/graphic/XGraphicProvider.hxx>
#include <vost/ui/XImageManager.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using namespace testing_support;

namespace {

// Drives a module's image manager through its public interface, then reads what was stored through
// the host's own ImageManager class behind it. The fixture owns one host per test, and its helpers
// look the manager up again by module name at each call, so a check through a second lookup shows
// that the images belong to the module and not to one reference. Graphics come either from the
// host's graphic provider, which leaves a source URL to compare, or from a class defined here,
// which leaves none. One test stores and replaces images; the other makes calls that must be
// refused and must leave the store as it was.
const OUString TOGGLE = "vnd.qir.search:ToggleTrevikBar";

/// A graphic a component made itself, which the host did not load.
class OwnGraphic : public WeakImplHelper1<XGraphic> {
public:
    // Width and height differ from each other and from the 16 and 26 of the installed images, so a
    // swapped pair or a size left from the replaced graphic would show.
    std::int32_t getWidth() override { return 20; }
    std::int32_t getHeight() override { return 10; }
};

class ImageManagerTest : public ::testing::Test {
protected:
    Reference<XImageManager> imagesOf(const char* pModule) {
        return Reference<XImageManager>(
            uiConfigurationOf(host.factory(), pModule)->getImageManager(), UNO_QUERY_THROW);
    }
    ImageManager& hostImagesOf(const char* pModule) {
        // A cast to a reference throws std::bad_cast if the manager is of another class. The
        // Reference made here is gone on return, so the manager must be owned elsewhere for the
        // result to stay valid.
        return dynamic_cast<ImageManager&>(*imagesOf(pModule).get());
    }
    Reference<XGraphic> installed(const char* pFile) {
        // The $(addon) part goes in unexpanded, and the stored source URL is later compared with
        // this same text.
        const PropertyValue url =
            testing_support::property("URL", Any("$(addon)/images/" + OUString::fromUtf8(pFile)));
        return Reference<XGraphicProvider>(
                   host.factory()->createInstance("com.qir.vost.graphic.GraphicProvider"),
                   UNO_QUERY_THROW)
            ->queryGraphic(Sequence<PropertyValue>{url});
    }

    TestHost host;
};

TEST_F(ImageManagerTest, EachTypeKeepsItsOwnGraphicOfACommandForTheWholeModule) {
    // Sizes repeat, 16 for types 0 and 4 and 26 for types 1 and 5, so only the URL tells those
    // pairs apart.
    const struct {
        std::int16_t type;
        const char* file;
        std::int32_t size;
    } IMAGES[] = {{0, "toggle_16.png", 16},
                  {1, "toggle_26.png", 26},
                  {4, "toggle_16_hc.png", 16},
                  {5, "toggle_26_hc.png", 26}};
    const Reference<XImageManager> xImages = imagesOf(TEXT_DOCUMENT_MODULE);
    for (const auto& rImage : IMAGES) {
        // Asked just before each insert, so from the second round on it also shows that storing
        // one type does not make the next one report an image.
        EXPECT_FALSE(xImages->hasImage(rImage.type, TOGGLE));
        xImages->insertImages(rImage.type, {TOGGLE}, {installed(rImage.file)});
    }
    const ImageManager& rHostImages = hostImagesOf(TEXT_DOCUMENT_MODULE);
    // A second pass after all four inserts, so that an insert which overwrote another type's
    // graphic would be noticed.
    for (const auto& rImage : IMAGES) {
        SCOPED_TRACE(rImage.file);
        EXPECT_TRUE(imagesOf(TEXT_DOCUMENT_MODULE)->hasImage(rImage.type, TOGGLE))
            << "every window of the module shares the images";
        const std::optional<StoredImage> image = rHostImages.imageOf(rImage.type, TOGGLE);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->sourceURL.toUtf8(), std::string("$(addon)/images/") + rImage.file);
        EXPECT_EQ(image->width, rImage.size);
        EXPECT_EQ(image->height, rImage.size);
    }
    EXPECT_FALSE(xImages->hasImage(0, ".kiv:Open"));
    EXPECT_FALSE(imagesOf(SPREADSHEET_DOCUMENT_MODULE)->hasImage(0, TOGGLE))
        << "another module has images of its own";

    // A new graphic for a command takes the old one's place; one the host did not load is
    // kept with its size.
    xImages->insertImages(0, {TOGGLE}, {Reference<XGraphic>(new OwnGraphic)});
    // Type 0 held toggle_16.png until now; an empty URL together with 20 by 10 shows that nothing
    // of the old entry was carried over.
    const std::optional<StoredImage> replaced = rHostImages.imageOf(0, TOGGLE);
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(replaced->sourceURL.isEmpty());
    EXPECT_EQ(replaced->width, 20);
    EXPECT_EQ(replaced->height, 10);
}

TEST_F(ImageManagerTest, AnInsertThatDoesNotFitChangesNothing) {
    const Reference<XImageManager> xImages = imagesOf(TEXT_DOCUMENT_MODULE);
    const Reference<XGraphic> xGraphic = installed("toggle_16.png");
    // Each row breaks one rule and is otherwise a fitting call. The last row puts a good pair
    // first: storing pair by pair before checking them all would leave an image for .kiv:Open
    // behind.
    const struct {
        const char* what;
        std::int16_t type;
        Sequence<OUString> commands;
        Sequence<Reference<XGraphic>> graphics;
    } CASES[] = {
        {"no such image type", 2, {TOGGLE}, {xGraphic}},
        {"a negative image type", -1, {TOGGLE}, {xGraphic}},
        {"more commands than graphics", 0, {TOGGLE, ".kiv:Open"}, {xGraphic}},
        {"more graphics than commands", 0, {TOGGLE}, {xGraphic, xGraphic}},
        {"an empty graphic", 0, {TOGGLE}, {Reference<XGraphic>()}},
        {"an empty graphic after a good one", 0, {".kiv:Open", TOGGLE}, {xGraphic, {}}},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(xImages->insertImages(c.type, c.commands, c.graphics),
                     IllegalArgumentException);
        EXPECT_FALSE(hostImagesOf(TEXT_DOCUMENT_MODULE).imageOf(0, ".kiv:Open"));
        EXPECT_FALSE(hostImagesOf(TEXT_DOCUMENT_MODULE).imageOf(0, TOGGLE));
    }
    // Asking about an unknown type raises too, instead of answering false. 2 and 3 fill the gap
    // between the accepted types 1 and 4, 6 follows 5, and -1 lies below them.
    for (const std::int16_t nType : std::initializer_list<std::int16_t>{2, 3, 6, 8, -1})
        EXPECT_THROW(xImages->hasImage(nType, TOGGLE), IllegalArgumentException) << nType;
}

} // namespace
