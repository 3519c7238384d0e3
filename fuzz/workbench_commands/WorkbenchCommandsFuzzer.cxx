// SPDX-License-Identifier: Apache-2.0
// Feeds arbitrary bytes to the workbench as typed lines: their words, the command they name or
// the names suggested instead, their numbers and their paths to a menu entry. Each step checks
// what it read, not only that nothing crashed: written back and read again, a line gives the
// same; a refusal names what was refused; suggestions are commands of the table.
//
// An input of several lines is also run as a script through a whole session, on a host without
// the add-on (which a process can load for one session only) and on a fresh profile: the
// session must end, report every line it refused and leave no object alive.
#include <Arguments.hxx>
#include <CloseNames.hxx>
#include <Command.hxx>
#include <CommandError.hxx>
#include <EntryChoice.hxx>
#include <InstalledSessionOptions.hxx>
#include <RunSession.hxx>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using namespace workbench_app;
using workbench_session::SessionOptions;
using workbench_session::sessionOptionsFor;

void check(bool bHolds) {
    if (!bHolds)
        std::abort();
}

bool holdsBlank(std::string_view word) { return std::any_of(word.begin(), word.end(), isBlank); }

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text.append(i ? separator : "").append(parts[i]);
    return text;
}

void checkWords(std::string_view line, const Invocation& invocation) {
    if (invocation.name.empty()) {
        check(invocation.words.empty() && invocation.rest.empty() && trimBlanks(line).empty());
        return;
    }
    check(!holdsBlank(invocation.name));
    for (const std::string& word : invocation.words)
        check(!word.empty() && !holdsBlank(word));
    check(invocation.rest.empty() == invocation.words.empty());
    if (!invocation.words.empty())
        check(invocation.rest.starts_with(invocation.words.front()) &&
              invocation.rest.ends_with(invocation.words.back()) &&
              trimBlanks(invocation.rest) == invocation.rest);
    // Written back, with the free text or with the words, the line reads the same.
    check(parseInvocation(invocation.name + " " + invocation.rest) == invocation);
    const Invocation fromWords =
        parseInvocation(invocation.name + "\t" + joined(invocation.words, " "));
    check(fromWords.name == invocation.name && fromWords.words == invocation.words);
}

void checkCommand(const Invocation& invocation) {
    if (invocation.name.empty())
        return;
    std::vector<std::string> names;
    for (const Command& command : allCommands())
        names.emplace_back(command.name);
    if (const Command* pCommand = findCommand(invocation.name)) {
        check(pCommand >= allCommands().data() &&
              pCommand < allCommands().data() + allCommands().size() &&
              pCommand->name == invocation.name);
        return;
    }
    const std::vector<std::string> close = closeNames(invocation.name, names);
    check(close.size() <= 3);
    const std::string message = unknownCommandMessage(invocation.name);
    check(message.starts_with("no such command"));
    for (const std::string& name : close)
        check(std::find(names.begin(), names.end(), name) != names.end() &&
              std::count(close.begin(), close.end(), name) == 1 &&
              message.find(name) != std::string::npos);
}

void checkNumber(const std::string& word) {
    try {
        const std::size_t nNumber = positiveNumber(word, "the number");
        check(isNumber(word) && nNumber >= 1 &&
              positiveNumber(std::to_string(nNumber), "") == nNumber);
    } catch (const UsageError& error) {
        check(std::string_view(error.what()).find("\"" + word + "\"") != std::string_view::npos);
    }
}

/// A menu as the workbench names its entries, with the line's own words among them so that
/// labels are chosen too.
std::vector<vost::OUString> menuLabels(const Invocation& invocation) {
    std::vector<vost::OUString> labels;
    for (const char* pLabel : {"Search", "---", "Cut", "Copy", "Paste...", "Create Search Link"})
        labels.push_back(vost::OUString::createFromAscii(pLabel));
    for (std::size_t i = 0; i < invocation.words.size() && i < 3; ++i)
        labels.push_back(vost::OUString::fromUtf8(invocation.words[i]));
    return labels;
}

void checkChoice(const std::string& choice, const std::vector<vost::OUString>& labels) {
    try {
        const std::size_t nEntry = chosenEntry(choice, labels, "context menu");
        check(nEntry < labels.size());
        // A number in range picks by position; anything else must be the entry's label.
        if (isNumber(choice) && std::stoul(choice) >= 1 && std::stoul(choice) <= labels.size())
            check(std::stoul(choice) == nEntry + 1);
        else
            check(labels[nEntry].equalsIgnoreAsciiCase(vost::OUString::fromUtf8(choice)));
    } catch (const CommandError& error) {
        const std::string_view message = error.what();
        check(message.find("context menu") != std::string_view::npos &&
              message.find("\"" + choice + "\"") != std::string_view::npos);
    }
}

void checkEntryPath(const Invocation& invocation) {
    if (invocation.rest.empty())
        return;
    std::vector<std::string> steps;
    try {
        steps = entryPath(invocation.rest);
    } catch (const UsageError& error) {
        check(std::string_view(error.what()).find("\"" + invocation.rest + "\"") !=
              std::string_view::npos);
        return;
    }
    check(!steps.empty());
    for (const std::string& step : steps)
        check(!step.empty());
    // The steps are the path cut apart, nothing lost or added.
    const bool bSlashes = invocation.rest.find('/') != std::string::npos;
    const std::string back =
        steps.size() == 1 ? steps.front() : joined(steps, bSlashes ? "/" : ".");
    check(back == invocation.rest && entryPath(back) == steps);
    const std::vector<vost::OUString> labels = menuLabels(invocation);
    for (const std::string& step : steps)
        checkChoice(step, labels);
}

void checkLine(const std::string& line) {
    // A session refuses a line with a control character before it reads any word of it.
    if (const std::size_t nAt = controlCharacterAt(line); nAt != std::string::npos) {
        check(nAt < line.size() && !isBlank(line[nAt]) &&
              static_cast<unsigned char>(line[nAt]) < 0x80 &&
              std::isprint(static_cast<unsigned char>(line[nAt])) == 0);
        return;
    }
    const Invocation invocation = parseInvocation(line);
    checkWords(line, invocation);
    checkCommand(invocation);
    for (const std::string& word : invocation.words)
        checkNumber(word);
    checkEntryPath(invocation);
}

const std::filesystem::path& scratchProfile() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-workbench-XXXXXX");
        if (!mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern) / "profile";
    }();
    return folder;
}

SessionOptions hostWithoutAddon() {
    SessionOptions options =
        sessionOptionsFor(workbench::InstallLayout(TREVIK_STAGE_PREFIX), scratchProfile());
    options.addonLibrary = scratchProfile().parent_path() / "no-add-on.so";
    options.urlHandler = "true";
    options.verbose = true;
    return options;
}

std::size_t occurrences(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

void checkSession(const std::string& script) {
    std::filesystem::remove_all(scratchProfile());
    std::istringstream lines(script);
    std::ostringstream out;
    const int nStatus = runSession(hostWithoutAddon(), lines, out);
    const std::string shown = out.str();
    // The one error before the first line is the add-on that is not there; each refused line
    // is reported with its number.
    check(shown.find("The add-on is not loaded: ") == 0);
    check(nStatus == (occurrences(shown, "\nerror: line ") > 0 ? 1 : 0));
    const auto end =
        shown.rfind("The workbench has closed every window and ended.\nLive objects: ");
    check(end != std::string::npos);
    const std::string counts = shown.substr(end + shown.substr(end).find("Live objects: ") + 14);
    const std::string before = "(before the host started: ";
    check(counts.substr(0, counts.find(' ')) ==
          counts.substr(counts.find(before) + before.size(),
                        counts.find(')') - counts.find(before) - before.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);)
        checkLine(line);
    if (input.find('\n') != std::string::npos)
        checkSession(input);
    return 0;
}
