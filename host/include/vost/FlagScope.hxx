// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace vost {

/// Keeps a flag set for one scope, however the scope is left (a return or an exception), and
/// clears it at the end. A listener that may be called again while it is still at work sets
/// its "busy" flag with one and tests the flag on entry, so a call that comes back through the
/// host is noticed instead of running the work twice. Header only: nothing here crosses the
/// library boundary.
class FlagScope {
public:
    explicit FlagScope(bool& rFlag) : m_rFlag(rFlag) { m_rFlag = true; }
    ~FlagScope() { m_rFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_rFlag;
};

} // namespace vost
