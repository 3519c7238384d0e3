// SPDX-License-Identifier: Apache-2.0
#include "XmlErrorCapture.hxx"

#include <libxml/globals.h>

namespace workbench {

namespace {

std::string lcl_withoutTrailingNewline(const char* message) {
    std::string text = message ? message : "no reason given";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

} // namespace

// The handler and its data are saved in the initializer list, before the body replaces them; saved
// afterwards, the destructor would reinstall this dying object.
XmlErrorCapture::XmlErrorCapture()
    : m_pPreviousHandler(xmlStructuredError), m_pPreviousData(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(this, &XmlErrorCapture::onError);
}

XmlErrorCapture::~XmlErrorCapture() {
    xmlSetStructuredErrorFunc(m_pPreviousData, m_pPreviousHandler);
}

std::optional<XmlProblem> XmlErrorCapture::firstProblem() const {
    return m_aFirstError ? m_aFirstError : m_aFirstWarning;
}

void XmlErrorCapture::onError(void* capture, ReportedError error) {
    if (capture && error)
        static_cast<XmlErrorCapture*>(capture)->take(*error);
}

void XmlErrorCapture::take(const xmlError& error) {
    // Fatal errors rank above `XML_ERR_ERROR` and land in the same slot. Since warnings have their
    // own, an early warning cannot keep a later error from being recorded.
    std::optional<XmlProblem>& first =
        error.level >= XML_ERR_ERROR ? m_aFirstError : m_aFirstWarning;
    if (!first)
        first = XmlProblem{error.line, error.domain == XML_FROM_IO,
                           lcl_withoutTrailingNewline(error.message)};
}

} // namespace workbench
