// SPDX-License-Identifier: Apache-2.0
// OUString keeps its reference count and text in one buffer that copies share.
#include <vost/OUString.hxx>
#include <vost/OUStringBuffer.hxx>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace vost;

namespace {

TEST(OUStringSharing, CopiesShareTheTextAndOutliveTheOriginal) {
    OUString copy;
    {
        const OUString original = OUString::fromUtf8("gr\xC3\xBC\xC3\x9F dich");
        copy = original;
        EXPECT_EQ(copy.getStr(), original.getStr());
    }
    EXPECT_EQ(copy.toUtf8(), "gr\xC3\xBC\xC3\x9F dich");
    EXPECT_EQ(copy.getStr()[copy.getLength()], u'\0') << "the text ends with a zero";
}

TEST(OUStringSharing, AMovedFromStringIsEmpty) {
    OUString source("moved");
    const char16_t* const text = source.getStr();
    OUString target(std::move(source));
    EXPECT_EQ(target.getStr(), text);
    // A moved-from string is left empty, not in some unspecified state.
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(source.view(), u"");
    source = std::move(target);
    EXPECT_EQ(source.getStr(), text);
    EXPECT_TRUE(target.isEmpty());
}

TEST(OUStringSharing, AssigningAStringToItselfKeepsIt) {
    OUString text("self");
    OUString& alias = text;
    text = static_cast<const OUString&>(alias);
    EXPECT_EQ(text.toUtf8(), "self");
    text = std::move(alias);
    EXPECT_EQ(text.toUtf8(), "self");
}

TEST(OUStringSharing, EmptyStringsHaveNoBuffer) {
    EXPECT_EQ(OUString().getStr()[0], u'\0');
    EXPECT_TRUE(OUString(std::u16string_view()).isEmpty());
    EXPECT_TRUE(OUStringBuffer().makeStringAndClear().isEmpty());
}

TEST(OUStringSharing, ThreadsCopyAndDropOneTextSafely) {
    const OUString shared("one text for all threads");
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&shared] {
            for (int i = 0; i < 20000; ++i) {
                OUString copy = shared;
                OUString moved = std::move(copy);
                ASSERT_EQ(moved.getLength(), shared.getLength());
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(shared.toUtf8(), "one text for all threads");
}

// The original goes first and the threads' copies after, in any order: whichever holds the
// text last frees it, having seen everything the others did with it.
TEST(OUStringSharing, TheLastOfManyHoldersFreesTheTextOnItsOwnThread) {
    const std::string expected = "dropped by whichever thread is last";
    for (int round = 0; round < 200; ++round) {
        std::vector<std::thread> threads;
        {
            const OUString text = OUString::fromUtf8(expected);
            for (int t = 0; t < 4; ++t)
                threads.emplace_back([copy = text, &expected]() mutable {
                    EXPECT_EQ(copy.toUtf8(), expected);
                    copy = OUString();
                });
        }
        for (std::thread& thread : threads)
            thread.join();
    }
}

} // namespace
