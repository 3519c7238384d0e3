// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "Reference.hxx"
#include "Sequence.hxx"

namespace vost {

/// One key of the host's service registry. Key paths are names joined by "/", relative to the
/// key asked.
struct XRegistryKey : public XInterface {
    VOST_INTERFACE(XRegistryKey, XInterface, "com.qir.vost.registry.XRegistryKey")

    /// The key's full path from the registry's root, "/" for the root itself.
    virtual OUString getKeyName() = 0;
    /// Creates (or opens) the key at `relativePath`, with every key on the way; raises
    /// InvalidRegistryException.
    virtual Reference<XRegistryKey> createKey(const OUString& relativePath) = 0;
    /// The existing key at `relativePath`, or an empty reference; raises
    /// InvalidRegistryException.
    virtual Reference<XRegistryKey> openKey(const OUString& relativePath) = 0;
    /// The names of the keys directly below this one, in name order.
    virtual Sequence<OUString> getKeyNames() = 0;
};

} // namespace vost
