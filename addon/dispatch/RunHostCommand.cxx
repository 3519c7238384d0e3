// SPDX-License-Identifier: Apache-2.0
#include "RunHostCommand.hxx"

#include <vost/frame/XDispatchHelper.hxx>
#include <vost/frame/XDispatchProvider.hxx>

using namespace vost;

// Makes a new dispatch helper for each call and hands it the window as dispatch provider, with an
// empty target name and no search flags; xSMGR must be set, as it is used unchecked.
void RunHostCommand(const Reference<XMultiServiceFactory>& xSMGR, const Reference<XFrame>& xFrame,
                    const OUString& sCommandURL, const Sequence<PropertyValue>& lArgs) {
    const Reference<XDispatchHelper> xDispatchHelper(
        xSMGR->createInstance("com.qir.vost.frame.DispatchHelper"), UNO_QUERY);
    if (!xDispatchHelper.is())
        return;
    const Reference<XDispatchProvider> xProvider(xFrame, UNO_QUERY);
    xDispatchHelper->executeDispatch(xProvider, sCommandURL, OUString(), 0, lArgs);
}
