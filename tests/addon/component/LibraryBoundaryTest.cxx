// SPDX-License-Identifier: Apache-2.0
// The add-on loaded, as the host loads it, into a process that has its own definitions of names
// the add-on uses inside itself (Lookalikes.hxx), exported from the executable. Nothing of the
// add-on's inside binds to them: through the host's loader a window opens with the search
// toolbar, the web search opens the right page and the context menu has its submenu, while the
// executable's versions are never called. Nor do they bind to the add-on: the library exports
// none of these names, and the executable's own calls, also those it looks up by name, reach
// its own definitions.
#include "Lookalikes.hxx"

#include <DocumentHelpers.hxx>
#include <LeakCheckExemption.hxx>
#include <TestHost.hxx>
#include <WindowSoak.hxx>

#include <services/component/ComponentLibrary.hxx>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

using namespace vost;
using boundary_test::addressableLookalikes;
using boundary_test::Lookalike;
using boundary_test::lookalikeCalls;

namespace {

/// The lookalike's name in the executable's dynamic symbol table; empty when it is not there.
std::string exportedName(const Lookalike& rLookalike) {
    Dl_info aInfo{};
    if (!dladdr(rLookalike.address, &aInfo) || !aInfo.dli_sname ||
        dlsym(RTLD_DEFAULT, aInfo.dli_sname) != rLookalike.address)
        return {};
    return aInfo.dli_sname;
}

TEST(LibraryBoundaryTest, TheExecutableExportsEveryLookalike) {
    for (const Lookalike& rLookalike : addressableLookalikes())
        EXPECT_NE(exportedName(rLookalike), "") << rLookalike.name;
}

TEST(LibraryBoundaryTest, TheAddOnReachesNoneOfTheExecutablesLookalikesAndExportsNoneOfThem) {
    std::unique_ptr<workbench::ComponentLibrary> pLibrary =
        workbench::ComponentLibrary::open(TREVIK_PATH);
    {
        testing_support::TempDir aProfile;
        workbench::StandInHost aHost =
            workbench::createStandInHost(testing_support::installedSetup(aProfile.path()));
        pLibrary->install(aHost);
        {
            // The add-on makes its options store with the first window and keeps it as long as
            // it is loaded; after the unload below nothing reaches it any more.
            const testing_support::LeakCheckExemption aKeptForTheLibrarysLifetime;
            testing_support::openText(aHost, {"first"}).frame->dispose();
        }

        workbench::TextDocumentContent aContent;
        aContent.paragraphs.push_back(OUString("search for this"));
        const workbench::TextWindow aWindow =
            workbench::openTextWindow(aHost.context, std::move(aContent));
        EXPECT_EQ(testing_support::workWindow(aWindow, *aHost.context), "");
        aWindow.frame->dispose();
        aHost.close();
    }
    void* pHandle = dlopen(TREVIK_PATH, RTLD_NOLOAD | RTLD_LAZY | RTLD_LOCAL);
    ASSERT_NE(pHandle, nullptr) << "trevik is loaded";
    for (const Lookalike& rLookalike : addressableLookalikes())
        EXPECT_EQ(dlsym(pHandle, exportedName(rLookalike).c_str()), nullptr) << rLookalike.name;
    dlclose(pHandle);
    pLibrary.reset();

    EXPECT_EQ(lookalikeCalls(), std::vector<std::string>());
    EXPECT_EQ(aListenerHelper.nSentinel, ListenerHelper::SENTINEL);
}

TEST(LibraryBoundaryTest, TheExecutablesOwnCallsReachItsOwnDefinitions) {
    const std::size_t nCallsBefore = lookalikeCalls().size();
    std::size_t nCalled = 0;
    for (const Lookalike& rLookalike : addressableLookalikes()) {
        rLookalike.call();
        EXPECT_EQ(lookalikeCalls().size(), nCallsBefore + ++nCalled) << rLookalike.name;
    }
    // By name too, as a host finds its own functions.
    using CreateFunction = Reference<XInterface> (*)(const Reference<XMultiServiceFactory>&);
    for (const Lookalike& rLookalike : addressableLookalikes())
        if (std::string_view(rLookalike.name).ends_with("createInstance")) {
            const auto pCreate = reinterpret_cast<CreateFunction>(
                dlsym(RTLD_DEFAULT, exportedName(rLookalike).c_str()));
            ASSERT_NE(pCreate, nullptr) << rLookalike.name;
            pCreate({});
            EXPECT_EQ(lookalikeCalls().back(), rLookalike.name);
        }
}

} // namespace
