// SPDX-License-Identifier: Apache-2.0
// The characters a search term keeps as they are inside a URL: letters, digits, "@" and the
// marks that carry no meaning in a query value. Space, "&", "+", "=", "?", "#" and "%" would
// change what the web page receives, so they are escaped with everything else.
#include "MenuExtender.hxx"

namespace {
constexpr bool o = false; // escaped
constexpr bool X = true;  // copied
} // namespace

// clang-format off
const bool MenuExtender::ENCODETABLE[128] = {
//  0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F
    o, o, o, o, o, o, o, o, o, o, o, o, o, o, o, o, // 0x00 control characters
    o, o, o, o, o, o, o, o, o, o, o, o, o, o, o, o, // 0x10 control characters
    o, X, o, o, X, o, o, X, X, X, X, o, X, X, X, X, // 0x20   ! " # $ % & ' ( ) * + , - . /
    X, X, X, X, X, X, X, X, X, X, X, X, o, o, o, o, // 0x30 0 ... 9 : ; < = > ?
    X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, // 0x40 @ A ... O
    X, X, X, X, X, X, X, X, X, X, X, X, o, X, o, X, // 0x50 P ... Z [ \ ] ^ _
    o, X, X, X, X, X, X, X, X, X, X, X, X, X, X, X, // 0x60 ` a ... o
    X, X, X, X, X, X, X, X, X, X, X, o, o, o, X, o, // 0x70 p ... z { | } ~ DEL
};
// clang-format on
