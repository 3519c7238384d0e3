// SPDX-License-Identifier: Apache-2.0
// A journal keeps everything for tests and only its newest entries in a long-running host.
#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <services/core/HostContext.hxx>
#include <services/core/Journal.hxx>

#include <vost/Exceptions.hxx>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace workbench;

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

Texts textsOf(const std::vector<Journal::Entry>& entries) {
    Texts texts;
    for (const Journal::Entry& entry : entries)
        texts.emplace_back(entry.operation, entry.detail);
    return texts;
}

struct CapacityCase {
    std::optional<std::size_t> capacity;
    std::size_t kept;
};

TEST(Journal, KeepsItsNewestEntriesUpToItsCapacityAndCountsTheRest) {
    constexpr std::size_t RECORDED = 10;
    const CapacityCase cases[] = {{std::nullopt, 10}, {0, 0}, {1, 1}, {3, 3}, {10, 10}, {11, 10}};
    for (const CapacityCase& c : cases) {
        SCOPED_TRACE(c.capacity ? std::to_string(*c.capacity) : "no capacity");
        Journal journal(c.capacity);
        Texts newest;
        for (std::size_t i = 0; i < RECORDED; ++i) {
            journal.record("Frame.open", std::to_string(i));
            if (i >= RECORDED - c.kept)
                newest.emplace_back("Frame.open", std::to_string(i));
        }
        EXPECT_EQ(textsOf(journal.entries()), newest);
        EXPECT_EQ(journal.dropped(), RECORDED - c.kept);
        journal.clear();
        EXPECT_TRUE(journal.entries().empty());
        EXPECT_EQ(journal.dropped(), RECORDED - c.kept) << "what is cleared was not dropped";
    }
}

// A reader that comes back for what is new gets each entry once: none twice, none lost while
// the journal dropped its oldest or was emptied in between, and none of what went for lack of
// room before it came.
TEST(Journal, GivesWhatIsNewSinceAPositionOnce) {
    Journal journal(4);
    const auto record = [&](std::initializer_list<const char*> details) {
        for (const char* pDetail : details)
            journal.record("Frame.open", pDetail);
    };
    const auto news = [&](std::size_t& rPosition) {
        Journal::Since since = journal.entriesSince(rPosition);
        rPosition = since.position;
        return textsOf(since.entries);
    };
    const auto opened = [](std::initializer_list<const char*> details) {
        Texts texts;
        for (const char* pDetail : details)
            texts.emplace_back("Frame.open", pDetail);
        return texts;
    };
    record({"a", "b"});
    std::size_t nPosition = journal.position();
    EXPECT_EQ(news(nPosition), Texts());
    record({"c"});
    EXPECT_EQ(news(nPosition), opened({"c"}));
    record({"d", "e", "f"});
    EXPECT_EQ(news(nPosition), opened({"d", "e", "f"})) << "while the oldest were dropped";
    record({"g", "h", "i", "j", "k"});
    EXPECT_EQ(news(nPosition), opened({"h", "i", "j", "k"})) << "g went for lack of room";
    record({"l"});
    journal.clear();
    record({"m"});
    EXPECT_EQ(news(nPosition), opened({"m"})) << "l was emptied with the journal";
    EXPECT_EQ(news(nPosition), Texts());
    std::size_t nAhead = journal.position() + 5;
    EXPECT_EQ(news(nAhead), Texts()) << "a position ahead of the journal";
}

/// Opens, uses and closes windows, as a long session of the workbench does.
void openAndCloseWindows(StandInHost& host, int nWindows) {
    for (int i = 0; i < nWindows; ++i) {
        TextWindow window = testing_support::openText(host, {"window " + std::to_string(i)});
        window.view->selectRange(0, 6);
        window.view->getTransferable();
        window.frame->dispose();
    }
}

TEST(Journal, AHostWithACapacityEndsWithWhatAHostWithoutOneEndsWith) {
    constexpr std::size_t CAPACITY = 25;
    testing_support::TempDir profile;
    HostSetup setup = testing_support::installedSetup(profile.path());
    StandInHost unbounded = createStandInHost(setup);
    setup.journalCapacity = CAPACITY;
    StandInHost bounded = createStandInHost(setup);

    openAndCloseWindows(unbounded, 40);
    openAndCloseWindows(bounded, 40);

    const Texts all = textsOf(unbounded.context->journal.entries());
    ASSERT_GT(all.size(), CAPACITY);
    EXPECT_EQ(unbounded.context->journal.dropped(), 0u);
    EXPECT_EQ(textsOf(bounded.context->journal.entries()),
              Texts(all.end() - static_cast<std::ptrdiff_t>(CAPACITY), all.end()));
    EXPECT_EQ(bounded.context->journal.dropped(), all.size() - CAPACITY);
}

TEST(Journal, ReadsOnFromAPlaceInItAsFarAsItStillKeepsTheEntries) {
    Journal journal(3);
    journal.record("a");
    const std::size_t nAfterA = journal.position();
    journal.record("b");
    journal.record("c");
    EXPECT_EQ(textsOf(journal.entriesSince(nAfterA).entries), (Texts{{"b", ""}, {"c", ""}}));
    EXPECT_TRUE(journal.entriesSince(journal.position()).entries.empty());
    // Two more: "b" goes for lack of room, and what is left of the new entries is read.
    journal.record("d");
    journal.record("e");
    EXPECT_EQ(journal.position(), 5u);
    EXPECT_EQ(textsOf(journal.entriesSince(nAfterA).entries),
              (Texts{{"c", ""}, {"d", ""}, {"e", ""}}));
    // Emptied, it goes on counting from where it was.
    journal.clear();
    journal.record("f");
    EXPECT_EQ(textsOf(journal.entriesSince(5).entries), (Texts{{"f", ""}}));
}

} // namespace

namespace {

struct DetailCase {
    const char* name;
    JournalDetail detail;
    std::string text;
};

// A detail keeps what a call gave and is made into UTF-8 only when the journal is read: host
// strings of any script, numbers of either sign and pieces joined as they are.
TEST(Journal, ADetailReadsAsTheTextOfItsPieces) {
    const DetailCase cases[] = {
        {"nothing", JournalDetail(), ""},
        {"a host string", JournalDetail(vost::OUString::fromUtf8("Grüße, 東京 \xF0\x9F\x91\x8D")),
         "Grüße, 東京 \xF0\x9F\x91\x8D"},
        {"text", JournalDetail(std::string("plain")), "plain"},
        {"numbers", JournalDetail(std::int16_t{-5}, " of ", std::size_t{18446744073709551615u} / 2),
         "-5 of 9223372036854775807"},
        {"pieces", JournalDetail("/org", " ", vost::OUString("key")), "/org key"},
    };
    for (const DetailCase& c : cases) {
        Journal journal;
        journal.recordListed("Frame.open", c.detail);
        EXPECT_EQ(textsOf(journal.entries()), (Texts{{"Frame.open", c.text}})) << c.name;
    }
}

// A host that journals no calls still raises the faults armed for them and still journals
// its own doing.
TEST(Journal, AHostThatJournalsNoCallsStillFailsThemAndNotesItsOwnDoing) {
    HostSetup setup;
    setup.journalCalls = false;
    HostContext context(std::move(setup));
    context.faults.arm("Frame.getController", vost::RuntimeException("armed"));
    EXPECT_THROW(context.enter("Frame.getController"), vost::RuntimeException);
    context.enter("Frame.dispose", vost::OUString("not kept"));
    context.note("Frame.open", vost::OUString("kept"));
    EXPECT_EQ(textsOf(context.journal.entries()), (Texts{{"Frame.open", "kept"}}));
    EXPECT_TRUE(context.faults.unfired().empty());
}

} // namespace
