// SPDX-License-Identifier: Apache-2.0
// MenuExtender::ShowQueryBox: the host toolkit's modal yes/no box, titled with the product.
#include <DocumentHelpers.hxx>
#include <ExtraLayer.hxx>
#include <FaultCheck.hxx>
#include <PersonAtHost.hxx>
#include <TestHost.hxx>

#include <menu/MenuExtender.hxx>
#include <services/documents/frame/ContainerWindow.hxx>

#include <vost/Exceptions.hxx>
#include <vost/awt/MessageBoxResults.hxx>
#include <vost/awt/XToolkit.hxx>
#include <vost/awt/XWindow.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace vost;
using namespace workbench;

namespace {

// The service name under which tests replace the toolkit or make its creation fail.
constexpr char TOOLKIT[] = "com.qir.vost.awt.Toolkit";
// Declares both product keys as strings. This is a fragment, which writeSetupFiles puts inside the
// "Product" group of the schema.
constexpr char PRODUCT_SCHEMA[] = R"(<prop name="vmName" type="string"/>
    <prop name="vmSetupVersion" type="string"/>)";
// The matching data fragment; with both values present the title reads "Vost Workbench 0.1.0".
constexpr char BOTH_VALUES[] = R"(<value name="vmName">Vost Workbench</value>
    <value name="vmSetupVersion">0.1.0</value>)";

/// The host's product node as a test writes it: its keys in the schema, its values in the data.
struct Product {
    // Both members are plain pointers that own nothing, so they must point to text that outlives
    // the host's construction, as string literals do.
    const char* schema = PRODUCT_SCHEMA;
    const char* values = BOTH_VALUES;
};

/// A stand-in host whose product node is the test's own, and whose person answers query boxes
/// as `answer` says (none: nobody can be asked). A text window gives the parent.
class QueryBoxHost {
public:
    // Everything that shapes the host goes into `setup` before createStandInHost gets it: the
    // test's own configuration directory and the person who answers. The text window comes last
    // because it needs the finished host.
    explicit QueryBoxHost(std::optional<bool> answer = true, Product product = {}) {
        HostSetup setup = testing_support::installedSetup(m_aProfile.path());
        // Works on a copy, so the installed configuration stays as it is for other tests. Without
        // options, std::filesystem::copy takes the files directly in the directory but not those
        // in subdirectories.
        std::filesystem::copy(setup.installedConfigDirs.at(0), m_aConfig.path());
        // Has to follow the copy: the writes replace the copied setup files, whereas copying onto
        // files that already exist would be an error.
        writeSetupFiles(product);
        setup.installedConfigDirs.at(0) = m_aConfig.path();
        m_aPerson.sitAt(setup, answer);
        m_aHost = createStandInHost(std::move(setup));
        m_aWindow = testing_support::openText(m_aHost, {"some text"});
    }
    // The frame is disposed while the host is still alive, as the members are destroyed only after
    // this body. Checking the faults here covers every test that uses the class.
    ~QueryBoxHost() {
        m_aWindow.frame->dispose();
        testing_support::expectEveryArmedFaultFired(context().faults);
    }
    QueryBoxHost(const QueryBoxHost&) = delete;
    QueryBoxHost& operator=(const QueryBoxHost&) = delete;

    // Passes the result on unchanged: a MessageBoxResults value, or -1 when no box was shown.
    std::int16_t ask(const char* question = "Open the page?") const {
        return MenuExtender::ShowQueryBox(parent(), OUString::fromUtf8(question), factory());
    }
    Reference<XWindow> parent() const { return m_aWindow.frame->getContainerWindow(); }
    // The parent title that the journal is expected to quote for the text window, taken from the
    // document so that the test does not spell it out.
    std::string parentTitle() const { return m_aWindow.document->moduleIdentifier().toUtf8(); }
    Reference<XMultiServiceFactory> factory() const { return m_aHost.factory(); }
    HostContext& context() const { return *m_aHost.context; }
    ServiceManager& serviceManager() const { return *m_aHost.serviceManager.get(); }
    // Gives the details of one operation in the order they were journaled, and an empty list if it
    // never ran. Comparing the whole list therefore checks the number of calls too.
    std::vector<std::string> journaled(const char* operation) const {
        std::vector<std::string> details;
        for (const Journal::Entry& entry : context().journal.entries(operation))
            details.push_back(entry.detail);
        return details;
    }

    // Each entry is the box's title and its message joined by " | ".
    const std::vector<std::string>& questions() const { return m_aPerson.questions; }

private:
    // Declared before the host and so destroyed after it: the person has to be there for as long
    // as the host can ask a question.
    testing_support::PersonAtHost m_aPerson;
    // Replaces both files whole, which is why the locale group is written along with the product
    // group. Schema and data name the same root, and only the product fragments differ between
    // tests.
    void writeSetupFiles(const Product& product) const {
        testing_support::writeTextFile(m_aConfig.path() / "Setup.schema.xml",
                                       std::string(R"(<schema root="org.velmoraine.Setup">
  <group name="L10N"><prop name="vmLocale" type="string"/></group>
  <group name="Product">)") + product.schema +
                                           "</group>\n</schema>\n");
        testing_support::writeTextFile(
            m_aConfig.path() / "Setup.data.xml", std::string(R"(<data root="org.velmoraine.Setup">
  <group name="L10N"><value name="vmLocale">en-US</value></group>
  <group name="Product">)") + product.values + "</group>\n</data>\n");
    }

    // The two directories are declared before the host, so they are removed only after it has been
    // destroyed.
    testing_support::TempDir m_aProfile;
    testing_support::TempDir m_aConfig;
    StandInHost m_aHost;
    TextWindow m_aWindow;
};

/// A toolkit that gives what a test says for any window.
class FixedToolkit : public WeakImplHelper1<XToolkit> {
public:
    // An empty peer is allowed and stands for a toolkit that makes no window.
    explicit FixedToolkit(Reference<XWindowPeer> xPeer) : m_xPeer(std::move(xPeer)) {}
    Reference<XWindowPeer> createWindow(const WindowDescriptor&) override { return m_xPeer; }

private:
    Reference<XWindowPeer> m_xPeer;
};

/// A window of another toolkit, which is no window peer.
class PlainWindow : public WeakImplHelper1<XWindow> {};

TEST(ShowQueryBoxTest, AnEmptyParentShowsNothingAndMakesNoWindow) {
    QueryBoxHost host;
    // The factory is a working one, so the result of -1 can only come from the empty parent.
    EXPECT_EQ(MenuExtender::ShowQueryBox(Reference<XWindow>(), "Open?", host.factory()), -1);
    EXPECT_EQ(host.context().journal.count("Toolkit.createWindow"), 0u);
    EXPECT_EQ(host.context().journal.count("MessageBox.execute"), 0u);
    EXPECT_TRUE(host.questions().empty());
}

TEST(ShowQueryBoxTest, WithoutAToolkitOrItsQueryBoxShowsNothing) {
    // The cases fail one step later each time: no service, a service without XToolkit, a toolkit
    // that returns no window, and a window that is not a message box. The cast to OWeakObject
    // picks one of the object's several paths to XInterface, which would otherwise be ambiguous.
    const struct {
        const char* name;
        std::function<Reference<XInterface>()> toolkit;
    } cases[] = {
        {"no toolkit", [] { return Reference<XInterface>(); }},
        {"not a toolkit",
         [] { return Reference<XInterface>(static_cast<OWeakObject*>(new PlainWindow)); }},
        {"no window",
         [] { return Reference<XInterface>(static_cast<OWeakObject*>(new FixedToolkit({}))); }},
        {"a window that is no message box",
         [] {
             return Reference<XInterface>(static_cast<OWeakObject*>(
                 new FixedToolkit(new ContainerWindow(OUString("other")))));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QueryBoxHost host;
        // Registered after the host is built, so its text window is opened with the usual toolkit.
        // The lambda holds `c` by reference, which is fine because the host ends with the loop
        // pass.
        host.serviceManager().registerService(TOOLKIT,
                                              [&c](const Sequence<Any>&) { return c.toolkit(); });
        EXPECT_EQ(host.ask(), -1);
        // No configuration value may be read unless there is a box to put the title on.
        EXPECT_EQ(host.context().journal.count("ConfigurationAccess.getByName"), 0u)
            << "the title was read for no box";
        EXPECT_TRUE(host.questions().empty());
    }
}

TEST(ShowQueryBoxTest, AsksForAModalYesNoQueryBoxOverTheGivenWindow) {
    QueryBoxHost host;
    host.ask();
    // PlainWindow implements XWindow but not XWindowPeer, so it passes the check for an empty
    // parent and yet cannot serve as the parent of the box.
    const Reference<XWindow> xForeign(new PlainWindow);
    MenuExtender::ShowQueryBox(xForeign, "Open?", host.factory());
    EXPECT_EQ(host.journaled("Toolkit.createWindow"),
              (std::vector<std::string>{
                  "querybox type 1, parent index -1, parent \"" + host.parentTitle() +
                      "\", bounds 0,0 500x300, attributes 0x410000D0",
                  // A window that is no peer leaves the parent empty; the box is still shown.
                  "querybox type 1, parent index -1, parent none, bounds 0,0 500x300, "
                  "attributes 0x410000D0"}));
    // Both boxes were really put to the person, including the one without a parent.
    EXPECT_EQ(host.questions().size(), 2u);
}

// The space is added whether or not its neighbours are there: a lone version gives " 0.1.0" and a
// lone name "Vost Workbench ". The name is read first, so a missing name key also costs the
// version, while a missing version key keeps the name. A value of the wrong type, such as the
// number 7, counts as absent without stopping the read.
TEST(ShowQueryBoxTest, TitleIsTheProductNameASpaceAndTheVersionWithWhatCannotBeReadLeftOut) {
    const struct {
        const char* name;
        Product product;
        const char* title;
    } cases[] = {
        {"both", {}, "Vost Workbench 0.1.0"},
        {"only the version",
         {PRODUCT_SCHEMA, R"(<value name="vmSetupVersion">0.1.0</value>)"},
         " 0.1.0"},
        {"only the name",
         {PRODUCT_SCHEMA, R"(<value name="vmName">Vost Workbench</value>)"},
         "Vost Workbench "},
        {"neither", {PRODUCT_SCHEMA, ""}, " "},
        {"a name that is no string",
         {R"(<prop name="vmName" type="int"/><prop name="vmSetupVersion" type="string"/>)",
          R"(<value name="vmName">7</value><value name="vmSetupVersion">0.1.0</value>)"},
         " 0.1.0"},
        // The missing key raises in the host; the name read before stays.
        {"no version key",
         {R"(<prop name="vmName" type="string"/>)",
          R"(<value name="vmName">Vost Workbench</value>)"},
         "Vost Workbench "},
        {"no name key, so the version is not read either",
         {R"(<prop name="vmSetupVersion" type="string"/>)",
          R"(<value name="vmSetupVersion">0.1.0</value>)"},
         " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The product node is fixed when the host is created, so each case needs a host of its
        // own.
        QueryBoxHost host(true, c.product);
        EXPECT_EQ(host.ask("Search the web?"), MessageBoxResults::YES);
        EXPECT_EQ(host.questions(),
                  std::vector<std::string>{std::string(c.title) + " | Search the web?"});
    }
}

// The faults strike in the order of the read: creating the provider, opening the node, fetching a
// key. Each is caught, and the title is then just the joining space.
TEST(ShowQueryBoxTest, AHostFailureWhileTheTitleIsReadLeavesTheTitleEmpty) {
    const std::function<void(FaultInjector&)> faults[] = {
        [](FaultInjector& f) {
            // Limited to the configuration provider, because the toolkit is created through the
            // same operation and must still succeed.
            f.armForService("ServiceManager.createInstance",
                            "com.qir.vost.configuration.ConfigurationProvider",
                            RuntimeException("no provider"));
        },
        [](FaultInjector& f) {
            f.arm("ConfigurationProvider.createInstanceWithArguments", RuntimeException("no node"));
        },
        [](FaultInjector& f) {
            f.arm("ConfigurationAccess.getByName", RuntimeException("no key"));
        },
    };
    for (const auto& arm : faults) {
        QueryBoxHost host;
        // Armed after the host is complete, so that opening its window cannot use up the fault.
        arm(host.context().faults);
        EXPECT_EQ(host.ask(), MessageBoxResults::YES);
        EXPECT_EQ(host.journaled("MessageBox.setCaptionText"), std::vector<std::string>{" "});
    }
}

// Only the title read is shielded. A failure to create the toolkit, make the window, fill the box
// or run it reaches the caller.
TEST(ShowQueryBoxTest, OtherHostFailuresPassOn) {
    const struct {
        const char* operation;
        // Set only where the operation serves several services and the fault must hit one of them;
        // nullptr arms the operation as a whole.
        const char* service;
    } cases[] = {
        {"ServiceManager.createInstance", TOOLKIT},
        {"Toolkit.createWindow", nullptr},
        {"MessageBox.setCaptionText", nullptr},
        {"MessageBox.setMessageText", nullptr},
        {"MessageBox.execute", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        QueryBoxHost host;
        if (c.service)
            host.context().faults.armForService(c.operation, c.service, RuntimeException("armed"));
        else
            host.context().faults.arm(c.operation, RuntimeException("armed"));
        EXPECT_THROW(host.ask(), RuntimeException);
        // Holds for `MessageBox.execute` as well: its fault strikes before the person is asked.
        EXPECT_TRUE(host.questions().empty());
    }
}

TEST(ShowQueryBoxTest, ReturnsTheToolkitsValueForTheButtonChosen) {
    const struct {
        std::optional<bool> personSays;
        std::int16_t nButton;
    } cases[] = {
        {true, MessageBoxResults::YES},
        {false, MessageBoxResults::NO},
        {std::nullopt, MessageBoxResults::YES}, // nobody to ask: the default button, Yes
    };
    for (const auto& c : cases) {
        QueryBoxHost host(c.personSays);
        EXPECT_EQ(host.ask("Open the page?"), c.nButton);
        // The list has exactly one entry, so the message was set once and without change.
        EXPECT_EQ(host.journaled("MessageBox.setMessageText"),
                  std::vector<std::string>{"Open the page?"});
    }
}

} // namespace
