// SPDX-License-Identifier: Apache-2.0
#pragma once

/// The host's configuration services, by the names its service manager knows them.
namespace configuration_services {
inline constexpr char PROVIDER[] = "com.qir.vost.configuration.ConfigurationProvider";
inline constexpr char ACCESS[] = "com.qir.vost.configuration.ConfigurationAccess";
inline constexpr char UPDATE_ACCESS[] = "com.qir.vost.configuration.ConfigurationUpdateAccess";
} // namespace configuration_services
