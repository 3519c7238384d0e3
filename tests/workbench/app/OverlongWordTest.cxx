// SPDX-License-Identifier: Apache-2.0
// An overlong unknown word costs what reading it costs: the "did you mean" suggester compares
// only words that could be a slip for a command, so neither time nor memory grows with the
// square of the word. Counted in bytes allocated, which the old full table per command name
// multiplied by the word's length.
#include <Command.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<bool> s_bCounting{false};
std::atomic<std::size_t> s_nBytes{0};

void* allocate(std::size_t nSize) {
    if (s_bCounting.load(std::memory_order_relaxed))
        s_nBytes.fetch_add(nSize, std::memory_order_relaxed);
    if (void* p = std::malloc(nSize ? nSize : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

// These are the allocation functions themselves: their free() matches their malloc(), which
// GCC cannot see once it has inlined them into their callers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Every form the standard library may call, so that no block is freed by another family.
void* operator new(std::size_t nSize) { return allocate(nSize); }
void* operator new[](std::size_t nSize) { return allocate(nSize); }
void* operator new(std::size_t nSize, const std::nothrow_t&) noexcept {
    try {
        return allocate(nSize);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t nSize, const std::nothrow_t& tag) noexcept {
    return operator new(nSize, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(OverlongWordTest, TheSuggesterAllocatesInProportionToTheWordNotItsSquare) {
    for (const std::size_t nLength : {std::size_t(1000), std::size_t(200000)}) {
        SCOPED_TRACE(nLength);
        const std::string word(nLength, 'x');
        s_nBytes = 0;
        s_bCounting = true;
        const std::string message = workbench_app::unknownCommandMessage(word);
        s_bCounting = false;
        EXPECT_EQ(message, "no such command (`help` lists the commands)");
        EXPECT_LT(s_nBytes.load(), 4 * nLength + 16 * 1024) << "bytes allocated";
    }
}

TEST(OverlongWordTest, AWordOfASensibleLengthStillGetsItsSuggestion) {
    EXPECT_NE(workbench_app::unknownCommandMessage("histroy").find("did you mean history?"),
              std::string::npos);
    EXPECT_NE(workbench_app::unknownCommandMessage("HISTORY").find("did you mean history?"),
              std::string::npos);
}

} // namespace
