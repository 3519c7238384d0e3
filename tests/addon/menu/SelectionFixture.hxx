// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "MarkedText.hxx"

#include <DocumentHelpers.hxx>
#include <TestHost.hxx>

#include <menu/MenuExtender.hxx>

#include <vost/frame/XFrame.hxx>
#include <vost/text/XTextRange.hxx>

#include <optional>
#include <string>

namespace selection_tests {

/// A stand-in host with one text document whose selection a test sets from marked text.
class SelectionFixture {
protected:
    /// Opens the marked text (in `locale`) and selects what is marked.
    void openMarked(const std::string& marked, const std::string& locale = "en_US") {
        const MarkedText text = parseMarkedText(marked);
        window = testing_support::openText(host.host(), text.paragraphs, {locale, true});
        if (text.span)
            window.view->selectRanges({*text.span});
    }

    /// GetSelectedText as the search commands call it: with the frame and no supplier.
    std::string selectedTextOfFrame() {
        return MenuExtender::GetSelectedText(vost::Reference<vost::XFrame>(window.frame), {},
                                             selRange)
            .toUtf8();
    }

    /// The stretch `selRange` covers in the document; none when it is empty or foreign.
    std::optional<workbench::TextSpan> selRangeSpan() {
        return window.document->body().spanOf(selRange);
    }

    std::size_t plainTextRequests() {
        return host.context().journal.count("TransferableSupplier.getTransferable");
    }

    testing_support::TestHost host;
    workbench::TextWindow window;
    vost::Reference<vost::XTextRange> selRange;
};

} // namespace selection_tests
