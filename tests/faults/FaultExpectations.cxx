// SPDX-License-Identifier: Apache-2.0
// What the add-on's design says of each host failure it can meet. The outcome of a row comes
// from the design of the feature the call belongs to, never from what the code happens to do.
#include "FaultExpectations.hxx"

#include <vost/Exceptions.hxx>

#include <algorithm>
#include <iterator>

using namespace vost;

namespace fault_sweep {

namespace {

// Says, for each host operation that a sweep may make fail, which exception the host raises and
// what should become of it, and turns such a row into an armed fault. The table is constant and
// the functions keep no state. A caller asks isSwept whether an operation has rows, takes the row
// for one call from expectationFor by operation and detail, and hands it to armExpected with the
// number of the call that is to fail. Both lookups return the first row that matches, so the order
// of the rows decides the result.
constexpr auto D = Outcome::Dropped;
// The failure leaves the feature and reaches whoever called it, as one in
// addSelectionChangeListener reaches queryDispatch's caller. A dropped failure ends inside the
// feature, which goes on or gives up without raising it.
constexpr auto P = Outcome::PassedOn;
// Used where callers of the same operation treat its failure differently, so that operation and
// detail do not settle the outcome. For example, a failed path substitution service is passed on
// by a web search and dropped by the search link.
constexpr auto C = Outcome::DependsOnCaller;
// The row names the kind of exception only; armExpected builds the object. The kind goes with the
// operation, so getByName raises NoSuchElement whichever path was asked for.
constexpr auto RT = HostException::Runtime;
constexpr auto IA = HostException::IllegalArgument;
constexpr auto NS = HostException::NoSuchElement;
constexpr auto WT = HostException::WrappedTarget;

// Configuration paths that serve as row details. A detail is compared as a prefix, so the closing
// slash limits this row to what lies below the node: the node's own path without the slash does
// not match.
constexpr char OPTIONS[] = "/org.velmoraine.Office.Custom.TrevikOptions/";
constexpr char IMAGES[] = "/org.velmoraine.Office.Addons/AddonUI/Images/";
// Without a closing slash the node's own path matches too, as does any longer path that begins
// with this text.
constexpr char LOCALE[] = "/org.velmoraine.Setup/L10N";

// Rows of one operation share its exception; a row with a detail comes before the operation's
// row without one.
const FaultExpectation EXPECTATIONS[] = {
    // Making services: the outcome is that of the feature the service is for.
    {"ServiceManager.createInstance", RT, D, "images: the graphic provider",
     "com.qir.vost.graphic.GraphicProvider"},
    {"ServiceManager.createInstance", RT, D,
     "host commands (search link fallback, in-document search) end the command",
     "com.qir.vost.frame.DispatchHelper"},
    {"ServiceManager.createInstance", RT, P, "web search: making the shell-execute service",
     "com.qir.vost.system.SystemShellExecute"},
    {"ServiceManager.createInstance", RT, C,
     "the path substitution for the build id: passed on by a web search, dropped by the search "
     "link, which never lets a failure out; both compose the URL alike",
     "com.qir.vost.util.PathSubstitution"},
    {"ServiceManager.createInstance", RT, P, "the host makes the job: Job.unavailable",
     "vnd.demo.NewDocListener"},
    {"ServiceManager.createInstance", RT, P,
     "the host makes the protocol handler: ProtocolHandler.unavailable", "vnd.qir.ProtocolHandler"},
    {"ServiceManager.createInstance", RT, C,
     "the module manager: passed on by the job, dropped by the layout listeners",
     "com.qir.vost.frame.ModuleManager"},
    {"ServiceManager.createInstance", RT, C,
     "the UI configuration supplier: dropped for the images, passed on by the frame layout "
     "listener's set-up",
     "com.qir.vost.ui.ModuleUIConfigurationManagerSupplier"},
    {"ServiceManager.createInstance", RT, D, "the configuration provider: option and entry reads",
     "com.qir.vost.configuration.ConfigurationProvider"},
    {"ServiceManager.createInstance", RT, C, "any other service"},

    // Configuration: option reads and writes, entry reads.
    {"ConfigurationProvider.createInstanceWithArguments", RT, D, "option and entry reads"},
    {"ConfigurationAccess.getByName", NS, D, "option reads", OPTIONS},
    {"ConfigurationAccess.getByName", NS, D, "images: their URLs", IMAGES},
    {"ConfigurationAccess.getByName", NS, D, "web search: the locale", LOCALE},
    {"ConfigurationUpdateAccess.replaceByName", RT, D, "option writes"},
    {"ConfigurationUpdateAccess.commitChanges", RT, D, "option writes"},

    // The job.
    {"ModuleManager.identify", IA, D, "module identification"},
    {"Model.getCurrentController", RT, P, "the job: Job.failed"},
    {"Controller.getFrame", RT, P, "the job: Job.failed"},
    {"Controller.registerContextMenuInterceptor", RT, P, "the job: Job.failed"},
    {"EventBroadcaster.addEventListener", RT, P, "the job's document event listener"},
    {"Frame.addFrameActionListener", RT, P, "the job starts the frame layout listener"},
    {"UIConfigurationManager.addConfigurationListener", RT, P,
     "the job starts the frame layout listener"},
    {"Frame.removeFrameActionListener", RT, D, "the frame layout listener's unregistering"},
    {"UIConfigurationManager.removeConfigurationListener", RT, D,
     "the frame layout listener's unregistering"},
    {"ModuleUIConfigurationManagerSupplier.getUIConfigurationManager", NS, C,
     "dropped for the images, passed on by the frame layout listener's set-up"},
    {"UIConfigurationManager.getImageManager", RT, D, "images"},
    {"ImageManager.hasImage", RT, D, "images"},
    {"ImageManager.insertImages", IA, D, "images"},
    {"GraphicProvider.queryGraphic", WT, D, "images"},

    // The toggle button on the main toolbar.
    {"LayoutManager.getElement", RT, P, "the toggle button: reading the toolbar"},
    {"Toolbar.getSettings", RT, P, "the toggle button: reading the settings"},
    {"IndexContainer.insertByIndex", IA, D, "the toggle button: inserting the records"},
    {"Toolbar.setPropertyValue", RT, D, "the toggle button: switching Persistent"},
    {"Toolbar.setSettings", RT, D, "the toggle button: applying the settings"},
    {"IndexAccess.getByIndex", RT, C,
     "passed on by the toggle button's reading of the items; the host's toolbars read theirs "
     "through the same calls"},
    {"IndexAccess.getCount", RT, C,
     "passed on by the toggle button's reading of the items; the host's toolbars read theirs "
     "through the same calls"},
    {"Frame.getPropertyValue", RT, C,
     "the layout manager: dropped for the toggle's state and the visibility listener, passed "
     "on by the toggle button"},

    // The search toolbar.
    {"LayoutManager.addLayoutManagerEventListener", RT, D, "registering with the layout manager"},
    {"LayoutManager.removeLayoutManagerEventListener", RT, D,
     "unregistering from the layout manager"},
    {"LayoutManager.createElement", RT, D, "the toggle's layout calls"},
    {"LayoutManager.showElement", RT, D, "the toggle's layout calls"},
    {"LayoutManager.hideElement", RT, D, "the toggle's layout calls"},
    {"LayoutManager.isElementVisible", RT, C,
     "dropped by the toggle action, passed on from the toggle's state at registration"},
    {"SearchBox.statusChanged", RT, P, "the controls being told"},
    {"SearchButton.statusChanged", RT, P, "the controls being told"},
    {"ToolbarButton.statusChanged", RT, C,
     "the toggle's state: dropped when the toggle dispatch sets it after its layout call, "
     "passed on from the layout manager's visibility event and the first state at binding; "
     "the journal shows the same calls for both",
     "vnd.qir.search:ToggleTrevikBar"},
    {"ToolbarButton.statusChanged", RT, P, "the controls being told"},
    {"SystemShellExecute.execute", RT, D, "the launch of a web search drops what execute raises"},
    {"PathSubstitution.substituteVariables", NS, D, "an unresolvable build id is \"0\""},
    {"DispatchHelper.executeDispatch", RT, D,
     "the search link's fallback and the in-document search"},

    // The protocol handler and its dispatch objects.
    {"Frame.addEventListener",
     RT,
     P,
     "the registry's new window: passes to queryDispatch's caller; the item appended before "
     "it keeps the window's dispatch objects until unload",
     {},
     KeptUntilUnload::OneWindowsRegistryItem},
    {"SelectionSupplier.addSelectionChangeListener", RT, P,
     "selection tracking: passes to queryDispatch's caller"},
    {"Model.supportsService", RT, C,
     "the module check of the job (passed on) and of the dispatch objects"},
    {"Frame.getController", RT, C,
     "passed on by the job, the protocol handler and the toggle button; the selected text "
     "drops it after it has the view"},
    {"Frame.getContainerWindow", RT, C, "the interceptor's and the commands' parent window"},
    {"Controller.getModel", RT, C,
     "the module manager asks the view inside identify (dropped); the selected text and the "
     "commands pass it on"},

    // The context menu and the selected text.
    {"ActionTriggerContainer.createInstance", IA, D, "menu entry insertion"},
    {"ActionTriggerContainer.insertByIndex", IA, D, "menu entry insertion"},
    {"MenuEntry.setPropertyValue", IA, D, "menu entry insertion"},
    {"SelectionSupplier.getSelection", RT, C,
     "the interceptor drops what leaves the selected text, a search command passes it on"},
    {"TextRange.getString", RT, C,
     "the selected text keeps what it found so far; selection tracking passes it to the view"},
    {"TransferableSupplier.getTransferable", RT, D,
     "the selected text as plain text: what was found so far is kept"},
    {"Transferable.getTransferData", IA, D,
     "the selected text as plain text: what was found so far is kept"},
    {"TextRange.getText", RT, D, "the search link never lets a failure out"},
    {"Text.createTextCursorByRange", RT, D, "the search link never lets a failure out"},
    {"TextCursor.setPropertyValue", IA, D, "the search link falls back to the host's command"},
};

} // namespace

// Finds the row for one call as the journal shows it. The operation must be equal, while the row's
// detail only has to begin the call's detail. A row without a detail therefore matches any call of
// its operation and has to stand last. ToolbarButton.statusChanged shows it: with the toggle's
// command as detail the first row answers DependsOnCaller, and with another command the search
// goes on to the second row, which answers PassedOn.
const FaultExpectation* expectationFor(std::string_view operation, std::string_view detail) {
    const auto it = std::find_if(
        std::begin(EXPECTATIONS), std::end(EXPECTATIONS), [&](const FaultExpectation& rRow) {
            // The direction of the prefix test matters: the call's detail may be longer than the
            // row's, as when a full option path meets the row for OPTIONS, but not shorter.
            return rRow.operation == operation && detail.starts_with(rRow.detail);
        });
    // Null means that no row covers the call. That happens for an unknown operation and also for a
    // known one whose rows all name other details, such as getByName on a path outside the three
    // listed. The pointer otherwise leads into the constant table, so it stays valid and must not
    // be deleted.
    return it == std::end(EXPECTATIONS) ? nullptr : &*it;
}

/// The operation's first row: all its rows raise the same exception.
const FaultExpectation* firstRowOf(std::string_view operation) {
    // The detail is left out of the search, so the outcome in the row found may belong to another
    // call. For ServiceManager.createInstance the first row is the one for the graphic provider
    // and says Dropped, while making the shell-execute service is PassedOn. Take the outcome from
    // expectationFor.
    const auto it =
        std::find_if(std::begin(EXPECTATIONS), std::end(EXPECTATIONS),
                     [&](const FaultExpectation& rRow) { return rRow.operation == operation; });
    return it == std::end(EXPECTATIONS) ? nullptr : &*it;
}

// Answers for the operation as a whole. A true here does not promise a row for each call:
// getByName is swept, yet expectationFor gives null for a path that none of its rows covers, so
// its result still needs a check.
bool isSwept(std::string_view operation) { return firstRowOf(operation) != nullptr; }

// The injector is given the operation and the number of the call, but not the row's detail. The
// number alone must therefore pick out the call the row was chosen for. The row is taken by
// reference, so a null from expectationFor has to be dealt with before calling this.
void armExpected(workbench::FaultInjector& rFaults, const FaultExpectation& rExpectation, int call,
                 const std::string& message) {
    const OUString aMessage = OUString::fromUtf8(message);
    // Each case passes an object of the concrete exception type, because the type is what a catch
    // clause goes by. There is no default branch, so a compiler that warns about unhandled
    // enumerators can point here when a kind is added; a value without a case would arm nothing.
    switch (rExpectation.raises) {
    case HostException::Runtime:
        // Arming returns nothing, so the return only leaves the function and takes the place of a
        // break.
        return rFaults.armAtCall(rExpectation.operation, call, RuntimeException(aMessage));
    case HostException::IllegalArgument:
        // Besides the message this type takes a source object and the position of the argument.
        // The source stays empty and the position is 0, so a handler can rely on the type and the
        // message only.
        return rFaults.armAtCall(rExpectation.operation, call,
                                 IllegalArgumentException(aMessage, {}, 0));
    case HostException::NoSuchElement:
        return rFaults.armAtCall(rExpectation.operation, call, NoSuchElementException(aMessage));
    case HostException::IO:
        return rFaults.armAtCall(rExpectation.operation, call, IOException(aMessage));
    case HostException::WrappedTarget:
        // The source and the wrapped value are both empty. Code that looks into the exception for
        // the original failure finds none, and has just the outer type and message to go by.
        return rFaults.armAtCall(rExpectation.operation, call,
                                 WrappedTargetException(aMessage, {}, Any()));
    }
}

} // namespace fault_sweep
