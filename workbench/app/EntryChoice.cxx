#include "EntryChoice.hxx"

#include "Arguments.hxx"
#include "CommandError.hxx"

namespace workbench_app {

namespace {

std::string numbered(const std::vector<vost::OUString>& labels) {
    std::string list;
    for (std::size_t i = 0; i < labels.size(); ++i)
        list += (i ? ", " : "") + std::to_string(i + 1) + " " + labels[i].toUtf8();
    return list.empty() ? "it is empty" : "it holds " + list;
}

} // namespace

std::size_t chosenEntry(const std::string& choice, const std::vector<vost::OUString>& labels,
                        const char* pList) {
    if (isNumber(choice)) {
        const std::size_t nNumber = std::stoul(choice);
        if (nNumber >= 1 && nNumber <= labels.size())
            return nNumber - 1;
    }
    const vost::OUString wanted = vost::OUString::fromUtf8(choice);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].equalsIgnoreAsciiCase(wanted))
            return i;
    throw CommandError(std::string("the ") + pList + " has no entry \"" + choice + "\"; " +
                       numbered(labels));
}

} // namespace workbench_app
