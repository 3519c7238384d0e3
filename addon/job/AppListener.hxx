// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/WeakImplHelper.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/document/XEventListener.hxx>

/// The document event listener the job adds to each document of a supported module. It hears
/// the document's events and does nothing with them; the document owns it.
class AppListener : public vost::WeakImplHelper1<vost::document::XEventListener> {
public:
    explicit AppListener(const vost::Reference<vost::XMultiServiceFactory>& xMSF);

    void notifyEvent(const vost::document::EventObject& Event) override;
    void disposing(const vost::EventObject& Source) override;

private:
    vost::Reference<vost::XMultiServiceFactory> xMSF;
};
