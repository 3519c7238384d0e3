// SPDX-License-Identifier: Apache-2.0
#pragma once

// Definitions of this executable's own that carry the names of functions, classes and data the
// add-on uses inside itself, with the same signatures, so the same mangled names. The
// executable exports them (ENABLE_EXPORTS), as a host's own symbols are: if the add-on's code
// bound to a name outside itself, it would reach these. Each records that it was called.

#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/XMultiServiceFactory.hxx>
#include <vost/frame/FeatureStateEvent.hxx>
#include <vost/frame/XDispatch.hxx>
#include <vost/frame/XFrame.hxx>

#include <string>
#include <vector>

class PersistentOptions;

PersistentOptions* GetOrCreateOptions(const vost::Reference<vost::XMultiServiceFactory>& rServMgr);

vost::Reference<vost::XInterface>
MyProtocolHandler_createInstance(const vost::Reference<vost::XMultiServiceFactory>& rSMgr);

class MenuExtender {
public:
    static void SearchWeb(const vost::OUString& rSearchWord,
                          vost::Reference<vost::XMultiServiceFactory> xSMGR);
};

class MyListener {
public:
    static vost::Reference<vost::XInterface>
    st_createInstance(const vost::Reference<vost::XMultiServiceFactory>& xSMGR);
};

class ListenerHelper {
public:
    void AddDispatch(const vost::Reference<vost::XDispatch>& xDispatch,
                     const vost::Reference<vost::XFrame>& xFrame, const vost::OUString& aCommand);
    void Notify(const vost::Reference<vost::XFrame>& xFrame, const vost::OUString& aCommand,
                vost::FeatureStateEvent& rEvent);
    vost::Reference<vost::XDispatch> GetDispatch(const vost::Reference<vost::XFrame>& xFrame,
                                                 const vost::OUString& aCommand);

    /// Not the add-on's layout: code that took this object for the add-on's registry would
    /// overwrite it.
    unsigned long nSentinel = SENTINEL;
    static constexpr unsigned long SENTINEL = 0x5eed5eedUL;
};

extern ListenerHelper aListenerHelper;

namespace boundary_test {

/// The lookalikes called so far, by name, in order.
const std::vector<std::string>& lookalikeCalls();

/// One lookalike: its address in this executable and how the test calls it.
struct Lookalike {
    const char* name;
    void* address;
    void (*call)();
};

/// Every lookalike whose address is a plain pointer (functions, static members, data); the
/// member functions are reached through `aListenerHelper` only.
std::vector<Lookalike> addressableLookalikes();

} // namespace boundary_test
