// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

namespace workbench {

/// The services a context menu's container makes for interceptors.
inline constexpr char ACTION_TRIGGER_SERVICE[] = "com.qir.vost.ui.ActionTrigger";
inline constexpr char ACTION_TRIGGER_CONTAINER_SERVICE[] = "com.qir.vost.ui.ActionTriggerContainer";
inline constexpr char ACTION_TRIGGER_SEPARATOR_SERVICE[] = "com.qir.vost.ui.ActionTriggerSeparator";

/// The properties of a menu entry ("com.qir.vost.ui.ActionTrigger") and of a separator.
inline constexpr char TEXT_PROPERTY[] = "Text";
inline constexpr char COMMAND_URL_PROPERTY[] = "CommandURL";
inline constexpr char HELP_URL_PROPERTY[] = "HelpURL";
inline constexpr char SUB_CONTAINER_PROPERTY[] = "SubContainer";
inline constexpr char SEPARATOR_TYPE_PROPERTY[] = "SeparatorType";

/// The values of "SeparatorType": a line, a space, a break into a new column.
inline constexpr std::int16_t SEPARATOR_LINE = 0;
inline constexpr std::int16_t SEPARATOR_LINEBREAK = 2;

} // namespace workbench
