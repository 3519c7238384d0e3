#pragma once

#include <vost/OUString.hxx>

/// The job the host runs on document events. For now it holds only the test of the modules the
/// add-on sets up windows for; the job itself joins this class later.
class MyListener {
public:
    /// Whether `rModuleIdentifier` is exactly one of SUPPORTED_MODULES (case-sensitive).
    static bool IsSupportedModule(const vost::OUString& rModuleIdentifier);
};
