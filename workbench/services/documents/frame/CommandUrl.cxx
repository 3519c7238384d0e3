// SPDX-License-Identifier: Apache-2.0
#include "CommandUrl.hxx"

namespace workbench {

using namespace vost;

namespace {
/// The part of `rText` from `nBegin` up to (not including) `nEnd`, or to its end when -1.
OUString slice(const OUString& rText, std::int32_t nBegin, std::int32_t nEnd) {
    return rText.copy(nBegin, (nEnd < 0 ? rText.getLength() : nEnd) - nBegin);
}
} // namespace

URL parseCommandUrl(const OUString& rComplete) {
    URL aURL;
    aURL.Complete = rComplete;
    const std::int32_t nMark = rComplete.indexOf(u'#');
    const OUString aBeforeMark = slice(rComplete, 0, nMark);
    if (nMark >= 0)
        aURL.Mark = rComplete.copy(nMark + 1);
    const std::int32_t nArguments = aBeforeMark.indexOf(u'?');
    aURL.Main = slice(aBeforeMark, 0, nArguments);
    if (nArguments >= 0)
        aURL.Arguments = aBeforeMark.copy(nArguments + 1);
    const std::int32_t nColon = aURL.Main.indexOf(u':');
    aURL.Protocol = aURL.Main.copy(0, nColon + 1);
    aURL.Path = aURL.Main.copy(nColon + 1);
    return aURL;
}

} // namespace workbench
