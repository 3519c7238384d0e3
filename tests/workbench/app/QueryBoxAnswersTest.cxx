// SPDX-License-Identifier: Apache-2.0
// Who answers the host's yes/no boxes: an answer kept with `answer`, else the person.
#include <QueryBoxAnswers.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

namespace {

using workbench_app::QueryBoxAnswers;

/// A terminal whose first read is interrupted (Ctrl-C), and which then has `text` to read.
class InterruptedOnce : public std::streambuf {
public:
    explicit InterruptedOnce(std::string text) : m_aText(std::move(text)) {}

protected:
    int_type underflow() override {
        if (!m_bInterrupted) {
            m_bInterrupted = true;
            return traits_type::eof();
        }
        if (m_bGiven)
            return traits_type::eof();
        m_bGiven = true;
        setg(m_aText.data(), m_aText.data(), m_aText.data() + m_aText.size());
        return traits_type::to_int_type(m_aText.front());
    }

private:
    std::string m_aText;
    bool m_bInterrupted = false;
    bool m_bGiven = false;
};

TEST(QueryBoxAnswersTest, AnInterruptedBoxAnswersNoAndTheNextOneAsksAgain) {
    std::ostringstream out;
    QueryBoxAnswers answers(out);
    InterruptedOnce terminal("y\n");
    std::istream in(&terminal);
    EXPECT_FALSE(answers.ask("First", "Go on?", &in));
    EXPECT_TRUE(answers.ask("Second", "Go on?", &in)) << out.str();
}

TEST(QueryBoxAnswersTest, AnAnswerKeptBeforeHandIsTakenOnceEvenAtATerminal) {
    std::ostringstream out;
    QueryBoxAnswers answers(out);
    std::istringstream in("n\n");
    answers.give(true);
    EXPECT_TRUE(answers.ask("First", "Go on?", &in));
    EXPECT_FALSE(answers.ask("Second", "Go on?", &in)) << "the terminal answers the next one";
    EXPECT_NE(out.str().find("answered Yes"), std::string::npos) << out.str();
}

} // namespace
