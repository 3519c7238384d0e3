// SPDX-License-Identifier: Apache-2.0
#include "DocumentModel.hxx"

namespace workbench {

using namespace vost;

OUString moduleIdentifierOf(const Reference<XModel>& xModel) {
    // Every model of this host is a ModuleIdentity; the cast stays inside the stand-in host.
    const auto* pIdentity = dynamic_cast<const ModuleIdentity*>(xModel.get());
    return pIdentity ? pIdentity->moduleIdentifier() : OUString();
}

} // namespace workbench
