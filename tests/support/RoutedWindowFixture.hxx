// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <AddonServices.hxx>
#include <DispatchFixture.hxx>

#include <dispatch/MyProtocolHandler.hxx>

namespace setup_test {

/// The suite's host with the add-on's protocol handler installed: every window's frame makes one
/// of its own, as the host's configuration says, at the first query of an add-on command.
class RoutedWindowFixture : public dispatch_test::DispatchFixture {
protected:
    RoutedWindowFixture() {
        // Once for the suite's one host; installing a service twice would replace it.
        [[maybe_unused]] static const bool bInstalled = [] {
            testing_support::registerComponentService(host().host(),
                                                      testing_support::PROTOCOL_HANDLER_SERVICE,
                                                      MyProtocolHandler_createInstance);
            return true;
        }();
    }
};

} // namespace setup_test
