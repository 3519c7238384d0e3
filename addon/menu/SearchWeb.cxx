#include "MenuExtender.hxx"

#include <vost/Exceptions.hxx>
#include <vost/system/SystemShellExecuteFlags.hxx>
#include <vost/system/XSystemShellExecute.hxx>

using namespace vost;

void MenuExtender::SearchWeb(const OUString& rSearchWord, Reference<XMultiServiceFactory> xSMGR) {
    if (rSearchWord.isEmpty())
        return;
    const OUString sURL = CreateSearchURL(rSearchWord, xSMGR);
    const Reference<XSystemShellExecute> xShellExecute(
        xSMGR->createInstance("com.qir.vost.system.SystemShellExecute"), UNO_QUERY);
    if (!xShellExecute.is())
        return;
    try {
        // DEFAULTS: the host tells the user itself when the browser cannot be started.
        xShellExecute->execute(sURL, OUString(), SystemShellExecuteFlags::DEFAULTS);
    } catch (const Exception&) {
        // The search simply does not open; the add-on has no message of its own to show.
    }
}
