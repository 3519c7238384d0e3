// SPDX-License-Identifier: Apache-2.0
#include "ConfigValue.hxx"

#include <vost/OUString.hxx>
#include <vost/SurrogatePairs.hxx>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace workbench {

using namespace vost;

namespace {

// Converts configuration values between their text in files and typed Any values, and tests
// whether a value may be kept at all. One table links type names to types in both directions.
// Parsing, fitting and formatting each switch over the type and must agree on the C++ type behind
// it, since formatting reads the Any as exactly that type. The later checks concern strings only
// and let other values pass.
struct TypeName {
    ConfigType type;
    const char* name;
};
// A type left out of this table could not be declared by name and would be shown as "unknown".
constexpr TypeName TYPE_NAMES[] = {{ConfigType::String, "string"},
                                   {ConfigType::Int, "int"},
                                   {ConfigType::Long, "long"},
                                   {ConfigType::Boolean, "boolean"},
                                   {ConfigType::Double, "double"}};

std::string_view lcl_trimmed(std::string_view text) {
    // For "\n 42 " begin is 2 and end is 3, so two characters are kept: "42".
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

template <class Number> std::optional<Any> lcl_parseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be consumed: "12px" stops early and is refused, as is "3000000000" for a
    // 32-bit number, which from_chars reports as out of range. A leading plus sign is refused too.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return Any(number);
}

// The match is exact, so "True" and "1" give nothing.
std::optional<Any> lcl_parseBoolean(std::string_view text) {
    if (text == "true")
        return Any(true);
    if (text == "false")
        return Any(false);
    return std::nullopt;
}

} // namespace

std::optional<ConfigType> configTypeFromName(std::string_view name) {
    for (const TypeName& entry : TYPE_NAMES)
        if (name == entry.name)
            return entry.type;
    return std::nullopt;
}

const char* configTypeName(ConfigType type) {
    for (const TypeName& entry : TYPE_NAMES)
        if (type == entry.type)
            return entry.name;
    return "unknown";
}

std::optional<Any> parseConfigValue(ConfigType type, const std::string& text) {
    const std::string_view trimmed = lcl_trimmed(text);
    switch (type) {
    case ConfigType::String:
        // The untrimmed text is used here, because white space is part of a string value.
        return Any(OUString::fromUtf8(text));
    case ConfigType::Int:
        return lcl_parseNumber<std::int32_t>(trimmed);
    case ConfigType::Long:
        return lcl_parseNumber<std::int64_t>(trimmed);
    case ConfigType::Boolean:
        return lcl_parseBoolean(trimmed);
    case ConfigType::Double:
        return lcl_parseNumber<double>(trimmed);
    }
    return std::nullopt;
}

// No widening takes place: a 32-bit integer does not fit Long, although its number would.
bool fitsConfigType(ConfigType type, const Any& value) {
    switch (type) {
    case ConfigType::String:
        return value.getValueType() == typeOf<OUString>();
    case ConfigType::Int:
        return value.getValueType() == typeOf<std::int32_t>();
    case ConfigType::Long:
        return value.getValueType() == typeOf<std::int64_t>();
    case ConfigType::Boolean:
        return value.getValueType() == typeOf<bool>();
    case ConfigType::Double:
        return value.getValueType() == typeOf<double>();
    }
    return false;
}

std::string formatConfigValue(ConfigType type, const Any& value) {
    switch (type) {
    case ConfigType::String:
        return value.get<OUString>().toUtf8();
    case ConfigType::Int:
        return std::to_string(value.get<std::int32_t>());
    case ConfigType::Long:
        return std::to_string(value.get<std::int64_t>());
    case ConfigType::Boolean:
        return value.get<bool>() ? "true" : "false";
    case ConfigType::Double: {
        // The shortest text that reads back as the same double takes at most 24 characters, so the
        // buffer has room to spare. Both to_chars and from_chars ignore the process locale, which
        // keeps the decimal point a point.
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
        return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    }
    return {};
}

} // namespace workbench

namespace workbench {

namespace {
// Judges a single unit outside a surrogate pair; the caller deals with surrogates before asking.
bool lcl_isStorableUnit(char16_t unit) {
    if (unit < 0x20)
        return unit == u'\t' || unit == u'\n' || unit == u'\r';
    return unit != 0xFFFE && unit != 0xFFFF;
}
} // namespace

bool isStorableValue(const vost::Any& value) {
    vost::OUString text;
    if (!value.extract(text))
        return true;
    const std::u16string_view units = text.view();
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (vost::startsSurrogatePair(units, i)) {
            // Steps over the second half of the pair, which would otherwise be taken for an
            // unpaired surrogate on the next round.
            ++i;
        } else if (vost::isSurrogate(units[i]) || !lcl_isStorableUnit(units[i])) {
            return false;
        }
    }
    return true;
}

bool fitsTextLength(const vost::Any& value) {
    vost::OUString text;
    return !value.extract(text) || text.view().size() <= MAX_TEXT_LENGTH;
}

// Counts without converting, so an overlong text is refused before a string is built from it.
bool utf8FitsTextLength(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // One unit a character, two for the characters that take four bytes of UTF-8.
        units += (byte & 0xC0) != 0x80;
        units += byte >= 0xF0;
        if (units > MAX_TEXT_LENGTH)
            return false;
    }
    return true;
}

// Worded to follow "is" in a longer message, as checkReplacement uses it.
std::string tooLongForAValue() {
    return "longer than the " + std::to_string(MAX_TEXT_LENGTH) +
           " characters a configuration value may hold";
}

} // namespace workbench
