// SPDX-License-Identifier: Apache-2.0
// Headers that almost every source of the stand-in host and of the tests reads: compiled once
// per preset instead of once per file.
#pragma once
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <vost/Any.hxx>
#include <vost/Exceptions.hxx>
#include <vost/OUString.hxx>
#include <vost/Reference.hxx>
#include <vost/Sequence.hxx>
#include <vost/WeakImplHelper.hxx>
