// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "ArgumentChoices.hxx"

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace workbench_app {

/// Where a session's command lines come from: a script, or a person at a terminal.
class LineSource {
public:
    virtual ~LineSource() = default;
    /// The next line without its line break; none at the end.
    virtual std::optional<std::string> nextLine() = 0;
    /// Whether a person types the lines: nothing is echoed, and the URL handler is not waited
    /// for.
    virtual bool isInteractive() const = 0;
    /// Where a source that completes what a person types learns the choices for a command's
    /// argument as the session stands; a script has no use for it.
    using ArgumentLookup = std::function<ArgumentChoices(std::string_view command)>;
    virtual void offerArguments(ArgumentLookup) {}
};

/// The lines of a script, read from a stream.
class ScriptLines final : public LineSource {
public:
    explicit ScriptLines(std::istream& in) : m_rIn(in) {}
    std::optional<std::string> nextLine() override;
    bool isInteractive() const override { return false; }

private:
    std::istream& m_rIn;
};

} // namespace workbench_app
