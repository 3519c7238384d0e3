// Bootstrap settings: small key=value files that the host reads before anything else is up,
// such as the program folder's "versionrc". Reading never fails; what cannot be read is absent.
#include <vost/Bootstrap.hxx>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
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

/// The file's bytes; nothing at all when it cannot be read to its end (such as a folder).
std::string readWholeFile(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return {};
    std::string content;
    char chunk[4096];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        content.append(chunk, got);
    return std::ferror(file.get()) ? std::string() : content;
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
    if (!rIniName.isEmpty())
        parseLines(readWholeFile(rIniName.toUtf8()), *pSettings);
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
