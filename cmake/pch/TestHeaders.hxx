// SPDX-License-Identifier: Apache-2.0
#pragma once
#include "CommonHeaders.hxx"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
