// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <libxml/xmlerror.h>

#include <optional>
#include <string>

namespace workbench {

/// What libxml2 found wrong in a file: the line it names (0 when it names none) and its message.
struct XmlProblem {
    long line = 0;
    /// Whether the file could not be read at all, as opposed to read and found not well-formed.
    bool unreadable = false;
    std::string message;
};

/// Takes what libxml2 reports while it parses one file, so that it reaches the host's report
/// instead of standard error. While it lives, it is the structured error handler of the calling
/// thread (libxml2 keeps that handler per thread), which gets both the parser's errors and the
/// errors the library raises without a parser, such as a failing read; the handler that was
/// there before is put back at the end. Only the first error is kept: the later ones are
/// mostly what followed from it.
class XmlErrorCapture {
public:
    XmlErrorCapture();
    ~XmlErrorCapture();
    XmlErrorCapture(const XmlErrorCapture&) = delete;
    XmlErrorCapture& operator=(const XmlErrorCapture&) = delete;

    /// Whether an error (not merely a warning) was reported.
    bool failed() const { return m_aFirstError.has_value(); }
    /// The first error, or else the first warning.
    std::optional<XmlProblem> firstProblem() const;

private:
#if LIBXML_VERSION >= 21200
    using ReportedError = const xmlError*;
#else
    using ReportedError = xmlError*;
#endif
    static void onError(void* capture, ReportedError error);
    void take(const xmlError& error);

    xmlStructuredErrorFunc m_pPreviousHandler;
    void* m_pPreviousData;
    std::optional<XmlProblem> m_aFirstError;
    std::optional<XmlProblem> m_aFirstWarning;
};

} // namespace workbench
