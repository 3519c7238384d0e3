// SPDX-License-Identifier: Apache-2.0
#include "ConfiguredProtocolHandler.hxx"

#include "../../configuration/StoreReads.hxx"

#include <vost/Exceptions.hxx>
#include <vost/XInitialization.hxx>

#include <sstream>
#include <string>

namespace workbench {

using namespace vost;

namespace {

/// A whole URL, or a beginning followed by "*".
bool patternTakes(const std::string& rPattern, const std::string& rURL) {
    // The star counts only at the end. "vnd.qir.search:*" compares the first 15 characters; a URL
    // shorter than that compares unequal, and a lone "*" compares none and so takes every URL.
    if (!rPattern.empty() && rPattern.back() == '*')
        return rURL.compare(0, rPattern.size() - 1, rPattern, 0, rPattern.size() - 1) == 0;
    // Exact and case-sensitive, arguments included: the pattern "a:b" does not take "a:b?x".
    return rPattern == rURL;
}

bool anyPatternTakes(const OUString& rPatterns, const std::string& rURL) {
    std::istringstream patterns(rPatterns.toUtf8());
    std::string pattern;
    // Patterns are separated by any run of white space, so an empty property yields no pattern and
    // takes nothing.
    while (patterns >> pattern)
        if (patternTakes(pattern, rURL))
            return true;
    return false;
}

Reference<XDispatchProvider> unavailable(HostContext& rContext, const OUString& rService,
                                         const std::string& rWhy) {
    rContext.note("ProtocolHandler.unavailable", rService.toUtf8() + ": " + rWhy);
    return {};
}

} // namespace

OUString configuredHandlerService(const ConfigurationStore& rStore, const OUString& rURL) {
    const NodePath handlers{PROTOCOL_HANDLER_ROOT, "HandlerSet"};
    const std::string url = rURL.toUtf8();
    // The first match wins, so where patterns overlap the order of the group names decides.
    for (const std::string& rService : childGroupNames(rStore, handlers)) {
        NodePath handler = handlers;
        handler.push_back(rService);
        if (anyPatternTakes(stringValue(rStore, handler, "Protocols"), url))
            return OUString::fromUtf8(rService);
    }
    return OUString();
}

Reference<XDispatchProvider> createConfiguredHandler(HostContext& rContext, const OUString& rURL,
                                                     const Reference<XFrame>& xFrame) {
    // Locking keeps the store alive until the handler is made, even if its owner lets go
    // meanwhile.
    const std::shared_ptr<const ConfigurationStore> store = rContext.services.configuration.lock();
    const Reference<XMultiServiceFactory> xServices = rContext.services.serviceManager.get();
    if (!store || !xServices.is())
        return {};
    const OUString service = configuredHandlerService(*store, rURL);
    if (service.isEmpty())
        return {};
    // A handler is a component: what it raises leaves its commands unbound, never the host's
    // window broken.
    try {
        const Reference<XInterface> xHandler = xServices->createInstance(service);
        // The query leaves the reference empty when the interface is missing; xHandler then tells
        // whether the service itself was missing or only lacks the interface.
        const Reference<XDispatchProvider> xProvider(xHandler, UNO_QUERY);
        if (!xProvider.is())
            return unavailable(rContext, service,
                               xHandler.is() ? "no dispatch provider" : "no such service");
        // Initialization is optional, but comes before the handler is returned, so no caller
        // dispatches through one that does not know its frame yet.
        if (const Reference<XInitialization> xInit(xHandler, UNO_QUERY); xInit.is())
            xInit->initialize(Sequence<Any>{Any(xFrame)});
        return xProvider;
    } catch (const Exception& e) {
        return unavailable(rContext, service, e.Message.toUtf8());
    }
}

} // namespace workbench
