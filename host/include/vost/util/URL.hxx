// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vost/OUString.hxx>
#include <vost/RecordType.hxx>
#include <vost/Type.hxx>

namespace vost {

/// A parsed URL, as the host hands command URLs to dispatch objects.
struct URL {
    OUString Complete;
    OUString Main;
    OUString Protocol;
    OUString User;
    OUString Password;
    OUString Server;
    std::int16_t Port = 0;
    OUString Path;
    OUString Name;
    OUString Arguments;
    OUString Mark;

    friend bool operator==(const URL&, const URL&) = default;
};
VOST_STRUCT_TYPE(URL, "com.qir.vost.util.URL", &URL::Complete, &URL::Main, &URL::Protocol,
                 &URL::User, &URL::Password, &URL::Server, &URL::Port, &URL::Path, &URL::Name,
                 &URL::Arguments, &URL::Mark);

} // namespace vost
