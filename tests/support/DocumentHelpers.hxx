// SPDX-License-Identifier: Apache-2.0
#pragma once

// Small helpers for tests that open stand-in documents and watch what the host tells.

#include <services/documents/drawing/DrawingWindow.hxx>
#include <services/documents/kinds/PlainTextTransferable.hxx>
#include <services/documents/sheet/SpreadsheetWindow.hxx>
#include <services/documents/text/TextWindow.hxx>
#include <services/setup/StandInHost.hxx>

#include <vost/OUString.hxx>
#include <vost/WeakImplHelper.hxx>
#include <vost/WeakReferenceHelper.hxx>
#include <vost/XEventListener.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/container/XIndexAccess.hxx>
#include <vost/text/XTextRange.hxx>
#include <vost/view/XSelectionChangeListener.hxx>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

inline vost::OUString u8(const std::string& utf8) { return vost::OUString::fromUtf8(utf8); }

/// A text document whose paragraphs are given in UTF-8.
inline workbench::TextWindow openText(workbench::StandInHost& host,
                                      const std::vector<std::string>& paragraphs,
                                      workbench::TextOptions options = {},
                                      const std::vector<std::string>& graphicTitles = {}) {
    workbench::TextDocumentContent content;
    for (const std::string& paragraph : paragraphs)
        content.paragraphs.push_back(u8(paragraph));
    for (const std::string& title : graphicTitles)
        content.graphicTitles.push_back(u8(title));
    content.options = std::move(options);
    return workbench::openTextWindow(host.context, std::move(content));
}

/// The UTF-16 offset of the first `needle` in `haystack` (both UTF-8), for placing cursors.
inline std::int32_t offsetOf(const std::string& haystack, const std::string& needle) {
    const vost::OUString text = u8(haystack);
    return text.indexOf(u8(needle));
}

/// What a view's copy holds as plain text; none when the view copied nothing.
inline std::optional<std::string>
plainTextOf(const vost::Reference<vost::XTransferable>& xTransferable) {
    if (!xTransferable.is())
        return std::nullopt;
    vost::DataFlavor flavor;
    flavor.MimeType = workbench::PLAIN_TEXT_MIME_TYPE;
    return xTransferable->getTransferData(flavor).get<vost::OUString>().toUtf8();
}

/// Whether a view's selection is one whole object of the service `pService`: no text range
/// and no collection of them.
inline bool isWholeObject(const vost::Any& selection, const char* pService) {
    vost::Reference<vost::XServiceInfo> xObject(selection, vost::UNO_QUERY);
    return xObject.is() && xObject->supportsService(vost::OUString::createFromAscii(pService)) &&
           !vost::Reference<vost::XIndexAccess>(selection, vost::UNO_QUERY).is() &&
           !vost::Reference<vost::XTextRange>(selection, vost::UNO_QUERY).is();
}

/// Sources as a recorder keeps them: weakly, since the source usually holds the recorder.
using Sources = std::vector<vost::WeakReferenceHelper>;

/// Records every `disposing` it is told, with the event's source.
class RecordingEventListener : public vost::WeakImplHelper1<vost::XEventListener> {
public:
    void disposing(const vost::EventObject& event) override { sources.push_back(event.Source); }
    Sources sources;
};

/// Records every selection change it is told; `onChange` runs inside the call.
class RecordingSelectionListener : public vost::WeakImplHelper1<vost::XSelectionChangeListener> {
public:
    void selectionChanged(const vost::EventObject& event) override {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        sources.push_back(event.Source);
        if (onChange)
            onChange();
        --depth;
    }
    void disposing(const vost::EventObject& event) override { disposedBy.push_back(event.Source); }

    std::function<void()> onChange;
    Sources sources;
    Sources disposedBy;
    int depth = 0;
    int maxDepth = 0;
};

} // namespace testing_support
