#pragma once

#include "Reference.hxx"

namespace vost {

struct XRegistryKey : public XInterface {
    VOST_INTERFACE(XRegistryKey, XInterface, "com.qir.vost.registry.XRegistryKey")

    virtual OUString getKeyName() = 0;
    /// Creates (or opens) the key at `relativePath`; raises InvalidRegistryException.
    virtual Reference<XRegistryKey> createKey(const OUString& relativePath) = 0;
};

} // namespace vost
