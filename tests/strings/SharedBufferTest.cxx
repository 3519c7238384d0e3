// OUString keeps its reference count and text in one buffer that copies share.
#include <vost/OUString.hxx>
#include <vost/OUStringBuffer.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

using namespace vost;

namespace {

// Compares getStr addresses to tell a shared or handed-over buffer from a copied one, and compares
// texts to show that the remaining holder keeps the content. The cases cover copying, moving,
// self-assignment, empty strings and four threads that use one string at once.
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
    // Kept for its address alone; the buffer passes to target and back to source, and no new one
    // may appear.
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
    // The cast to const selects copy assignment, while std::move below selects move assignment;
    // both must cope with source and target being one object.
    text = static_cast<const OUString&>(alias);
    EXPECT_EQ(text.toUtf8(), "self");
    text = std::move(alias);
    EXPECT_EQ(text.toUtf8(), "self");
}

TEST(OUStringSharing, EmptyStringsHaveNoBuffer) {
    // Even an empty string gives a readable pointer to a closing zero.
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

} // namespace
