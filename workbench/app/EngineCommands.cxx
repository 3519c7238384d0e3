// SPDX-License-Identifier: Apache-2.0
// The host's options for the add-on's search engines: which one searches go to, and engines
// added from OpenSearch descriptions.
#include "Arguments.hxx"
#include "Command.hxx"
#include "CommandError.hxx"
#include "Session.hxx"

#include <services/engines/OpenSearchDescription.hxx>

#include <algorithm>

namespace workbench_app {

namespace wb = workbench;

namespace {

/// How many characters `text` (UTF-8) shows as.
std::size_t shownWidth(const std::string& text) {
    // A UTF-8 continuation byte has 10 as its top two bits, so masking with 0xC0 gives 0x80 for it
    // and it is not counted. For "é", the bytes C3 A9, C3 masks to 0xC0 and counts while A9 masks
    // to 0x80 and does not, which makes one character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Goes over both lists twice: once to find the widest name, once to print, so that installed and
// added engines share one column of search templates.
void listEngines(Session& session) {
    const wb::SearchEngines& engines = session.engines();
    // Null when no engine has the page that searches go to. The star below is set by comparing
    // addresses, not names, so this has to point into one of the two lists.
    const wb::SearchEngine* pCurrent = engines.current();
    std::size_t nWidth = 0;
    for (const auto* list : {&engines.installed(), &engines.added()})
        for (const wb::SearchEngine& engine : *list)
            nWidth = std::max(nWidth, shownWidth(engine.name));
    session.out() << "Search engines (* the one web searches go to):\n";
    // The padding cannot wrap below zero, since nWidth is the maximum over these same lists. With
    // a widest name of 10 characters, a name of 6 is followed by 10 - 6 + 2 = 6 blanks.
    for (const auto* list : {&engines.installed(), &engines.added()})
        for (const wb::SearchEngine& engine : *list)
            session.out() << (&engine == pCurrent ? "* " : "  ") << engine.name
                          << std::string(nWidth - shownWidth(engine.name) + 2, ' ')
                          << engine.searchTemplate << (list == &engines.added() ? "  (added)" : "")
                          << "\n";
    if (!pCurrent)
        session.out() << "Web searches go to a page none of them has: "
                      << engines.currentSearchPage() << "\n";
}

/// The name after the subcommand: all the rest of the line, so that a name may hold blanks.
std::string nameAfter(const Invocation& invocation) {
    // The subcommand is itself the first word, so a name needs at least two. Reading front()
    // relies on `engine` having sent an empty command line to the listing.
    if (invocation.words.size() < 2)
        throw UsageError("needs the name of an engine after \"" + invocation.words.front() +
                         "\" (`engine` lists them)");
    // Cuts the subcommand off the unsplit text, which has to begin with it: "use My Engine" loses
    // 3 characters and, trimmed, leaves "My Engine". Joining the split words instead could lose
    // the blanks as typed.
    return std::string(
        trimBlanks(std::string_view(invocation.rest).substr(invocation.words.front().size())));
}

// Turns a null result into an error for the person, so callers get a reference they need not
// check. It refers to the engine that `find` returned and is not a copy.
const wb::SearchEngine& engineNamed(const wb::SearchEngines& engines, const std::string& name) {
    const wb::SearchEngine* pEngine = engines.find(name);
    if (!pEngine)
        throw CommandError("there is no engine named \"" + name + "\" (`engine` lists them)");
    return *pEngine;
}

void useEngine(Session& session, const Invocation& invocation) {
    wb::SearchEngines& engines = session.engines();
    const wb::SearchEngine& engine = engineNamed(engines, nameAfter(invocation));
    engines.use(engine);
    session.out() << "Web searches and the logo go to " << engine.name << " from now on.\n";
}

void addEngine(Session& session, const Invocation& invocation) {
    const std::string file = nameAfter(invocation);
    std::string problem;
    // Empty when the file is refused, with the reason then in `problem`. The engines are touched
    // only after this check, so a refused file adds nothing.
    const std::optional<wb::SearchEngine> engine = wb::readOpenSearchFile(file, problem);
    if (!engine)
        throw CommandError("the description is refused: " + problem);
    session.engines().add(*engine);
    session.out() << "Added the engine " << engine->name << ": " << engine->searchTemplate
                  << "\n`engine use " << engine->name << "` sends web searches there.\n";
}

void removeEngine(Session& session, const Invocation& invocation) {
    const std::string name = nameAfter(invocation);
    // Copied before the removal, because the reference from engineNamed may not outlive it. The
    // lookup also stops an unknown name before `remove` is called.
    const std::string shown = engineNamed(session.engines(), name).name;
    // Not null when the removed engine was the one in use: it is then the engine that searches go
    // back to.
    const wb::SearchEngine* pInstead = session.engines().remove(name);
    session.out() << "Removed the engine " << shown << ".\n";
    if (pInstead)
        session.out() << "It was the one in use; web searches go to " << pInstead->name
                      << " again.\n";
}

void engine(Session& session, const Invocation& invocation) {
    try {
        if (invocation.words.empty())
            listEngines(session);
        else if (invocation.words.front() == "use")
            useEngine(session, invocation);
        else if (invocation.words.front() == "add")
            addEngine(session, invocation);
        else if (invocation.words.front() == "remove")
            removeEngine(session, invocation);
        else
            throw UsageError("\"" + invocation.words.front() + "\" is none of use, add and remove");
    } catch (const wb::SearchEngineError& error) {
        // The handlers call into the engine services without catching anything themselves; their
        // errors are turned here into the kind this file reports refusals with.
        throw CommandError(error.what());
    }
}

using enum Command::Effect;

constexpr Command COMMANDS[] = {
    {"engine", "engine [use|add|remove ...]",
     "lists the search engines, with the one in use marked, or chooses, adds or removes one",
     "engine use NAME: web searches and the logo go to that engine, now and in the next runs. "
     "engine add FILE: adds the engine of an OpenSearch description (an .xml file). "
     "engine remove NAME: removes an added engine; those installed with the add-on stay.",
     Shows, engine},
};

} // namespace

std::span<const Command> engineCommands() { return COMMANDS; }

} // namespace workbench_app
