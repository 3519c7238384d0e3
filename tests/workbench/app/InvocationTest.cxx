// SPDX-License-Identifier: Apache-2.0
// How a typed line splits into the command's name, its words and its free text.
#include <Invocation.hxx>

#include <gtest/gtest.h>

namespace {

using workbench_app::Invocation;
using workbench_app::parseInvocation;

struct LineCase {
    const char* pLine;
    Invocation expected;
};

class InvocationTest : public testing::TestWithParam<LineCase> {};

TEST_P(InvocationTest, SplitsTheLineAtBlanksOnly) {
    const LineCase& c = GetParam();
    EXPECT_EQ(parseInvocation(c.pLine), c.expected);
}

// Every ASCII blank separates words and is trimmed from the free text alike: a line whose only
// argument is a vertical tab or a form feed has no argument at all.
INSTANTIATE_TEST_SUITE_P(
    Lines, InvocationTest,
    testing::Values(LineCase{"", {}}, LineCase{" \t ", {}}, LineCase{"menu", {"menu", {}, ""}},
                    LineCase{"  select  two words \t", {"select", {"two", "words"}, "two words"}},
                    LineCase{"entry\v", {"entry", {}, ""}},
                    LineCase{"type\f\fKepler\r", {"type", {"Kepler"}, "Kepler"}},
                    LineCase{"open text\vHello world",
                             {"open", {"text", "Hello", "world"}, "text\vHello world"}},
                    LineCase{"\vhelp\ttype", {"help", {"type"}, "type"}}));

TEST(InvocationTest, ALineWrittenBackFromItsFreeTextReadsTheSame) {
    for (const char* pLine : {"open text Hello  there", "entry\v1.2\f", "journal 5 Frame"}) {
        const Invocation invocation = parseInvocation(pLine);
        EXPECT_EQ(parseInvocation(invocation.name + " " + invocation.rest), invocation) << pLine;
    }
}

} // namespace
