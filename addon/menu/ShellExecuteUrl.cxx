// SPDX-License-Identifier: Apache-2.0
#include "ShellExecuteUrl.hxx"

#include <vost/Exceptions.hxx>
#include <vost/system/SystemShellExecuteFlags.hxx>
#include <vost/system/XSystemShellExecute.hxx>

using namespace vost;

void ShellExecuteUrl(const OUString& sURL, const Reference<XMultiServiceFactory>& xSMGR) {
    const Reference<XSystemShellExecute> xShellExecute(
        xSMGR->createInstance("com.qir.vost.system.SystemShellExecute"), UNO_QUERY);
    if (!xShellExecute.is())
        return;
    try {
        // DEFAULTS, not NO_SYSTEM_ERROR_MESSAGE: the host may show why the page did not open.
        xShellExecute->execute(sURL, OUString(), SystemShellExecuteFlags::DEFAULTS);
    } catch (const Exception&) {
    }
}
