// SPDX-License-Identifier: Apache-2.0
#include "DispatchHelper.hxx"

#include "CommandUrl.hxx"

namespace workbench {

using namespace vost;

// Turns a command string into a dispatch: the URL is parsed once, and the same record goes to the
// provider's query and to the dispatch object it returns. The describe functions render the
// arguments for the context's entry, which is made before the provider is checked, so a call that
// reaches nobody is noted too.
DispatchHelper::DispatchHelper(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

Any DispatchHelper::executeDispatch(const Reference<XDispatchProvider>& xDispatchProvider,
                                    const OUString& sURL, const OUString& sTargetFrameName,
                                    std::int32_t nSearchFlags,
                                    const Sequence<PropertyValue>& lArguments) {
    m_pContext->enter("DispatchHelper.executeDispatch",
                      sURL.toUtf8() + " " + describeArguments(lArguments));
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
        // More than the opening bracket means an argument was already written, so the comma stands
        // only between arguments.
        if (aText.size() > 1)
            aText += ", ";
        aText.append(rArgument.Name.toUtf8()).append("=").append(describeValue(rArgument.Value));
    }
    return aText.append("]");
}

std::string describeValue(const Any& aValue) {
    // Appended, not concatenated: GCC 12 at -O3 warns falsely about a literal + std::string.
    std::string aText;
    OUString aString;
    // The extraction fails for any type but a string, which then shows its type name only; an
    // empty string still shows as a pair of quotes.
    if (aValue >>= aString)
        return aText.append("\"").append(aString.toUtf8()).append("\"");
    return aText.append("<").append(aValue.getValueType().getName()).append(">");
}

} // namespace workbench
