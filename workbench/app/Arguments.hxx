// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Command.hxx"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace workbench_app {

/// The arguments do not fit the command; the message is followed by its usage.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Refuses any words after the command.
void expectNoArguments(const Invocation& invocation);
/// The free text after the command, which must not be empty; `what` names it in the message.
const std::string& requiredText(const Invocation& invocation, const char* what);
/// Whether `word` is a whole number of up to nine digits.
bool isNumber(const std::string& word);
/// `word` as a number from 1 on; UsageError naming `what` for anything else.
std::size_t positiveNumber(const std::string& word, const char* what);

} // namespace workbench_app
