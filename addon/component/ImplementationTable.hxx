// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <dispatch/MyProtocolHandler.hxx>
#include <dispatch/ProtocolHandlerServiceNames.hxx>
#include <job/JobServiceNames.hxx>
#include <job/MyListener.hxx>

#include <vost/Factory.hxx>

/// One implementation the library offers and the names the host knows it by.
struct ComponentImplementation {
    const char* pImplementationName;
    /// The service written into the registry (and listed by the object's XServiceInfo).
    const char* pServiceName;
    /// The one service name the implementation's factory reports.
    const char* pFactoryServiceName;
    vost::ComponentInstantiation pCreate;
};

/// The library's only two implementations, the job first: factories are looked up in this
/// order.
inline constexpr ComponentImplementation IMPLEMENTATIONS[] = {
    {JOB_IMPLEMENTATION_NAME, JOB_SERVICE_NAME, JOB_IMPLEMENTATION_NAME,
     &MyListener::st_createInstance},
    {PROTOCOL_HANDLER_IMPLEMENTATION_NAME, PROTOCOL_HANDLER_SERVICE_NAME,
     PROTOCOL_HANDLER_SERVICE_NAME, &MyProtocolHandler_createInstance},
};
