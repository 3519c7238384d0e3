// SPDX-License-Identifier: Apache-2.0
#include "EntryChoice.hxx"

#include "Arguments.hxx"
#include "CommandError.hxx"

namespace workbench_app {

namespace {

// Numbers the labels from 1, as chosenEntry takes them: Copy and Paste give "it holds 1 Copy, 2
// Paste".
std::string numbered(const std::vector<vost::OUString>& labels) {
    std::string list;
    for (std::size_t i = 0; i < labels.size(); ++i)
        list += (i ? ", " : "") + std::to_string(i + 1) + " " + labels[i].toUtf8();
    return list.empty() ? "it is empty" : "it holds " + list;
}

/// Where `path` steps into a submenu: at slashes, or between the numbers of "1.2"; a label
/// with a dot and no slash is one step.
char stepSeparator(const std::string& path) {
    // A slash wins over dots, so "Search/1.2" has the steps "Search" and "1.2".
    if (path.find('/') != std::string::npos)
        return '/';
    // "Paste..." holds letters and stays whole. A plain "12" gets the dot as separator too, but as
    // none is found it is still one step.
    return path.find_first_not_of("0123456789.") == std::string::npos ? '.' : '\0';
}

} // namespace

std::vector<std::string> entryPath(const std::string& path) {
    const char separator = stepSeparator(path);
    std::vector<std::string> steps;
    for (std::size_t start = 0;;) {
        const std::size_t end = separator ? path.find(separator, start) : std::string::npos;
        steps.push_back(path.substr(start, end == std::string::npos ? end : end - start));
        // Tested before the return below, so that a trailing separator is caught too: "1." gives
        // "1" and then an empty step. An empty path fails here at its first step.
        if (steps.back().empty())
            throw UsageError("\"" + path + "\" has an empty step; name each entry on the way, " +
                             "as in 1.2 or Search/Create Search Link");
        if (end == std::string::npos)
            return steps;
        start = end + 1;
    }
}

std::size_t chosenEntry(const std::string& choice, const std::vector<vost::OUString>& labels,
                        const char* pList) {
    // A number outside the list is not refused yet: it goes on to the labels, so an entry labelled
    // "2024" can be chosen by that text in a menu of five.
    if (isNumber(choice)) {
        const std::size_t nNumber = std::stoul(choice);
        if (nNumber >= 1 && nNumber <= labels.size())
            return nNumber - 1;
    }
    const vost::OUString wanted = vost::OUString::fromUtf8(choice);
    // Of several entries with the same label the first is taken; the others can be reached by
    // number.
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].equalsIgnoreAsciiCase(wanted))
            return i;
    throw CommandError(std::string("the ") + pList + " has no entry \"" + choice + "\"; " +
                       numbered(labels));
}

} // namespace workbench_app
