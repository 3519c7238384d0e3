// SPDX-License-Identifier: Apache-2.0
// Bootstrap settings: small key=value files that the host reads before anything else is up,
// such as the program folder's "versionrc". Reading never fails; what cannot be read is absent.
#include <vost/Bootstrap.hxx>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace vost {

struct BootstrapSettings {
    std::unordered_map<OUString, OUString, OUStringHash> values;
};

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// Closes a file descriptor when it goes.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

/// The bytes of the regular file at `path`; nothing at all when it is not one (a folder, a
/// FIFO, a device such as /dev/zero), is larger than BOOTSTRAP_FILE_LIMIT or cannot be read
/// to its end. Opening without blocking means a FIFO with no writer cannot stop the caller.
std::string readSettingsFile(const std::string& path) {
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > static_cast<off_t>(BOOTSTRAP_FILE_LIMIT))
        return {};
    std::string content;
    content.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(file.fd, chunk, sizeof chunk);
        if (got == 0)
            return content;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {};
        content.append(chunk, static_cast<std::size_t>(got));
        if (content.size() > BOOTSTRAP_FILE_LIMIT) // it grew past the limit while being read
            return {};
    }
}

/// A byte-order mark says only that the file is UTF-8; left in, it would hide the first key.
std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK)
        text.remove_prefix(BYTE_ORDER_MARK.size());
    return text;
}

/// Keeps the key=value lines of `text`; the first line for a key wins.
void parseLines(std::string_view text, BootstrapSettings& settings) {
    while (!text.empty()) {
        const auto lineEnd = text.find('\n');
        const std::string_view line = text.substr(0, lineEnd);
        text = lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key.empty())
            continue;
        settings.values.emplace(OUString::fromUtf8(key),
                                OUString::fromUtf8(trimmed(line.substr(equals + 1))));
    }
}

std::mutex& defaultFileMutex() {
    static std::mutex mutex;
    return mutex;
}

OUString& defaultFileName() {
    static OUString name;
    return name;
}

OUString currentDefaultFileName() {
    std::lock_guard<std::mutex> guard(defaultFileMutex());
    return defaultFileName();
}

bool lookUp(const BootstrapSettings& settings, const OUString& rName, OUString& rValue,
            const OUString* pDefault) {
    const auto it = settings.values.find(rName);
    if (it != settings.values.end()) {
        rValue = it->second;
        return true;
    }
    if (pDefault)
        rValue = *pDefault;
    return false;
}

std::unique_ptr<BootstrapSettings> readSettings(const OUString& rIniName) {
    auto pSettings = std::make_unique<BootstrapSettings>();
    if (!rIniName.isEmpty()) {
        const std::string content = readSettingsFile(rIniName.toUtf8());
        parseLines(withoutByteOrderMark(content), *pSettings);
    }
    return pSettings;
}

} // namespace

rtlBootstrapHandle rtl_bootstrap_args_open(const OUString& rIniName) {
    return readSettings(rIniName).release();
}

bool rtl_bootstrap_get_from_handle(rtlBootstrapHandle handle, const OUString& rName,
                                   OUString& rValue, const OUString* pDefault) {
    if (handle)
        return lookUp(*handle, rName, rValue, pDefault);
    // The defaults are read afresh, so a lookup always sees the file as it is now.
    return lookUp(*readSettings(currentDefaultFileName()), rName, rValue, pDefault);
}

void rtl_bootstrap_args_close(rtlBootstrapHandle handle) { delete handle; }

void rtl_bootstrap_setIniFileName(const OUString& rIniName) {
    std::lock_guard<std::mutex> guard(defaultFileMutex());
    defaultFileName() = rIniName;
}

} // namespace vost
