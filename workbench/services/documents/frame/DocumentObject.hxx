// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "../../core/HostContext.hxx"

#include <vost/WeakImplHelper.hxx>
#include <vost/XServiceInfo.hxx>

#include <memory>
#include <optional>
#include <vector>

namespace workbench {

/// Something in a document that a view can select as a whole and that is no text range: a
/// picture in running text, a block of spreadsheet cells, a drawing shape. It tells what it is
/// through its service name and carries the text a view copies for it (possibly none).
/// Operations "DocumentObject.<operation>".
class DocumentObject : public vost::WeakImplHelper1<vost::XServiceInfo> {
public:
    DocumentObject(std::shared_ptr<HostContext> context, vost::OUString serviceName,
                   vost::OUString text);

    const vost::OUString& text() const { return m_aText; }
    void setText(vost::OUString text) { m_aText = std::move(text); }

    vost::OUString getImplementationName() override;
    bool supportsService(const vost::OUString& serviceName) override;
    vost::Sequence<vost::OUString> getSupportedServiceNames() override;

private:
    std::shared_ptr<HostContext> m_pContext;
    vost::OUString m_aServiceName;
    vost::OUString m_aText;
};

/// The position of the object `aObject` names among `rObjects`, or none.
std::optional<std::size_t>
indexOfObject(const std::vector<vost::Reference<DocumentObject>>& rObjects,
              const vost::Any& aObject);

} // namespace workbench
