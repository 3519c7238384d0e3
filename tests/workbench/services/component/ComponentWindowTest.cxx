// SPDX-License-Identifier: Apache-2.0
// A host with the add-on installed as a person's office suite installs it: its data folder
// added to the host's setup, its library loaded and installed through the loader alone. A text
// window then comes up with the search toolbar and the toggle button, bound to the add-on.
#include "LoadedLibraries.hxx"

#include <DocumentHelpers.hxx>
#include <LeakCheckExemption.hxx>
#include <TestHost.hxx>
#include <ToolbarResources.hxx>

#include <services/component/ComponentLibrary.hxx>
#include <services/documents/frame/Frame.hxx>
#include <services/documents/frame/ModuleIdentifiers.hxx>
#include <services/ui/controls/SearchBox.hxx>
#include <services/ui/controls/ToolbarButton.hxx>
#include <services/ui/layout/LayoutManager.hxx>
#include <services/ui/toolbars/ModuleToolbarStore.hxx>
#include <services/ui/toolbars/Toolbar.hxx>
#include <services/ui/toolbars/ToolbarItems.hxx>

#include <vost/LiveObjects.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace workbench;
using testing_support::SEARCH_TOOLBAR_URL;

namespace {

constexpr char TOGGLE_COMMAND[] = "vnd.qir.search:ToggleTrevikBar";

const Toolbar* toolbarOf(const TextWindow& window, const OUString& resource) {
    const Reference<XUIElement> xElement =
        ownLayoutManager(static_cast<Frame&>(*window.frame.get()))->getElement(resource);
    return static_cast<const Toolbar*>(xElement.get());
}

/// Whether the window shows the search toolbar with a bound search box, and the main toolbar
/// with a bound toggle button.
void expectTheAddonsToolbars(const TextWindow& window) {
    const Reference<LayoutManager>& xLayout =
        ownLayoutManager(static_cast<Frame&>(*window.frame.get()));
    EXPECT_TRUE(xLayout->isElementVisible(SEARCH_TOOLBAR_URL));
    const Toolbar* pSearch = toolbarOf(window, SEARCH_TOOLBAR_URL);
    ASSERT_NE(pSearch, nullptr);
    const SearchBox* pBox = pSearch->controls().find<SearchBox>("vnd.qir.search:SearchText");
    ASSERT_NE(pBox, nullptr);
    EXPECT_TRUE(pBox->isBound());
    const Toolbar* pMain =
        toolbarOf(window, ModuleToolbarStore::mainToolbarOf(TEXT_DOCUMENT_MODULE));
    ASSERT_NE(pMain, nullptr);
    const ToolbarButton* pToggle = pMain->controls().find<ToolbarButton>(TOGGLE_COMMAND);
    ASSERT_NE(pToggle, nullptr) << "no toggle button on the main toolbar";
    EXPECT_TRUE(pToggle->isBound());
    EXPECT_TRUE(pToggle->isChecked()) << "the search toolbar is shown";
}

/// A stand-in host on a fresh profile with the add-on's data; installedSetup adds the data
/// folder through installComponentData.
struct HostOnProfile {
    testing_support::TempDir profile;
    StandInHost host = createStandInHost(testing_support::installedSetup(profile.path()));
};

TEST(ComponentWindow, ATextWindowComesUpWithTheSearchToolbarAndTheToggleButton) {
    ASSERT_FALSE(component_test::isMapped(TREVIK_PATH));
    std::unique_ptr<ComponentLibrary> trevik = ComponentLibrary::open(TREVIK_PATH);
    // The library keeps its options store as long as it stays loaded, bound to the first host
    // that reads it: a first host opens a window before the one whose objects are counted. The
    // store is never destroyed, so after the unload below nothing reaches it any more.
    HostOnProfile first;
    {
        const testing_support::LeakCheckExemption keptForTheLibrarysLifetime;
        trevik->install(first.host);
        testing_support::openText(first.host, {"first"}).frame->dispose();
    }
    first.host.close();

    HostOnProfile counted;
    trevik->install(counted.host);
    const std::int64_t nBefore = getLiveObjectCount();
    {
        const TextWindow window = testing_support::openText(counted.host, {"hello world"});
        expectTheAddonsToolbars(window);
        EXPECT_EQ(counted.host.context->journal.count("Job.failed"), 0u);
        EXPECT_EQ(counted.host.context->journal.count("ProtocolHandler.unavailable"), 0u);
        window.frame->dispose();
    }
    // What the add-on registered with the host for its window goes when the host closes.
    counted.host.close();
    EXPECT_EQ(getLiveObjectCount(), nBefore);

    trevik.reset();
    EXPECT_FALSE(component_test::isMapped(TREVIK_PATH));
}

TEST(ComponentWindow, ALibraryUnloadedWhileAWindowIsOpenStaysMappedUntilTheWindowHasClosed) {
    // A copy of its own: the copy stays mapped for the rest of the process.
    testing_support::TempDir folder;
    const std::filesystem::path copy = folder.path() / "trevik-in-use.so";
    std::filesystem::copy_file(TREVIK_PATH, copy);
    std::unique_ptr<ComponentLibrary> trevik = ComponentLibrary::open(copy);
    HostOnProfile host;
    trevik->install(host.host);
    const TextWindow window = testing_support::openText(host.host, {"still open"});
    expectTheAddonsToolbars(window);

    trevik.reset();
    EXPECT_TRUE(component_test::isMapped(copy.c_str()));
    EXPECT_EQ(host.host.context->journal.count("Component.keptLoaded"), 1u);
    EXPECT_FALSE(host.host.factory()->createInstance("vnd.demo.NewDocListener").is())
        << "its services are taken back all the same";
    // The window's toolbars and menu interceptor are the add-on's: closing it runs their code.
    window.frame->dispose();
    host.host.close();
    EXPECT_EQ(host.host.context->openWindows, 0u);
}

} // namespace
