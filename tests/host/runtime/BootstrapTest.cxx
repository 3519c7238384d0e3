// SPDX-License-Identifier: Apache-2.0
// The runtime's reader of bootstrap settings files ("versionrc" and the like).
#include <TestHost.hxx>

#include <vost/Bootstrap.hxx>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vost;

namespace {

// Checks how a settings file is parsed, which sources count as empty, and what a lookup leaves in
// its output value. Tests write small files into the fixture's folder and mostly go through
// lookUp, which opens, reads one key and closes; the tests of defaults and of the null handle call
// the functions directly. A source that cannot be used still opens to a non-null handle, and
// lookups in it then fail. The default file name is state outside any handle, so the test that
// sets it also resets it.
class BootstrapSettingsTest : public testing::Test {
protected:
    // The temporary stream is closed at the end of its statement, so the content is on file before
    // the path is returned. Binary mode keeps "\r\n" as written, and an existing file of that name
    // is replaced.
    OUString write(const std::string& name, const std::string& content) {
        const auto path = m_aFolder.path() / name;
        std::ofstream(path, std::ios::binary) << content;
        return OUString::fromUtf8(path.string());
    }

    /// The value under `key` in the file `path` (nullopt when not found), through one
    /// open-lookup-close as a caller does it.
    static std::optional<std::string> lookUp(const OUString& path, const char* key) {
        // The deleter closes the handle on both return paths.
        const std::unique_ptr<BootstrapSettings, void (*)(rtlBootstrapHandle)> settings(
            rtl_bootstrap_args_open(path), &rtl_bootstrap_args_close);
        // A null handle would stand for the default file, and the lookup below would then read the
        // wrong source.
        EXPECT_NE(settings.get(), nullptr);
        // A marker that shows whether a failed lookup wrote to its output.
        OUString value("untouched");
        if (!rtl_bootstrap_get_from_handle(settings.get(), OUString::fromUtf8(key), value,
                                           nullptr)) {
            EXPECT_EQ(value.toUtf8(), "untouched") << "a failed lookup changed the value";
            return std::nullopt;
        }
        return value.toUtf8();
    }

    testing_support::TempDir m_aFolder;
};

TEST_F(BootstrapSettingsTest, ReadsKeyValueLinesAndSkipsEverythingElse) {
    // The literal is split after \x9F because the following "e" is a hex digit and would be read
    // as part of the escape.
    const OUString path = write("versionrc", "[Version]\n"
                                             "; a comment\n"
                                             "ProductBuildid=77\r\n"
                                             "  Spaced  =  value with  inner spaces  \n"
                                             "=no key\n"
                                             "Equation=a=b\n"
                                             "Empty=\n"
                                             "Twice=first\n"
                                             "Twice=second\n"
                                             "Name=Gr\xC3\xBC\xC3\x9F"
                                             "e\n"
                                             "Last=no newline");
    EXPECT_EQ(lookUp(path, "ProductBuildid"), "77");
    // Blanks around key and value are trimmed, those inside the value stay.
    EXPECT_EQ(lookUp(path, "Spaced"), "value with  inner spaces");
    // The line is split at its first "=", so the value may contain more of them.
    EXPECT_EQ(lookUp(path, "Equation"), "a=b");
    // A key with nothing after "=" is found with an empty value, which differs from not found.
    EXPECT_EQ(lookUp(path, "Empty"), "");
    EXPECT_EQ(lookUp(path, "Twice"), "first");
    EXPECT_EQ(lookUp(path, "Name"), "Gr\xC3\xBC\xC3\x9F"
                                    "e");
    EXPECT_EQ(lookUp(path, "Last"), "no newline");
    EXPECT_EQ(lookUp(path, "[Version]"), std::nullopt);
    EXPECT_EQ(lookUp(path, ""), std::nullopt);
    EXPECT_EQ(lookUp(path, "productbuildid"), std::nullopt) << "keys are case-sensitive";
}

TEST_F(BootstrapSettingsTest, AMissingOrUnreadableFileReadsAsEmpty) {
    EXPECT_EQ(lookUp(OUString::fromUtf8((m_aFolder.path() / "missing").string()), "A"),
              std::nullopt);
    EXPECT_EQ(lookUp(OUString::fromUtf8(m_aFolder.path().string()), "A"), std::nullopt)
        << "a folder is not a settings file";
    EXPECT_EQ(lookUp(OUString(), "A"), std::nullopt);
}

TEST_F(BootstrapSettingsTest, AByteOrderMarkDoesNotHideTheFirstKey) {
    // Left in place, the three bytes of the mark would become part of the first key.
    const OUString path = write("versionrc", "\xEF\xBB\xBFProductBuildid=77\nNext=1\n");
    EXPECT_EQ(lookUp(path, "ProductBuildid"), "77");
    EXPECT_EQ(lookUp(path, "Next"), "1");
    EXPECT_EQ(lookUp(write("marks", "A=\xEF\xBB\xBFx\n"), "A"), "\xEF\xBB\xBFx")
        << "only a mark at the start of the file is dropped";
}

TEST_F(BootstrapSettingsTest, AFileLargerThanTheLimitReadsAsEmpty) {
    const std::string firstLine = "A=1\n";
    // Four bytes of "A=1\n" plus limit minus four of filler make exactly the limit. The filler has
    // no "=" and so adds no key. One byte more and even the key at the start is gone.
    const std::string atTheLimit =
        firstLine + std::string(BOOTSTRAP_FILE_LIMIT - firstLine.size(), '#');
    EXPECT_EQ(lookUp(write("limit", atTheLimit), "A"), "1");
    EXPECT_EQ(lookUp(write("past-limit", atTheLimit + "#"), "A"), std::nullopt);
}

TEST_F(BootstrapSettingsTest, ADeviceReadsAsEmpty) {
    // Endless: read to its end, it would exhaust memory.
    EXPECT_EQ(lookUp(OUString("/dev/zero"), "A"), std::nullopt);
}

TEST_F(BootstrapSettingsTest, AFifoReadsAsEmptyWithoutWaitingForAWriter) {
    const std::filesystem::path fifo = m_aFolder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer that would hand a blocking reader a key; it waits until some reader opens.
    std::thread writer([&fifo] {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        // With the signal blocked, a write without a reader returns an error and does not end the
        // process.
        pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr); // a reader gone is no crash
        // Blocks until some reader opens the fifo.
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t ignored = ::write(fd, "A=1\n", 4);
            ::close(fd);
        }
    });
    // A reader that waited for the writer would find A here.
    EXPECT_EQ(lookUp(OUString::fromUtf8(fifo.string()), "A"), std::nullopt);
    // Lets the writer go if it is still waiting for a reader.
    const int release = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    // Join before closing: if the read end closed before the writer reached its open, the writer
    // would wait forever.
    writer.join();
    ::close(release);
}

TEST_F(BootstrapSettingsTest, AMissingKeyTakesTheDefaultWhenOneIsGiven) {
    const std::unique_ptr<BootstrapSettings, void (*)(rtlBootstrapHandle)> settings(
        rtl_bootstrap_args_open(write("rc", "A=1\n")), &rtl_bootstrap_args_close);
    const OUString fallback("fallback");
    OUString value("before");
    // False means the key was not found, even though the default was stored in value.
    EXPECT_FALSE(rtl_bootstrap_get_from_handle(settings.get(), "B", value, &fallback));
    EXPECT_EQ(value.toUtf8(), "fallback");
    EXPECT_TRUE(rtl_bootstrap_get_from_handle(settings.get(), "A", value, &fallback));
    EXPECT_EQ(value.toUtf8(), "1");
}

TEST_F(BootstrapSettingsTest, TheNullHandleReadsTheDefaultFileAsItIsNow) {
    const OUString path = write("defaultrc", "ProductBuildid=1\n");
    rtl_bootstrap_setIniFileName(path);
    OUString value;
    EXPECT_TRUE(rtl_bootstrap_get_from_handle(nullptr, "ProductBuildid", value, nullptr));
    EXPECT_EQ(value.toUtf8(), "1");

    // The second lookup must see the new content, so the default file may not be cached from the
    // first.
    write("defaultrc", "ProductBuildid=2\n");
    EXPECT_TRUE(rtl_bootstrap_get_from_handle(nullptr, "ProductBuildid", value, nullptr));
    EXPECT_EQ(value.toUtf8(), "2");

    // Undoes the setting, which would otherwise outlast this test.
    rtl_bootstrap_setIniFileName(OUString());
    value = "kept";
    EXPECT_FALSE(rtl_bootstrap_get_from_handle(nullptr, "ProductBuildid", value, nullptr));
    EXPECT_EQ(value.toUtf8(), "kept");
    rtl_bootstrap_args_close(nullptr); // a null handle is not an error
}

} // namespace
