/*
 * Sends a command URL to whichever dispatch object the given provider finds for it, and journals
 * the call with its arguments as text. The result is an empty Any whether or not something was
 * dispatched, so a caller cannot tell the two apart.
 */
#include "DispatchHelper.hxx"

#include "CommandUrl.hxx"

namespace workbench {

using namespace vost;

DispatchHelper::DispatchHelper(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

Any DispatchHelper::executeDispatch(const Reference<XDispatchProvider>& xDispatchProvider,
                                    const OUString& sURL, const OUString& sTargetFrameName,
                                    std::int32_t nSearchFlags,
                                    const Sequence<PropertyValue>& lArguments) {
    // Recorded before the fault check and the test for a provider, so a call that goes no further
    // is journaled too.
    m_pContext->journal.record("DispatchHelper.executeDispatch",
                               sURL.toUtf8() + " " + describeArguments(lArguments));
    m_pContext->faults.check("DispatchHelper.executeDispatch");
    if (!xDispatchProvider.is())
        return Any();
    const URL aURL = parseCommandUrl(sURL);
    Reference<XDispatch> xDispatch =
        xDispatchProvider->queryDispatch(aURL, sTargetFrameName, nSearchFlags);
    if (xDispatch.is())
        xDispatch->dispatch(aURL, lArguments);
    return Any();
}

std::string describeArguments(const Sequence<PropertyValue>& lArguments) {
    std::string aText = "[";
    for (const PropertyValue& rArgument : lArguments) {
        // The text starts as "[", so a size above 1 means an argument came before. A string "x"
        // named A and a non-string B give [A="x", B=<type>]; no arguments give [].
        if (aText.size() > 1)
            aText += ", ";
        aText.append(rArgument.Name.toUtf8()).append("=");
        OUString aString;
        if (rArgument.Value >>= aString)
            aText.append("\"").append(aString.toUtf8()).append("\"");
        else
            aText.append("<").append(rArgument.Value.getValueType().getName()).append(">");
    }
    return aText.append("]");
}

} // namespace workbench
