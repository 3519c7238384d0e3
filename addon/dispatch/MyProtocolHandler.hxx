// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/WeakImplHelper.hxx>
#include <vost/XInitialization.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/XServiceInfo.hxx>
#include <vost/frame/XDispatchProvider.hxx>
#include <vost/frame/XFrame.hxx>

/// The host's way to every command of the add-on's scheme in one window: it hands out the
/// dispatch objects of the window's commands and keeps them in the registry, so that every
/// handler of the same window hands out the same objects.
class MyProtocolHandler : public vost::WeakImplHelper3<vost::XDispatchProvider,
                                                       vost::XInitialization, vost::XServiceInfo> {
public:
    explicit MyProtocolHandler(const vost::Reference<vost::XMultiServiceFactory>& rxMSF);
    ~MyProtocolHandler() override;

    /// The window's dispatch object for the command `aURL.Path`, or an empty reference when the
    /// handler has no window, the window shows no document or the command is not the add-on's.
    /// The target frame name and the search flags make no difference.
    vost::Reference<vost::XDispatch> queryDispatch(const vost::URL& aURL,
                                                   const vost::OUString& sTargetFrameName,
                                                   std::int32_t nSearchFlags) override;
    /// One `queryDispatch` per descriptor, in order.
    vost::Sequence<vost::Reference<vost::XDispatch>>
    queryDispatches(const vost::Sequence<vost::DispatchDescriptor>& seqDescripts) override;
    /// Takes the window from the first argument (none there: no window); no arguments change
    /// nothing.
    void initialize(const vost::Sequence<vost::Any>& aArguments) override;

    vost::OUString getImplementationName() override;
    bool supportsService(const vost::OUString& rServiceName) override;
    vost::Sequence<vost::OUString> getSupportedServiceNames() override;

private:
    /// The window's one ControlDispatch, made and registered under the four toolbar paths at the
    /// first request.
    vost::Reference<vost::XDispatch> ToolbarDispatch(const vost::OUString& aCommand);
    /// The window's WriterDispatch of `aCommand`, made and registered under that path alone at
    /// the first request.
    vost::Reference<vost::XDispatch> CommandDispatch(const vost::OUString& aCommand);

    vost::Reference<vost::XMultiServiceFactory> mxMSF;
    vost::Reference<vost::XFrame> mxFrame;
};

/// "vnd.demo.Impl.ProtocolHandler".
vost::OUString MyProtocolHandler_getImplementationName();
/// True for "vnd.qir.ProtocolHandler" and for the generic protocol handler service, which is
/// accepted but not listed.
bool MyProtocolHandler_supportsService(const vost::OUString& rServiceName);
/// "vnd.qir.ProtocolHandler", the one service listed.
vost::Sequence<vost::OUString> MyProtocolHandler_getSupportedServiceNames();
/// A new handler with the host's service manager; the factory keeps no instance.
vost::Reference<vost::XInterface>
MyProtocolHandler_createInstance(const vost::Reference<vost::XMultiServiceFactory>& rSMgr);
