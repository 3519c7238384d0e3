// SPDX-License-Identifier: Apache-2.0
#pragma once

// Small interfaces that exist only for the component-model tests.
#include <vost/Reference.hxx>

namespace modeltest {

struct XAlpha : public vost::XInterface {
    VOST_INTERFACE(XAlpha, vost::XInterface, "com.qir.vost.test.XAlpha")
    virtual int alpha() = 0;
};

struct XBeta : public vost::XInterface {
    VOST_INTERFACE(XBeta, vost::XInterface, "com.qir.vost.test.XBeta")
    virtual int beta() = 0;
};

/// Derives from XBeta, so an object offering XGamma offers XBeta too.
struct XGamma : public XBeta {
    VOST_INTERFACE(XGamma, XBeta, "com.qir.vost.test.XGamma")
    virtual int gamma() = 0;
};

struct XDelta : public vost::XInterface {
    VOST_INTERFACE(XDelta, vost::XInterface, "com.qir.vost.test.XDelta")
    virtual int delta() = 0;
};

} // namespace modeltest
