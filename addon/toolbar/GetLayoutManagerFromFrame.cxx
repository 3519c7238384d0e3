// SPDX-License-Identifier: Apache-2.0
#include "GetLayoutManagerFromFrame.hxx"

#include <vost/Exceptions.hxx>
#include <vost/beans/XPropertySet.hxx>

using namespace vost;

// An empty frame ends at the same check as one without properties, so callers need not test it
// first.
Reference<XLayoutManager> ReadLayoutManager(const Reference<XFrame>& xFrame) {
    const Reference<XPropertySet> xFrameProps(xFrame, UNO_QUERY);
    if (!xFrameProps.is())
        return Reference<XLayoutManager>();
    return Reference<XLayoutManager>(xFrameProps->getPropertyValue("LayoutManager"), UNO_QUERY);
}

// For callers that cannot handle exceptions, such as the LayoutManagerListener constructor, which
// just stores the result.
Reference<XLayoutManager> GetLayoutManagerFromFrame(const Reference<XFrame>& rFrame) {
    try {
        return ReadLayoutManager(rFrame);
    } catch (const Exception&) {
        return Reference<XLayoutManager>();
    }
}
