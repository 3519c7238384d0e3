// SPDX-License-Identifier: Apache-2.0
#include "SystemShellExecute.hxx"
#include "HandlerRuns.hxx"

#include "AbsoluteUrl.hxx"
#include "AllowedSchemes.hxx"
#include "DisguisingCharacters.hxx"
#include "HandlerSpawn.hxx"
#include "HandlerWatch.hxx"

#include <vost/Exceptions.hxx>
#include <vost/system/SystemShellExecuteFlags.hxx>

#include <cstdio>
#include <cstring>

namespace workbench {

using namespace vost;

namespace {

/// "U+202E", the way a person looks the character up.
std::string codePointName(char16_t c) {
    // Eight bytes are enough: "U+", at most four hex digits for a 16-bit unit and the terminating
    // zero make seven. A low value is padded, so 0x9 gives "U+0009".
    char name[8];
    std::snprintf(name, sizeof name, "U+%04X", unsigned(c));
    return name;
}

} // namespace

SystemShellExecute::SystemShellExecute(std::shared_ptr<HostContext> context)
    : m_pContext(std::move(context)) {}

// The call is journaled before anything is checked, so refused calls show up in the journal too,
// while the launch entry is written only once all checks have passed. The URL is checked before
// the parameter, so a call that is wrong in both reports argument 0.
void SystemShellExecute::execute(const OUString& aCommand, const OUString& aParameter,
                                 std::int32_t nFlags) {
    m_pContext->enter("SystemShellExecute.execute", aCommand);
    checkUrl(aCommand);
    const Reference<XInterface> xSelf(static_cast<OWeakObject*>(this));
    if (!aParameter.isEmpty())
        throw IllegalArgumentException(
            "SystemShellExecute: a URL handler takes no parameters, got \"" + aParameter + "\"",
            xSelf, 1);
    const std::string url = aCommand.toUtf8();
    const std::string& handler = m_pContext->setup.urlHandler;
    m_pContext->note("SystemShellExecute.launch", url);
    SpawnedHandler spawned;
    // Zero means the handler was started; anything else is an error number that strerror can put
    // into words. The failed run is recorded first, because failLaunch does not return.
    if (const int error = spawnHandler(handler, url, spawned)) {
        HandlerRuns::of(*m_pContext)->notStarted(handler, url, std::strerror(error));
        failLaunch("SystemShellExecute: cannot start the URL handler \"" + handler +
                       "\": " + std::strerror(error),
                   nFlags);
    }
    // The result of started() is the run number under which the watcher later reports how this run
    // ended. Control returns to the caller without waiting for that.
    watchHandler(spawned, HandlerRuns::of(*m_pContext),
                 HandlerRuns::of(*m_pContext)->started(handler, url));
}

void SystemShellExecute::checkUrl(const OUString& aCommand) {
    const Reference<XInterface> xSelf(static_cast<OWeakObject*>(this));
    const std::u16string_view url = aCommand.view();
    if (!isAbsoluteUrl(url))
        throw IllegalArgumentException("SystemShellExecute: not an absolute URL with a scheme: \"" +
                                           aCommand + "\"",
                                       xSelf, 0);
    // Not echoed: shown, the URL would be disguised all the same.
    if (const auto position = findDisguisingCharacter(url))
        throw IllegalArgumentException(
            OUString::fromUtf8("SystemShellExecute: the URL holds " +
                               codePointName(url[*position]) + " at position " +
                               std::to_string(*position) +
                               ", a character that can make it look like another URL"),
            xSelf, 0);
    // The absolute-URL check has to come first, since it is what ensures that there is a colon to
    // cut at. For "mailto:someone" the colon is at 6 and the scheme is "mailto".
    const OUString scheme = aCommand.copy(0, aCommand.indexOf(u':'));
    // Asked for anew on each call instead of being kept in a member of this object.
    const AllowedSchemes allowed = AllowedSchemes::read(m_pContext->services);
    if (!allowed.allows(scheme))
        throw IllegalArgumentException("SystemShellExecute: the host does not open \"" + scheme +
                                           ":\" URLs; it opens only: " + allowed.describe(),
                                       xSelf, 0);
}

// The flag only suppresses the journaled message; the exception is thrown either way, so callers
// must be ready for it even when they ask for silence.
void SystemShellExecute::failLaunch(const std::string& message, std::int32_t nFlags) {
    if (!(nFlags & SystemShellExecuteFlags::NO_SYSTEM_ERROR_MESSAGE))
        m_pContext->note("SystemShellExecute.errorMessage", message);
    throw RuntimeException(OUString::fromUtf8(message),
                           Reference<XInterface>(static_cast<OWeakObject*>(this)));
}

} // namespace workbench
