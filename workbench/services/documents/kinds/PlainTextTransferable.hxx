// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/datatransfer/XTransferable.hxx>

#include <memory>
#include <optional>

namespace workbench {

/// The MIME type under which views hand out their selection as text.
inline constexpr char PLAIN_TEXT_MIME_TYPE[] = "text/plain;charset=utf-16";

/// A view's selection as it was when the transferable was made, offered as plain text (an
/// OUString) when the selection has a textual form at all. A selected picture without a title,
/// for example, has none: it is then offered in no flavor this host knows.
class PlainTextTransferable : public vost::WeakImplHelper1<vost::XTransferable> {
public:
    PlainTextTransferable(std::shared_ptr<HostContext> context, std::optional<vost::OUString> text);

    /// Raises IllegalArgumentException for any flavor but plain text, and for plain text when
    /// the selection has no text.
    vost::Any getTransferData(const vost::DataFlavor& aFlavor) override;
    bool isDataFlavorSupported(const vost::DataFlavor& aFlavor) override;

private:
    bool offers(const vost::DataFlavor& aFlavor) const;

    std::shared_ptr<HostContext> m_pContext;
    std::optional<vost::OUString> m_aText;
};

} // namespace workbench
