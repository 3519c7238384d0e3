// SPDX-License-Identifier: Apache-2.0
// The toggle command's four images: read from the add-on's image configuration, loaded by the
// host's graphic provider and put into a module's image manager.
#include <RecordBuilders.hxx>
#include <SetupFixture.hxx>

#include <job/ToolbarImages.hxx>

#include <ExtraLayer.hxx>
#include <FaultCheck.hxx>

#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/graphic/Graphic.hxx>
#include <services/graphic/GraphicProvider.hxx>
#include <services/ui/uiconfig/ImageManager.hxx>
#include <services/ui/uiconfig/UIConfigurationManager.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace vost;
using testing_support::writeTextFile;

namespace {

const OUString TOGGLE_COMMAND("vnd.qir.search:ToggleTrevikBar");
// The command's colon is a dot here: vnd.qir.search:ToggleTrevikBar has the node
// vnd.qir.search.ToggleTrevikBar. The schema and data fragments below spell out the same path, so
// they must change together.
const char IMAGES_NODE[] =
    "org.velmoraine.Office.Addons/AddonUI/Images/vnd.qir.search.ToggleTrevikBar/UserDefinedImages";

/// A host whose add-on image configuration is the installed one, or one the test writes.
class ToolbarImagesTest : public ::testing::Test {
protected:
    // Reads the context of the host held at the end, so every test must have called start(). After
    // several starts, only the last host's faults are looked at.
    void TearDown() override { testing_support::expectEveryArmedFaultFired(context().faults); }

    /// Starts the host on the installed files, with the add-on's own configuration replaced by
    /// `rSchemaAndData` when given: a schema and a data file of the image node.
    void start(std::optional<std::pair<std::string, std::string>> aImageConfiguration = {}) {
        workbench::HostSetup aSetup = testing_support::installedSetup(m_aProfile.path());
        if (aImageConfiguration) {
            // The last configuration directory is swapped, not added to, so the test's two files
            // stand in for that layer while the other directories stay.
            aSetup.installedConfigDirs.back() = m_aLayer.path();
            writeTextFile(m_aLayer.path() / "ToggleImages.schema.xml", aImageConfiguration->first);
            writeTextFile(m_aLayer.path() / "ToggleImages.data.xml", aImageConfiguration->second);
        }
        m_aHost = workbench::createStandInHost(std::move(aSetup));
        const auto xConfiguration =
            setup_test::moduleConfiguration(m_aHost, workbench::TEXT_DOCUMENT_MODULE);
        m_xImageManager.set(xConfiguration->getImageManager(), UNO_QUERY);
        // Drops what starting up recorded, so the counts in a test cover only the calls made after
        // start().
        context().journal.clear();
    }
    workbench::ImageManager& images() const {
        // The cast is unchecked: it relies on the host's manager being a workbench::ImageManager.
        // That type gives access to imageOf.
        return static_cast<workbench::ImageManager&>(*m_xImageManager.get());
    }
    /// Where the toggle command's image of the type came from; "-" when it has none.
    std::string imageSource(std::int16_t nImageType) const {
        const auto aImage = images().imageOf(nImageType, TOGGLE_COMMAND);
        return aImage ? aImage->sourceURL.toUtf8() : "-";
    }
    // The order is that of the keys: small, big, small high-contrast, big high-contrast. Every
    // expected list below follows it.
    std::vector<std::string> imageSources() const {
        return {imageSource(0), imageSource(1), imageSource(4), imageSource(5)};
    }
    void insert() { InsertToolbarImageToImageManager(m_aHost.factory(), m_xImageManager); }
    workbench::HostContext& context() const { return *m_aHost.context; }
    // Counts creations through the service manager since the journal was last cleared. Each
    // comparison adds 0 or 1, so other services do not count.
    std::size_t providersCreated() const {
        std::size_t n = 0;
        for (const auto& rEntry : context().journal.entries("ServiceManager.createInstance"))
            n += rEntry.detail == workbench::GraphicProvider::SERVICE_NAME;
        return n;
    }
    // Makes its provider directly, not through the service manager, so preparing a graphic is not
    // a creation that providersCreated() looks for.
    Reference<XGraphic> loadedGraphic(const char* pURL) const {
        const Sequence<PropertyValue> aProps{
            testing_support::property("URL", Any(OUString::createFromAscii(pURL)))};
        const Reference<XGraphicProvider> xProvider(
            new workbench::GraphicProvider(m_aHost.context));
        return xProvider->queryGraphic(aProps);
    }

    // The directories are declared before the host, so they are destroyed after it and its files
    // outlast it.
    testing_support::TempDir m_aProfile;
    testing_support::TempDir m_aLayer;
    workbench::StandInHost m_aHost;
    Reference<XImageManager> m_xImageManager;
};

// The start fragments leave the root and both groups open. END closes only the two groups, so it
// serves schema and data alike, and each test adds the closing root tag itself.
const std::string INSTALLED_SCHEMA_START =
    R"(<schema root="org.velmoraine.Office.Addons/AddonUI/Images">
  <group name="vnd.qir.search.ToggleTrevikBar"><group name="UserDefinedImages">)";
const std::string INSTALLED_DATA_START =
    R"(<data root="org.velmoraine.Office.Addons/AddonUI/Images">
  <group name="vnd.qir.search.ToggleTrevikBar"><group name="UserDefinedImages">)";
const std::string END = "</group></group>";

TEST_F(ToolbarImagesTest, TheFourKeysGiveTheImagesOfTheirTypes) {
    start();
    insert();
    EXPECT_EQ(imageSources(), (std::vector<std::string>{"$(addon)/images/toggle_16.png",
                                                        "$(addon)/images/toggle_26.png",
                                                        "$(addon)/images/toggle_16_hc.png",
                                                        "$(addon)/images/toggle_26_hc.png"}));
    EXPECT_EQ(images().imageOf(0, TOGGLE_COMMAND)->width, 16);
    EXPECT_EQ(images().imageOf(5, TOGGLE_COMMAND)->width, 26);
    // One provider loads all four images.
    EXPECT_EQ(providersCreated(), 1u);
}

TEST_F(ToolbarImagesTest, OnlyTheDefaultImageOfTheCommandStopsTheInsertion) {
    const struct {
        const char* name;
        std::int16_t present;
        OUString command;
        bool inserted;
    } cases[] = {
        {"the command's default image", 0, TOGGLE_COMMAND, false},
        {"the command's large image", 1, TOGGLE_COMMAND, true},
        {"the command's high-contrast image", 4, TOGGLE_COMMAND, true},
        {"another command's default image", 0, OUString("vnd.qir.search:SearchLogo"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, so an image put in by the previous case cannot decide this
        // one.
        start();
        m_xImageManager->insertImages(c.present, {c.command},
                                      {loadedGraphic("$(addon)/images/toggle_26.png")});
        // Forgets the preparation above, so that the counts below belong to insert() alone.
        context().journal.clear();
        insert();
        // No case puts in type 5 beforehand, so an image there can only come from insert().
        EXPECT_EQ(imageSource(5) != "-", c.inserted);
        // With the default image present, neither the configuration nor the provider is touched:
        // the check comes before any reading.
        EXPECT_EQ(context().journal.count("ConfigurationProvider.createInstanceWithArguments") != 0,
                  c.inserted);
        EXPECT_EQ(providersCreated() != 0, c.inserted);
    }
}

TEST_F(ToolbarImagesTest, AMissingBigImageKeyEndsTheReadingAndTheEmptyGraphicsAreRefused) {
    start(std::pair{INSTALLED_SCHEMA_START + R"(<prop name="ImageSmallURL" type="string"/>
      <prop name="ImageSmallHCURL" type="string"/><prop name="ImageBigHCURL" type="string"/>)" +
                        END + "</schema>",
                    INSTALLED_DATA_START +
                        R"(<value name="ImageSmallURL">$(addon)/images/toggle_16.png</value>
      <value name="ImageSmallHCURL">$(addon)/images/toggle_16_hc.png</value>
      <value name="ImageBigHCURL">$(addon)/images/toggle_26_hc.png</value>)" +
                        END + "</data>"});
    const auto aGraphics = GetGraphicsFromConfiguration(m_aHost.factory());
    // The sequence has its full length even when reading ends early; the entries not reached are
    // empty.
    ASSERT_EQ(aGraphics.getLength(), NUM_OF_GRAPHICS);
    EXPECT_TRUE(aGraphics[0].is());
    // Entries 2 and 3 are empty although their keys have values, because reading stops at the
    // missing key of entry 1.
    EXPECT_FALSE(aGraphics[1].is() || aGraphics[2].is() || aGraphics[3].is());
    std::vector<std::string> aRead;
    for (const auto& rEntry : context().journal.entries("ConfigurationAccess.getByName"))
        aRead.push_back(rEntry.detail);
    // The failed read is recorded too, and nothing follows it. The list is taken before insert(),
    // which reads the configuration again.
    EXPECT_EQ(aRead, (std::vector<std::string>{"/" + std::string(IMAGES_NODE) + " ImageSmallURL",
                                               "/" + std::string(IMAGES_NODE) + " ImageBigURL"}));

    // The image manager takes no empty graphic, so the large image ends the insertion.
    insert();
    EXPECT_EQ(imageSources(),
              (std::vector<std::string>{"$(addon)/images/toggle_16.png", "-", "-", "-"}));
}

TEST_F(ToolbarImagesTest, AFileThatGivesNoGraphicLeavesItsEntryEmpty) {
    writeTextFile(m_aLayer.path() / "not-an-image.png", "GIF89a, not a PNG");
    const std::string aFolder = "file://" + m_aLayer.path().string();
    start(std::pair{INSTALLED_SCHEMA_START + R"(<prop name="ImageSmallURL" type="string"/>
      <prop name="ImageBigURL" type="string"/><prop name="ImageSmallHCURL" type="string"/>
      <prop name="ImageBigHCURL" type="string"/>)" +
                        END + "</schema>",
                    INSTALLED_DATA_START + "<value name=\"ImageSmallURL\">" + aFolder +
                        "/no-such-file.png</value><value name=\"ImageBigURL\">" + aFolder +
                        R"(/not-an-image.png</value><value name="ImageSmallHCURL"></value>
      <value name="ImageBigHCURL">$(addon)/images/toggle_26_hc.png</value>)" +
                        END + "</data>"});
    const auto aGraphics = GetGraphicsFromConfiguration(m_aHost.factory());
    ASSERT_EQ(aGraphics.getLength(), NUM_OF_GRAPHICS);
    EXPECT_FALSE(aGraphics[0].is() || aGraphics[1].is() || aGraphics[2].is());
    ASSERT_TRUE(aGraphics[3].is());
    EXPECT_EQ(aGraphics[3]->getWidth(), 26);
    // All four are asked for: unlike a missing key, a file without a graphic does not end the
    // reading.
    EXPECT_EQ(context().journal.count("GraphicProvider.queryGraphic"), 4u);
}

TEST_F(ToolbarImagesTest, TheProviderIsCreatedOnceWhileItLivesAndAgainAfterItHasGone) {
    start();
    // A host that keeps its provider, as long as the test holds it.
    Reference<XGraphicProvider> xKept;
    const auto pContext = m_aHost.context;
    // Takes the place of the provider service registered at start. The factory holds xKept by
    // reference, so it must not run after the test body ends.
    m_aHost.serviceManager->registerService(OUString(workbench::GraphicProvider::SERVICE_NAME),
                                            [&xKept, pContext](const Sequence<Any>&) {
                                                if (!xKept.is())
                                                    xKept =
                                                        new workbench::GraphicProvider(pContext);
                                                return Reference<XInterface>(xKept, UNO_QUERY);
                                            });
    GetGraphicsFromConfiguration(m_aHost.factory());
    GetGraphicsFromConfiguration(m_aHost.factory());
    // The second call finds the first provider still alive through xKept and asks for no other.
    EXPECT_EQ(providersCreated(), 1u);

    // Releases the test's hold. The next call has to create a provider again, which shows that the
    // add-on's code does not keep one alive itself.
    xKept.clear();
    const auto aGraphics = GetGraphicsFromConfiguration(m_aHost.factory());
    EXPECT_EQ(providersCreated(), 2u);
    EXPECT_TRUE(aGraphics[3].is());
    xKept.clear();
}

TEST_F(ToolbarImagesTest, FailuresEndTheInsertionButAFailingQueryOfTheDefaultImagePassesOn) {
    // A failing insertion ends the insertion: the later types are not tried.
    start();
    context().faults.arm("ImageManager.insertImages", RuntimeException(OUString("full")));
    insert();
    EXPECT_EQ(imageSources(), (std::vector<std::string>{"-", "-", "-", "-"}));
    // The failing call is recorded as well, so a count of 1 means that it was the only attempt.
    EXPECT_EQ(context().journal.count("ImageManager.insertImages"), 1u);

    // A provider failing otherwise than by the file ends the reading and the insertion.
    start();
    context().faults.arm("GraphicProvider.queryGraphic", RuntimeException(OUString("broken")));
    EXPECT_THROW(GetGraphicsFromConfiguration(m_aHost.factory()), RuntimeException);
    // Armed anew because the direct call above used up the first fault. This time insert() returns
    // normally: it catches what the reading throws.
    context().faults.arm("GraphicProvider.queryGraphic", RuntimeException(OUString("broken")));
    insert();
    EXPECT_EQ(context().journal.count("ImageManager.insertImages"), 0u);

    // The query for the default image lies outside what insert() catches, so its exception reaches
    // the caller.
    context().faults.arm("ImageManager.hasImage", RuntimeException(OUString("gone")));
    EXPECT_THROW(insert(), RuntimeException);
}

} // namespace
