#pragma once
// The field engine of the inventory result records: the record codec's field list of each record
// (codec::Fields<R>, the same table the terminal's other records declare) drives its JSON reader
// by the schema's rules, its writer (the codec's), its equality and its hash.
//
// A result record is a struct with one member per entry of its selection set, in selection
// order, `__typename` last; its table, private to its area's source, lists them:
//   template <> struct codec::Fields<inventory::R> {
//       static constexpr auto list = std::tuple{codec::field(&R::id, "id"), …};
//   };
// Value kinds, by the member's type:
//   QString       ID, String                     text
//   qint64        Int                            an integer number
//   double        Float                          any number (3 reads as 3.0)
//   bool          Boolean                        true or false
//   DateTime      the date-time scalar           ISO-8601 text; written with milliseconds
//                                                (microseconds when not zero), "Z" when UTC
//   json::OJson   the JSON-object scalar         an object, taken and written unchanged
//   R             a nested selection set         an object, read by R's own fields
//   std::vector<X> a list                        an array of X, no null elements
//   std::optional<X> a field without `!`         null (or a missing key) stays without a value
// Reading is all or nothing: a non-null field that is missing, null or of another JSON kind
// fails the whole read (json::ReadError naming the path); unlike the codec's own reader, which
// lets a missing or mistyped-as-null field keep its default. Writing gives every field in its
// order, a field without a value as an explicit null.
#include "common/core/codec.h"
#include "common/core/date_time.h"
#include "common/core/json_fwd.h"

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace pos::gql {

template <class R>
concept ResultRecord = requires {
    codec::Fields<R>::list;
};

// What every result record R has by its field table: its reader, its writer, its equality and its
// hash (`struct R : gql::Record<R> { … };`). The bodies are the engine's (graphql_engine.h), made
// once in the area's source, `template struct gql::Record<R>;`, where R's field table is.
template <class R>
struct Record {
    static R fromJson(const json::OJson& object);
    json::OJson toJson() const;
    std::size_t hash() const;
    static bool equal(const R& a, const R& b);
    friend bool operator==(const R& a, const R& b) { return equal(a, b); }
};

}  // namespace pos::gql
