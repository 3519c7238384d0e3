// SPDX-License-Identifier: Apache-2.0
// The host loads a component library as the office suite does, installs what it offers, and
// refuses, with the file and the reason, one it cannot use; then it goes on without it.
#include "LoadedLibraries.hxx"

#include <TestHost.hxx>

#include <services/component/ComponentLibrary.hxx>

#include <vost/Exceptions.hxx>
#include <vost/XServiceInfo.hxx>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace vost;
using namespace workbench;
using component_test::isMapped;
using testing_support::TestHost;

namespace {

// Services that the library at TREVIK_PATH registers; the tests use them to see whether it is
// installed.
constexpr char JOB_SERVICE[] = "vnd.demo.NewDocListener";
constexpr char PROTOCOL_HANDLER_SERVICE[] = "vnd.qir.ProtocolHandler";

/// The message of the ComponentLoadError that `load` throws, or "<no error>".
template <class Load> std::string loadErrorOf(Load load) {
    try {
        load();
    } catch (const ComponentLoadError& error) {
        return error.what();
    }
    return "<no error>";
}

std::string implementationOf(const Reference<XInterface>& xObject) {
    const Reference<XServiceInfo> xInfo(xObject, UNO_QUERY);
    return xInfo.is() ? xInfo->getImplementationName().toUtf8() : "<none>";
}

/// Whether the host creates both of the add-on's services, each by its implementation.
void expectTheAddonsServices(TestHost& host) {
    // The instances are temporaries, so these references are released before a caller unloads the
    // library that holds their code. The names are compared because an object alone would not show
    // which implementation made it.
    EXPECT_EQ(implementationOf(host.factory()->createInstance(JOB_SERVICE)),
              "vnd.My.impl.NewDocListener");
    EXPECT_EQ(implementationOf(host.factory()->createInstanceWithArguments(
                  PROTOCOL_HANDLER_SERVICE, Sequence<Any>{Any(OUString("no frame"))})),
              "vnd.demo.Impl.ProtocolHandler");
}

TEST(ComponentLibrary, ALibraryTheHostCannotUseIsRefusedWithItsFileAndWhy) {
    testing_support::TempDir folder;
    const std::filesystem::path text = folder.path() / "notes.so";
    std::ofstream(text) << "not a library\n";
    const std::filesystem::path missing = folder.path() / "missing.so";
    const struct {
        std::filesystem::path file;
        std::string reason;
    } refused[] = {
        {missing, "cannot be loaded: " + missing.string() +
                      ": cannot open shared object file: No such file or directory"},
        {text, "cannot be loaded: " + text.string() + ": "},
        {WITHOUT_FACTORY_PATH, "lacks the entry point component_getFactory"},
        {OTHER_TOOLCHAIN_PATH,
         std::string("was built for the binding environment 'other-toolchain', but this "
                     "host's is '") +
             BINDING_ENVIRONMENT_NAME + "'"},
    };
    TestHost host;
    for (const auto& r : refused) {
        SCOPED_TRACE(r.file);
        const std::string message = loadErrorOf([&] { ComponentLibrary::open(r.file); });
        EXPECT_TRUE(message.starts_with(r.file.string() + ": " + r.reason)) << message;
        EXPECT_FALSE(isMapped(r.file.c_str())) << "a refused library is unloaded again";
    }
    // An empty path has no file to name, so the message is the bare reason.
    EXPECT_EQ(loadErrorOf([&] { ComponentLibrary::open(""); }), "no library was named");
    // The host goes on: its own services, and a component it can use.
    EXPECT_TRUE(host.factory()->createInstance("com.qir.vost.frame.ModuleManager").is());
    // Declared after the host, so it is destroyed, and the library unloaded, while the host still
    // exists.
    const std::unique_ptr<ComponentLibrary> trevik = ComponentLibrary::open(TREVIK_PATH);
    trevik->install(host.host());
    EXPECT_TRUE(host.factory()->createInstance(JOB_SERVICE).is());
}

TEST(ComponentLibrary, ALibraryWhoseEntryPointThrowsIsRefusedWithItsFileAndTheEntryPoint) {
    // `throws` is "<entry point>:<kind>", the value the throwing library is given through the
    // environment. The kind "standard" stands for a C++ standard exception whose text appears in
    // the message, "other" for a thrown object that has no text to show.
    const struct {
        const char* throws;
        std::string reason;
    } cases[] = {
        {"component_getImplementationEnvironment:standard",
         "component_getImplementationEnvironment threw a C++ exception: the component's own "
         "failure"},
        {"component_getImplementationEnvironment:other",
         "component_getImplementationEnvironment threw something that is not a C++ standard "
         "exception"},
        {"component_writeInfo:standard",
         "component_writeInfo threw a C++ exception: the component's own failure"},
        {"component_writeInfo:other",
         "component_writeInfo threw something that is not a C++ standard exception"},
        {"component_getFactory:standard",
         "component_getFactory threw a C++ exception: the component's own failure"},
        {"component_getFactory:other",
         "component_getFactory threw something that is not a C++ standard exception"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.throws);
        // Set before the library is opened, because the entry point may already run during open();
        // the error is accepted from open() or from install().
        setenv("THROWING_COMPONENT_THROWS", c.throws, 1);
        TestHost host;
        // The loader asks for a factory of each implementation in the registry.
        host.host().registry->rootKey()->createKey("other.Impl/KIV/SERVICES/other.Service");
        const std::string message = loadErrorOf([&] {
            // Owned inside the lambda, so the exception destroys it on the way out. Held outside,
            // it would keep the library mapped and the isMapped() check below would fail.
            const std::unique_ptr<ComponentLibrary> library = ComponentLibrary::open(THROWING_PATH);
            library->install(host.host());
        });
        // Cleared before any check, so that the setting does not reach the next case or a later
        // test.
        unsetenv("THROWING_COMPONENT_THROWS");
        EXPECT_EQ(message, std::string(THROWING_PATH) + ": " + c.reason);
        EXPECT_FALSE(isMapped(THROWING_PATH)) << "a refused library is unloaded again";
        // The registry key made above does not turn into a service by itself; a factory has to
        // stand behind it.
        EXPECT_FALSE(host.factory()->createInstance("other.Service").is());
    }
}
#ifdef SANITIZED_PATH
// Loaded, the sanitizer's runtime would end this process from inside dlopen: it must come first
// in a process, so the host refuses such a library as it refuses any it cannot load.
TEST(ComponentLibrary, ALibraryBuiltWithASanitizerTheHostLacksIsRefusedBeforeItIsLoaded) {
    // The expected text breaks off after "libasan." because the rest of the runtime's file name is
    // left open; the second half of the message is searched for separately.
    const std::string message = loadErrorOf([&] { ComponentLibrary::open(SANITIZED_PATH); });
    EXPECT_TRUE(message.starts_with(std::string(SANITIZED_PATH) +
                                    ": cannot be loaded: it was built with a sanitizer whose "
                                    "runtime (libasan."))
        << message;
    EXPECT_NE(message.find("this host was not started with"), std::string::npos) << message;
    EXPECT_FALSE(isMapped(SANITIZED_PATH));
}
#endif

TEST(ComponentLibrary, AFactoryThatThrowsWhenTheHostMakesAnInstanceRaisesTheHostsException) {
    TestHost host;
    // The key gives the loader an implementation to ask the library about, so that install() gets
    // a factory for throwing.Service.
    host.host().registry->rootKey()->createKey("throwing.Impl/KIV/SERVICES/throwing.Service");
    const std::unique_ptr<ComponentLibrary> library = ComponentLibrary::open(THROWING_PATH);
    library->install(host.host());
    for (const char* pKind : {"standard", "other"}) {
        SCOPED_TRACE(pKind);
        // Set after install(), which has to succeed here: the failure belongs to the moment an
        // instance is made. One installed library serves both rounds, with "create:standard" and
        // then "create:other". setenv() copies the value, so the temporary string may go.
        setenv("THROWING_COMPONENT_THROWS", (std::string("create:") + pKind).c_str(), 1);
        try {
            host.factory()->createInstance("throwing.Service");
            ADD_FAILURE() << "no exception";
        } catch (const RuntimeException& error) {
            // The message names the implementation, throwing.Impl, although the caller asked for
            // throwing.Service.
            EXPECT_TRUE(error.Message.toUtf8().starts_with("the factory of throwing.Impl threw "))
                << error.Message.toUtf8();
        }
        unsetenv("THROWING_COMPONENT_THROWS");
    }
}

TEST(ComponentLibrary, InstallingMakesTheServicesItRegistersAndUnloadingTakesThemBack) {
    TestHost host;
    // The check after reset() means something only if the library was not mapped before: a second
    // owner would keep it in the process.
    ASSERT_FALSE(isMapped(TREVIK_PATH)) << "an earlier test left it loaded";
    std::unique_ptr<ComponentLibrary> trevik = ComponentLibrary::open(TREVIK_PATH);
    // Opening loads the library but registers nothing; the services appear with install().
    EXPECT_FALSE(host.factory()->createInstance(JOB_SERVICE).is()) << "not before install";
    trevik->install(host.host());
    // The path runs from implementation to service: implementation name, KIV, SERVICES, service
    // name.
    EXPECT_TRUE(host.host().registry->hasKey(
        {"vnd.My.impl.NewDocListener", "KIV", "SERVICES", "vnd.demo.NewDocListener"}));
    expectTheAddonsServices(host);

    // Destroying the object both takes the services back and unloads the library. The order
    // matters, as a factory left in the host would point into code that is no longer mapped.
    trevik.reset();
    EXPECT_FALSE(isMapped(TREVIK_PATH));
    EXPECT_FALSE(host.factory()->createInstance(JOB_SERVICE).is());
    EXPECT_FALSE(host.factory()->createInstance(PROTOCOL_HANDLER_SERVICE).is());
}

TEST(ComponentLibrary, UnloadingACopyThatAnUpdateWasInstalledOverLeavesTheUpdatesServices) {
    // An update installed in place: a second copy of the library, loaded beside the first and
    // installed into the same host, registers the same service names.
    testing_support::TempDir folder;
    const std::filesystem::path update = folder.path() / "trevik-update.so";
    // A real copy is needed: the dynamic loader recognizes a file it has already loaded and would
    // hand back the same library instead of a second one.
    std::filesystem::copy_file(TREVIK_PATH, update);
    TestHost host;
    std::unique_ptr<ComponentLibrary> old = ComponentLibrary::open(TREVIK_PATH);
    old->install(host.host());
    std::unique_ptr<ComponentLibrary> updated = ComponentLibrary::open(update);
    updated->install(host.host());

    // The older copy goes first, although the newer one registered the same names after it. Its
    // removal may take back only its own factories; removing by service name would take the
    // update's as well.
    old.reset();
    EXPECT_FALSE(isMapped(TREVIK_PATH));
    expectTheAddonsServices(host);

    // With the second copy gone nothing offers the service any more, so the first removal left
    // nothing behind either.
    updated.reset();
    EXPECT_FALSE(isMapped(update.c_str()));
    EXPECT_FALSE(host.factory()->createInstance(JOB_SERVICE).is());
}

TEST(ComponentLibrary, OnlyTheImplementationsTheLibraryHasAFactoryForBecomeItsServices) {
    TestHost host;
    // An implementation the library knows nothing about. Being asked for its factory must not make
    // install() fail, and the library's own services must still be registered.
    host.host().registry->rootKey()->createKey("other.Impl/KIV/SERVICES/other.Service");
    const std::unique_ptr<ComponentLibrary> trevik = ComponentLibrary::open(TREVIK_PATH);
    trevik->install(host.host());
    EXPECT_FALSE(host.factory()->createInstance("other.Service").is());
    EXPECT_TRUE(host.factory()->createInstance(JOB_SERVICE).is());
}

TEST(ComponentLibrary, AComponentThatCannotBeInstalledLeavesNoService) {
    const struct {
        const char* why;
        std::function<void(TestHost&)> arrange;
        std::string reason;
    } failures[] = {
        {"the registry refuses its keys",
         [](TestHost& host) {
             // Strikes when the library writes its keys; the expected reason ends before the
             // details that follow it.
             host.context().faults.arm("RegistryKey.createKey",
                                       InvalidRegistryException("armed: refused"));
         },
         "could not write what it offers into the service registry "},
        {"the registry raises while it is read",
         [](TestHost& host) {
             // Strikes later, when the keys are read back; here the text of the raised exception,
             // "armed", is passed on in the message.
             host.context().faults.arm("RegistryKey.getKeyNames", RuntimeException("armed"));
         },
         "raised while it was installed: armed"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.why);
        // A new host for each case, so a fault armed for one does not reach the next.
        TestHost host;
        f.arrange(host);
        const std::unique_ptr<ComponentLibrary> trevik = ComponentLibrary::open(TREVIK_PATH);
        const std::string message = loadErrorOf([&] { trevik->install(host.host()); });
        EXPECT_TRUE(message.starts_with(std::string(TREVIK_PATH) + ": " + f.reason)) << message;
        // The library is still open at this point, so the services are missing because the install
        // failed and not because of an unload.
        EXPECT_FALSE(host.factory()->createInstance(JOB_SERVICE).is());
        EXPECT_FALSE(host.factory()->createInstance(PROTOCOL_HANDLER_SERVICE).is());
    }
}

} // namespace
