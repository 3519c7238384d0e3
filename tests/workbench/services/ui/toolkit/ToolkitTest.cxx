// SPDX-License-Identifier: Apache-2.0
// The stand-in host's toolkit: the windows it makes, and its query box asking the person.
#include <DocumentHelpers.hxx>
#include <FaultCheck.hxx>
#include <PersonAtHost.hxx>
#include <TestHost.hxx>

#include <vost/Exceptions.hxx>
#include <vost/awt/MessageBoxResults.hxx>
#include <vost/awt/VclWindowPeerAttribute.hxx>
#include <vost/awt/WindowAttribute.hxx>
#include <vost/awt/XMessageBox.hxx>
#include <vost/awt/XToolkit.hxx>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace vost;
using namespace workbench;

namespace {

constexpr std::int32_t FRAMED =
    WindowAttribute::BORDER | WindowAttribute::MOVEABLE | WindowAttribute::CLOSEABLE;

// Leaves the parent and its index at their defaults, which the journal test sees as index -1.
// Tests that need a variant change single fields of the result.
WindowDescriptor queryBoxDescriptor(std::int32_t nAttributes) {
    WindowDescriptor aDescriptor;
    aDescriptor.Type = WindowClass::MODALTOP;
    aDescriptor.WindowServiceName = "querybox";
    aDescriptor.Bounds = {0, 0, 500, 300};
    aDescriptor.WindowAttributes = nAttributes;
    return aDescriptor;
}

/// A host whose person answers query boxes as `answer` says (none: nobody can be asked), and
/// who remembers what they were asked.
class ToolkitHost {
public:
    explicit ToolkitHost(std::optional<bool> answer) {
        HostSetup setup = testing_support::installedSetup(m_aProfile.path());
        // The person has to be entered in the setup before the host is made from it, since the
        // next line moves the setup away.
        m_aPerson.sitAt(setup, answer);
        m_aHost = createStandInHost(std::move(setup));
    }
    // Runs while the members still exist, so the context can be asked. A fault that was armed but
    // not reached fails the test here.
    ~ToolkitHost() { testing_support::expectEveryArmedFaultFired(context().faults); }
    ToolkitHost(const ToolkitHost&) = delete;
    ToolkitHost& operator=(const ToolkitHost&) = delete;

    Reference<XToolkit> toolkit() const {
        return Reference<XToolkit>(m_aHost.factory()->createInstance("com.qir.vost.awt.Toolkit"),
                                   UNO_QUERY_THROW);
    }
    // Throws if no box comes back, so tests that expect an empty reference call createWindow on
    // toolkit() themselves.
    Reference<XMessageBox> queryBox(std::int32_t nAttributes) const {
        return Reference<XMessageBox>(toolkit()->createWindow(queryBoxDescriptor(nAttributes)),
                                      UNO_QUERY_THROW);
    }
    StandInHost& host() { return m_aHost; }
    HostContext& context() const { return *m_aHost.context; }

    const std::vector<std::string>& questions() const { return m_aPerson.questions; }

private:
    // Members are destroyed in reverse order: the host goes first, while the profile folder and
    // the person it was set up with still exist.
    testing_support::PersonAtHost m_aPerson;
    testing_support::TempDir m_aProfile;
    StandInHost m_aHost;
};

// An empty `personSays` means that nobody can be asked; the box then has to answer with its
// default, and the journal says so.
struct AnswerCase {
    const char* name;
    std::optional<bool> personSays;
    std::int32_t nAttributes;
    std::int16_t nExpected;
    const char* journaledAnswer;
};

TEST(ToolkitTest, AQueryBoxReturnsTheButtonThePersonChoseOrItsDefault) {
    using A = VclWindowPeerAttribute;
    // The person's choice wins over the default in both directions. With nobody there the named
    // default counts, and without a named one the answer is Yes.
    const AnswerCase cases[] = {
        {"yes", true, A::YES_NO | A::DEF_YES | FRAMED, MessageBoxResults::YES, "Yes"},
        {"no over the default yes", false, A::YES_NO | A::DEF_YES, MessageBoxResults::NO, "No"},
        {"yes over the default no", true, A::YES_NO | A::DEF_NO, MessageBoxResults::YES, "Yes"},
        {"nobody, default yes", std::nullopt, A::YES_NO | A::DEF_YES | FRAMED,
         MessageBoxResults::YES, "Yes, the default: nobody to ask"},
        {"nobody, default no", std::nullopt, A::YES_NO | A::DEF_NO, MessageBoxResults::NO,
         "No, the default: nobody to ask"},
        {"nobody, no default named", std::nullopt, A::YES_NO, MessageBoxResults::YES,
         "Yes, the default: nobody to ask"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, as the answer is fixed at construction and the journal must
        // hold one box when it is counted.
        ToolkitHost host(c.personSays);
        const Reference<XMessageBox> xBox = host.queryBox(c.nAttributes);
        xBox->setCaptionText("Vost Workbench 0.1.0");
        xBox->setMessageText("Open the page?");
        EXPECT_EQ(xBox->execute(), c.nExpected);
        // With nobody to ask, no question is recorded, yet the journal below still shows the box
        // and its answer.
        EXPECT_EQ(host.questions(),
                  c.personSays ? std::vector<std::string>{"Vost Workbench 0.1.0 | Open the page?"}
                               : std::vector<std::string>{});
        const auto shown = host.context().journal.entries("MessageBox.shown");
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].detail, "Vost Workbench 0.1.0: Open the page?");
        const auto answered = host.context().journal.entries("MessageBox.answered");
        ASSERT_EQ(answered.size(), 1u);
        EXPECT_EQ(answered[0].detail, c.journaledAnswer);
    }
}

TEST(ToolkitTest, EachExecuteAsksAgainWithTheTextsSetLast) {
    ToolkitHost host(true);
    const Reference<XMessageBox> xBox =
        host.queryBox(VclWindowPeerAttribute::YES_NO | VclWindowPeerAttribute::DEF_YES);
    xBox->execute();
    xBox->setCaptionText("Title");
    xBox->setMessageText("Sure?");
    xBox->execute();
    // The first box was executed before any text was set, so caption and message are both empty
    // and just the separator is left.
    EXPECT_EQ(host.questions(), (std::vector<std::string>{" | ", "Title | Sure?"}));
}

TEST(ToolkitTest, AnyOtherWindowServiceNameGivesNoWindow) {
    ToolkitHost host(true);
    // The name must match exactly: another case or a trailing blank is enough to get no window,
    // without an exception.
    for (const char* name : {"", "messbox", "QueryBox", "querybox ", "warningbox"}) {
        SCOPED_TRACE(name);
        WindowDescriptor aDescriptor = queryBoxDescriptor(VclWindowPeerAttribute::YES_NO);
        aDescriptor.WindowServiceName = OUString::fromUtf8(name);
        EXPECT_FALSE(host.toolkit()->createWindow(aDescriptor).is());
    }
    // The five calls are journaled even though none of them gave a window.
    EXPECT_EQ(host.context().journal.count("Toolkit.createWindow"), 5u);
}

TEST(ToolkitTest, AQueryBoxWithoutExactlyTheYesNoButtonsIsRefusedNamingItsAttributes) {
    using A = VclWindowPeerAttribute;
    // The number is the whole attribute value in eight hex digits. For YES_NO with both defaults
    // it is 0x01000000 | 0x40000000 | 0x20000000 = 0x61000000. The buttons are complained of in
    // the first three cases and the default in the last two; naming no default at all is accepted,
    // as the answers test shows.
    const struct {
        std::int32_t nAttributes;
        const char* message;
    } cases[] = {
        {FRAMED, "0x000000D0: a query box has the buttons YES_NO and no others"},
        {A::OK_CANCEL | A::DEF_OK, "0x04200000: a query box has the buttons YES_NO and no others"},
        {A::YES_NO | A::YES_NO_CANCEL,
         "0x03000000: a query box has the buttons YES_NO and no others"},
        {A::YES_NO | A::DEF_OK,
         "0x05000000: the default button must be DEF_YES or DEF_NO, one of them"},
        {A::YES_NO | A::DEF_YES | A::DEF_NO,
         "0x61000000: the default button must be DEF_YES or DEF_NO, one of them"},
    };
    ToolkitHost host(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Caught by hand because the text of the exception is compared; the failure line is
        // reached when nothing was thrown.
        try {
            host.toolkit()->createWindow(queryBoxDescriptor(c.nAttributes));
            ADD_FAILURE() << "no IllegalArgumentException";
        } catch (const IllegalArgumentException& e) {
            EXPECT_EQ(e.Message.toUtf8(),
                      std::string("Toolkit: a query box with the window attributes ") + c.message);
        }
    }
}

TEST(ToolkitTest, TheJournalShowsTheWholeDescriptorWithTheParentNamed) {
    ToolkitHost host(true);
    TextWindow window = testing_support::openText(host.host(), {"text"});
    WindowDescriptor aDescriptor = queryBoxDescriptor(VclWindowPeerAttribute::YES_NO |
                                                      VclWindowPeerAttribute::DEF_YES | FRAMED);
    // The query leaves the parent empty if the window is no peer, and the journal would then say
    // "parent none", so this is asserted before going on.
    aDescriptor.Parent.set(window.frame->getContainerWindow(), UNO_QUERY);
    ASSERT_TRUE(aDescriptor.Parent.is()) << "a frame's window is no parent peer";
    host.toolkit()->createWindow(aDescriptor);
    aDescriptor.Parent.clear();
    aDescriptor.ParentIndex = 3;
    aDescriptor.Bounds = {-5, 7, 1, 2};
    host.toolkit()->createWindow(aDescriptor);

    const auto created = host.context().journal.entries("Toolkit.createWindow");
    ASSERT_EQ(created.size(), 2u);
    // The parent appears under its document's module identifier. The attributes are YES_NO and
    // DEF_YES, 0x41000000, together with the 0xD0 of FRAMED.
    EXPECT_EQ(created[0].detail, "querybox type 1, parent index -1, parent \"" +
                                     window.document->moduleIdentifier().toUtf8() +
                                     "\", bounds 0,0 500x300, attributes 0x410000D0");
    EXPECT_EQ(
        created[1].detail,
        "querybox type 1, parent index 3, parent none, bounds -5,7 1x2, attributes 0x410000D0");
    window.frame->dispose();
}

TEST(ToolkitTest, AFaultCanBeArmedForTheQueryBoxAlone) {
    ToolkitHost host(true);
    host.context().faults.armForService("Toolkit.createWindow", "querybox",
                                        RuntimeException("no box"));
    WindowDescriptor aOther = queryBoxDescriptor(VclWindowPeerAttribute::YES_NO);
    aOther.WindowServiceName = "messbox";
    // The same call for another service name passes the armed fault by without using it up.
    EXPECT_NO_THROW(host.toolkit()->createWindow(aOther));
    // This is the call the fault waits for; it also meets the destructor's demand that armed
    // faults have fired.
    EXPECT_THROW(host.queryBox(VclWindowPeerAttribute::YES_NO), RuntimeException);
}

} // namespace
