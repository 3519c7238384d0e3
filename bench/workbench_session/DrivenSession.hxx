// SPDX-License-Identifier: Apache-2.0
// A workbench session on a thread of its own, driven one command line at a time by the
// benchmark's thread: run() hands the session a line and returns once the session asks for the
// next one, so the command and the drawing after it are done. What the session prints is
// counted and dropped.
//
// The add-on keeps its options store, bound to the first session's host, for as long as it is
// loaded: so a process runs one session, and the library stays mapped once it has ended.
#pragma once

#include <InstalledSession.hxx>
#include <RunSession.hxx>
#include <TestHost.hxx>

#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <thread>

namespace session_bench {

/// Counts what is written to it and keeps none of it.
class CountingBuffer final : public std::streambuf {
public:
    std::size_t count() const { return m_nCount; }

protected:
    int overflow(int c) override {
        ++m_nCount;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        m_nCount += static_cast<std::size_t>(n);
        return n;
    }

private:
    std::size_t m_nCount = 0;
};

/// The session's lines, handed over one at a time.
class CommandChannel final : public workbench_app::LineSource {
public:
    std::optional<std::string> nextLine() override {
        std::unique_lock<std::mutex> lock(m_aMutex);
        m_bWaiting = true;
        m_aChanged.notify_all();
        m_aChanged.wait(lock, [&] { return m_oLine.has_value() || m_bEnded; });
        m_bWaiting = false;
        std::optional<std::string> line;
        line.swap(m_oLine);
        return line;
    }
    bool isInteractive() const override { return false; }

    void run(std::string line) {
        std::unique_lock<std::mutex> lock(m_aMutex);
        m_aChanged.wait(lock, [&] { return m_bWaiting && !m_oLine; });
        m_oLine = std::move(line);
        m_aChanged.notify_all();
        m_aChanged.wait(lock, [&] { return m_bWaiting && !m_oLine; });
    }
    void end() {
        std::unique_lock<std::mutex> lock(m_aMutex);
        m_aChanged.wait(lock, [&] { return m_bWaiting && !m_oLine; });
        m_bEnded = true;
        m_aChanged.notify_all();
    }

private:
    std::mutex m_aMutex;
    std::condition_variable m_aChanged;
    std::optional<std::string> m_oLine;
    bool m_bWaiting = false;
    bool m_bEnded = false;
};

/// The session of the installed host and add-on, on a profile of its own in `folder()`. The
/// options are set by `adjust` (the files to open, the URL handler) before the session starts.
class DrivenSession {
public:
    template <class Adjust> explicit DrivenSession(Adjust adjust) : m_aOut(&m_aCount) {
        m_pAddon = dlopen(TREVIK_ADDON_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        m_aOptions = testing_support::installedSessionOptions(m_aFolder.path() / "profile");
        adjust(m_aOptions, m_aFolder.path());
        m_aThread =
            std::thread([this] { workbench_app::runSession(m_aOptions, m_aLines, m_aOut); });
    }
    ~DrivenSession() {
        m_aLines.end();
        m_aThread.join();
    }
    DrivenSession(const DrivenSession&) = delete;
    DrivenSession& operator=(const DrivenSession&) = delete;

    /// Runs `line`; returns how many bytes it printed.
    std::size_t run(const std::string& line) {
        const std::size_t nBefore = m_aCount.count();
        m_aLines.run(line);
        return m_aCount.count() - nBefore;
    }

private:
    testing_support::TempDir m_aFolder;
    void* m_pAddon = nullptr;
    workbench_app::SessionOptions m_aOptions;
    CountingBuffer m_aCount;
    std::ostream m_aOut;
    CommandChannel m_aLines;
    std::thread m_aThread;
};

} // namespace session_bench
