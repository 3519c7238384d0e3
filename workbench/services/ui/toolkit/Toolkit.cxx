// SPDX-License-Identifier: Apache-2.0
#include "Toolkit.hxx"

#include "../../core/HostWindow.hxx"
#include "MessageBox.hxx"
#include "QueryBoxButtons.hxx"

#include <string>

namespace workbench {

using namespace vost;

namespace {

// Creates windows for components, of which the query box is the one kind it knows. createWindow
// journals the request, checks the service name, and lets queryBoxDefaultButton judge the
// attributes before a MessageBox is built.
constexpr char QUERY_BOX[] = "querybox";

/// "querybox type 1, parent index -1, parent \"<title>\", bounds 0,0 500x300, attributes
/// 0x410000D0": everything a component chose, for tests and the person watching.
std::string describe(const WindowDescriptor& rDescriptor) {
    const Rectangle& rBounds = rDescriptor.Bounds;
    return rDescriptor.WindowServiceName.toUtf8() + " type " +
           std::to_string(static_cast<std::int32_t>(rDescriptor.Type)) + ", parent index " +
           std::to_string(rDescriptor.ParentIndex) + ", parent " +
           describeWindow(rDescriptor.Parent) + ", bounds " + std::to_string(rBounds.X) + "," +
           std::to_string(rBounds.Y) + " " + std::to_string(rBounds.Width) + "x" +
           std::to_string(rBounds.Height) + ", attributes " +
           attributesText(rDescriptor.WindowAttributes);
}

} // namespace

Toolkit::Toolkit(std::shared_ptr<HostContext> context) : m_pContext(std::move(context)) {}

Reference<XWindowPeer> Toolkit::createWindow(const WindowDescriptor& rDescriptor) {
    const std::string serviceName = rDescriptor.WindowServiceName.toUtf8();
    // This comes before both checks, so a request for an unknown window or with refused attributes
    // is described to the context as well.
    m_pContext->enter("Toolkit.createWindow", describe(rDescriptor), serviceName);
    // The comparison is exact, so a name in other letter case also gives the empty reference.
    if (serviceName != QUERY_BOX)
        return {};
    // The default button is worked out before the constructor runs, so refused attributes leave no
    // half-made box behind.
    return new MessageBox(m_pContext, queryBoxDefaultButton(rDescriptor.WindowAttributes));
}

} // namespace workbench
