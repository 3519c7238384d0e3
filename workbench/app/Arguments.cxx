// SPDX-License-Identifier: Apache-2.0
#include "Arguments.hxx"

#include <algorithm>
#include <cctype>

namespace workbench_app {

namespace {

/// Enough for any position in a document or a list, small enough for every integer type.
constexpr std::size_t MAX_DIGITS = 9;

} // namespace

void expectNoArguments(const Invocation& invocation) {
    if (!invocation.words.empty())
        throw UsageError("takes no arguments, got \"" + invocation.rest + "\"");
}

const std::string& requiredText(const Invocation& invocation, const char* what) {
    if (invocation.rest.empty())
        throw UsageError(std::string("needs ") + what);
    return invocation.rest;
}

bool isNumber(const std::string& word) {
    return !word.empty() && word.size() <= MAX_DIGITS &&
           std::all_of(word.begin(), word.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::size_t positiveNumber(const std::string& word, const char* what) {
    if (!isNumber(word) || std::stoul(word) == 0)
        throw UsageError(std::string(what) + " must be a number from 1 on, got \"" + word + "\"");
    return std::stoul(word);
}

} // namespace workbench_app
