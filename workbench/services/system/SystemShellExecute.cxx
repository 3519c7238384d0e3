#include "SystemShellExecute.hxx"

#include "AbsoluteUrl.hxx"
#include "AllowedSchemes.hxx"
#include "DisguisingCharacters.hxx"

#include <vost/Exceptions.hxx>
#include <vost/system/SystemShellExecuteFlags.hxx>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace workbench {

using namespace vost;

namespace {

/// Starts `handler` with exactly the arguments {handler, url}. Returns 0 or an errno value.
int spawnHandler(const std::string& handler, const std::string& url, pid_t& pid) {
    std::string program = handler;
    std::string argument = url;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    return posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
}

/// The handler is not waited for, but it must not linger as a zombie once it ends; how it
/// ended goes to the host's record of runs.
void reapInBackground(pid_t pid, std::shared_ptr<HandlerRuns> runs, std::size_t nRun) {
    std::thread([pid, runs = std::move(runs), nRun] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        runs->ended(nRun, status);
    }).detach();
}

/// "U+202E", the way a person looks the character up.
std::string codePointName(char16_t c) {
    char name[8];
    std::snprintf(name, sizeof name, "U+%04X", unsigned(c));
    return name;
}

} // namespace

SystemShellExecute::SystemShellExecute(std::shared_ptr<HostContext> context,
                                       Reference<XMultiServiceFactory> xServiceManager)
    : m_pContext(std::move(context)), m_xServiceManager(std::move(xServiceManager)) {}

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
    pid_t pid = 0;
    if (const int error = spawnHandler(handler, url, pid))
        failLaunch("SystemShellExecute: cannot start the URL handler \"" + handler +
                       "\": " + std::strerror(error),
                   nFlags);
    reapInBackground(pid, m_pContext->handlerRuns, m_pContext->handlerRuns->started(handler, url));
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
    const OUString scheme = aCommand.copy(0, aCommand.indexOf(u':'));
    const AllowedSchemes allowed = AllowedSchemes::read(m_xServiceManager);
    if (!allowed.allows(scheme))
        throw IllegalArgumentException("SystemShellExecute: the host does not open \"" + scheme +
                                           ":\" URLs; it opens only: " + allowed.describe(),
                                       xSelf, 0);
}

void SystemShellExecute::failLaunch(const std::string& message, std::int32_t nFlags) {
    if (!(nFlags & SystemShellExecuteFlags::NO_SYSTEM_ERROR_MESSAGE))
        m_pContext->note("SystemShellExecute.errorMessage", message);
    throw RuntimeException(OUString::fromUtf8(message),
                           Reference<XInterface>(static_cast<OWeakObject*>(this)));
}

} // namespace workbench
