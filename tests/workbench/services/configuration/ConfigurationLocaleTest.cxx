// SPDX-License-Identifier: Apache-2.0
#include <ExtraLayer.hxx>

#include <ConfigAccess.hxx>
#include <TestHost.hxx>

#include <services/configuration/UserSettings.hxx>

#include <gtest/gtest.h>

using namespace vost;
using namespace testing_support;

namespace {

// Checks which language a localized configuration text is read in and written in. The fixture
// writes a schema and a data file whose five keys carry different sets of languages, then starts a
// host on them. A test commits vmLocale through the running host and assigns a newly started host
// to m_aHost, because the language is taken at start; the files stay, so what was committed
// carries over. The add-on test follows the same steps with the installed settings and a profile
// of its own, and the last tests go through the workbench's own locale functions.
constexpr char LABELS[] = "/test.Labels/L";

class LocaleTest : public testing::Test {
protected:
    LocaleTest() {
        m_aFiles.writeLayerFile("Labels.schema.xml", R"(<schema root="test.Labels"><group name="L">
  <prop name="One" type="string" localized="true"/>
  <prop name="Two" type="string" localized="true"/>
  <prop name="Three" type="string" localized="true"/>
  <prop name="Neutral" type="string" localized="true"/>
  <prop name="French" type="string" localized="true"/></group></schema>)");
        m_aFiles.writeLayerFile("Labels.data.xml", R"(<data root="test.Labels"><group name="L">
  <value name="One" lang="en-US">one</value><value name="One" lang="de">eins</value>
  <value name="One" lang="de-CH">eis</value>
  <value name="Two" lang="en-US">two</value><value name="Two" lang="de">zwei</value>
  <value name="Three" lang="en-US">three</value>
  <value name="Neutral">neutral</value><value name="Neutral" lang="de">neutral-de</value>
  <value name="French" lang="fr">cinq</value></group></data>)");
        m_aHost = m_aFiles.start();
    }

    // Opens the node again on each call, so a commit made just before is seen. The texts come in
    // the order of the key list: index 0 is One and index 1 is Two, which the tests rely on.
    std::vector<std::string> labels() const {
        Reference<XNameAccess> node = openNode(m_aHost.factory(), ACCESS, LABELS);
        std::vector<std::string> texts;
        for (const char* key : {"One", "Two", "Three", "Neutral", "French"})
            texts.push_back(readString(node, key));
        return texts;
    }

    // Declared before m_aHost, so it is destroyed after the host that was started on its files.
    HostWithExtraLayer m_aFiles;
    workbench::StandInHost m_aHost;
};

} // namespace

TEST_F(LocaleTest, TakesTheTextOfTheHostsLocaleOrTheNextMoreGeneralOne) {
    struct Case {
        const char* locale;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"en-US", {"one", "two", "three", "neutral", "<none>"}},
        {"de", {"eins", "zwei", "three", "neutral-de", "<none>"}},
        {"de-CH", {"eis", "zwei", "three", "neutral-de", "<none>"}},
        {"de-AT", {"eins", "zwei", "three", "neutral-de", "<none>"}},
        {"fr", {"one", "two", "three", "neutral", "cinq"}},
        {"fr-CA", {"one", "two", "three", "neutral", "cinq"}},
        {"", {"one", "two", "three", "neutral", "<none>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale is a user's change: it holds from the next start of the host.
        commitValue(m_aHost.factory(), L10N, "vmLocale", Any(OUString::fromUtf8(c.locale)));
        m_aHost = m_aFiles.start();
        EXPECT_EQ(labels(), c.expected);
    }
}

TEST_F(LocaleTest, AChangedLabelBelongsToTheLanguageItWasWrittenIn) {
    commitValue(m_aHost.factory(), L10N, "vmLocale", Any(OUString("de")));
    m_aHost = m_aFiles.start();
    // Written while the host runs in de, so the German text is replaced and the en-US and de-CH
    // texts stay as they were.
    commitValue(m_aHost.factory(), LABELS, "One", Any(OUString("Eins!")));
    // This key had no German text, so the commit adds one beside the fr text.
    commitValue(m_aHost.factory(), LABELS, "French", Any(OUString::fromUtf8("Fünf")));
    EXPECT_EQ(labels(), (std::vector<std::string>{"Eins!", "zwei", "three", "neutral-de", "Fünf"}));
    commitValue(m_aHost.factory(), L10N, "vmLocale", Any(OUString("de-CH")));
    m_aHost = m_aFiles.start();
    // The de-CH text "eis" is nearer to the locale than the changed de text, so the user's "Eins!"
    // does not show here.
    EXPECT_EQ(labels()[0], "eis");
    commitValue(m_aHost.factory(), L10N, "vmLocale", Any(OUString("en-US")));
    m_aHost = m_aFiles.start();
    EXPECT_EQ(labels(), (std::vector<std::string>{"one", "two", "three", "neutral", "<none>"}));
}

TEST(AddOnLabels, ComeInEnglishAndGerman) {
    TempDir profile;
    workbench::StandInHost host = workbench::createStandInHost(installedSetup(profile.path()));
    const char* keys[] = {"SearchWeb",
                          "SearchDesktop",
                          "SearchDocument",
                          "vnd.qir.search:SubMenu",
                          "vnd.qir.search:CreateSearchLink",
                          "vnd.qir.search:SearchOnWeb"};
    std::vector<std::string> english, german;
    for (const char* key : keys)
        english.push_back(readString(openNode(host.factory(), ACCESS, OPTIONS_STRINGS), key));
    commitValue(host.factory(), L10N, "vmLocale", Any(OUString("de")));
    // Replaces the first host with one on the same profile folder, which now holds the locale de.
    host = workbench::createStandInHost(installedSetup(profile.path()));
    for (const char* key : keys)
        german.push_back(readString(openNode(host.factory(), ACCESS, OPTIONS_STRINGS), key));
    for (std::size_t i = 0; i < english.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_NE(english[i], "<none>");
        EXPECT_NE(german[i], "<none>");
        EXPECT_NE(english[i], german[i]);
    }
    EXPECT_EQ(host.context->journal.count("Configuration.problem"), 0u);
}

// Open windows keep the labels they were made with; had the texts switched under them, a
// search button's entry would no longer match the label the add-on compares it with.
TEST_F(LocaleTest, TheUsersChoiceOfLanguageHoldsFromTheNextRunAndThisRunKeepsItsOwn) {
    workbench::setUserLocale(*m_aHost.context, "de");
    EXPECT_EQ(labels()[0], "one");
    EXPECT_EQ(workbench::runningLanguage(*m_aHost.context), "en-US");
    EXPECT_EQ(workbench::storedLocale(*m_aHost.context), "de");
    EXPECT_EQ(readString(openNode(m_aHost.factory(), ACCESS, L10N), "vmLocale"), "de")
        << "the setting itself reads as stored";
    // The stored locale is de by now, but the run still shows en-US, so this changes the English
    // text. That is why Two reads "zwei", not "TWO", after the restart.
    commitValue(m_aHost.factory(), LABELS, "Two", Any(OUString("TWO")));
    EXPECT_EQ(labels()[1], "TWO") << "a text is written in the language this run shows";
    EXPECT_EQ(m_aHost.context->journal.count("Configuration.userSetsLocale"), 1u);
    m_aHost = m_aFiles.start();
    EXPECT_EQ(labels()[0], "eins");
    EXPECT_EQ(labels()[1], "zwei");
    EXPECT_EQ(workbench::runningLanguage(*m_aHost.context), "de");
}

TEST_F(LocaleTest, TheHostsLanguagesAreThoseItsLayersGiveTextsIn) {
    // One value in de-CH is enough to list that language, while the Neutral text without a
    // language adds no entry. The comparison is by position, so the list has to come sorted.
    EXPECT_EQ(workbench::installedLanguages(*m_aHost.context),
              (std::vector<std::string>{"de", "de-CH", "en-US", "fr"}));
}
