#pragma once
// How an inventory record's enumeration field fails on a text that names none of its members.
// The codec's words name the key ("Invalid value 'x' for 'key'. Supported values: …"); the stock
// requests' do not ("`x` is not one of the supported values: …"). A record that speaks the
// latter says so by specialising kUnkeyedUnknownMember, and a row read straight into it follows.
#include <string>
#include <string_view>

namespace pos::gql {

// Thrown as json::ReadError.
[[noreturn]] void unsupportedValue(std::string_view text, const std::string& supported);

template <class R>
inline constexpr bool kUnkeyedUnknownMember = false;

}  // namespace pos::gql
