// SPDX-License-Identifier: Apache-2.0
#include <ExtraLayer.hxx>
#include <FaultCheck.hxx>

#include <TestHost.hxx>
#include <menu/MenuExtender.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace testing_support;

namespace {

// Checks how MenuExtender::ReadConfigEntry maps a node path and a list of names to strings. The
// helper converts the names, makes the call and returns the values as UTF-8, so that cases compare
// plain lists. The fixture supplies a small configuration tree with three strings and one integer,
// and the tests read from it, count the accesses opened in the host's journal, or arm faults in
// the host's context.
std::vector<std::string> read(const Reference<XMultiServiceFactory>& factory, const char* node,
                              const std::vector<const char*>& names) {
    Sequence<OUString> entries(static_cast<std::int32_t>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        entries[static_cast<std::int32_t>(i)] = OUString::createFromAscii(names[i]);
    std::vector<std::string> values;
    for (const OUString& value :
         MenuExtender::ReadConfigEntry(OUString::createFromAscii(node), entries, factory))
        values.push_back(value.toUtf8());
    return values;
}

class ReadConfigEntryTest : public testing::Test {
protected:
    ReadConfigEntryTest() {
        // The schema and data files are written before start(), so that the host comes up with the
        // test.Entries tree in its configuration.
        m_aFiles.writeLayerFile("Entries.schema.xml", R"(<schema root="test.Entries">
  <group name="Node"><prop name="a" type="string"/><prop name="b" type="string"/>
    <prop name="n" type="int"/><prop name="c" type="string"/></group></schema>)");
        m_aFiles.writeLayerFile("Entries.data.xml", R"(<data root="test.Entries"><group name="Node">
  <value name="a">A</value><value name="b">B</value><value name="n">7</value>
  <value name="c">C</value></group></data>)");
        m_aHost = m_aFiles.start();
    }
    // A fault that never fired would mean that the test passed without reaching the call it meant
    // to break.
    void TearDown() override {
        testing_support::expectEveryArmedFaultFired(m_aHost.context->faults);
    }

    // Declared before the host because members are destroyed in reverse order: the host goes
    // first, then its files.
    HostWithExtraLayer m_aFiles;
    workbench::StandInHost m_aHost;
};

} // namespace

// The result has one string per name, in the order asked, duplicates included. A missing name ends
// the reading: "a", "missing", "b" gives "A", "", "" although "b" has a value. The integer "n"
// leaves only its own place empty, and "c" after it is still read. An unknown node, a path to a
// value and an empty path leave every place empty.
TEST_F(ReadConfigEntryTest, GivesOneStringPerNameAndStopsAtAMissingName) {
    struct Case {
        const char* node;
        std::vector<const char*> names;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"/test.Entries/Node", {"a", "b"}, {"A", "B"}},
        {"test.Entries/Node/", {"b", "a", "b"}, {"B", "A", "B"}},
        {"/test.Entries/Node", {"missing", "b"}, {"", ""}},
        {"/test.Entries/Node", {"a", "missing"}, {"A", ""}},
        {"/test.Entries/Node", {"a", "missing", "b"}, {"A", "", ""}},
        {"/test.Entries/Node", {"a", "n", "c"}, {"A", "", "C"}},
        {"/test.Entries/Node", {}, {}},
        {"/test.Entries/Nowhere", {"a", "b"}, {"", ""}},
        {"/test.Entries/Node/a", {"a"}, {""}},
        {"", {"a"}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + std::to_string(c.names.size()));
        EXPECT_EQ(read(m_aHost.factory(), c.node, c.names), c.expected);
    }
}

TEST_F(ReadConfigEntryTest, ReadsTheHostsLocale) {
    EXPECT_EQ(read(m_aHost.factory(), "/org.velmoraine.Setup/L10N/", {"vmLocale"}),
              std::vector<std::string>{"en-US"});
}

// Two calls on the same node must leave two journal entries, so an access kept between calls would
// fail here.
TEST_F(ReadConfigEntryTest, OpensAnUpdateAccessAnewOnEveryCall) {
    read(m_aHost.factory(), "/test.Entries/Node", {"a"});
    read(m_aHost.factory(), "/test.Entries/Node", {"b"});
    const auto opened =
        m_aHost.context->journal.entries("ConfigurationProvider.createInstanceWithArguments");
    ASSERT_EQ(opened.size(), 2u);
    for (const auto& entry : opened)
        EXPECT_EQ(entry.detail,
                  "com.qir.vost.configuration.ConfigurationUpdateAccess /test.Entries/Node");
}

// Each failure must end in empty strings, one per name, instead of an exception: a service manager
// set up without the test's configuration, a null factory, a throwing getByName and a provider
// that cannot be created. When getByName throws, both names come back empty.
TEST_F(ReadConfigEntryTest, LetsNoHostFailureOut) {
    auto context = std::make_shared<workbench::HostContext>(workbench::HostSetup{});
    Reference<XMultiServiceFactory> bare(new workbench::ServiceManager(context));
    EXPECT_EQ(read(bare, "/test.Entries/Node", {"a", "b"}), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(read(Reference<XMultiServiceFactory>(), "/test.Entries/Node", {"a"}),
              std::vector<std::string>{""});
    m_aHost.context->faults.arm("ConfigurationAccess.getByName", RuntimeException(), 1);
    EXPECT_EQ(read(m_aHost.factory(), "/test.Entries/Node", {"a", "b"}),
              (std::vector<std::string>{"", ""}));
    m_aHost.context->faults.armForService("ServiceManager.createInstance",
                                          "com.qir.vost.configuration.ConfigurationProvider",
                                          IllegalArgumentException());
    EXPECT_EQ(read(m_aHost.factory(), "/test.Entries/Node", {"a"}), std::vector<std::string>{""});
}
