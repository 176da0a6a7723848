#pragma once
// The JSON names a record header needs, without the JSON library itself: record headers declare
// `fromJson(const json::Json&)` and `json::OJson toJson()`, the bodies live in .cpp files.
#include <nlohmann/json_fwd.hpp>

#include <stdexcept>

namespace pos::json {

using Json = nlohmann::json;
using OJson = nlohmann::ordered_json;

// Every failed read of a record: malformed text, a value of the wrong kind, a number that does
// not fit, a text that names no member of a strict enumeration.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not JSON at all (as opposed to JSON of the wrong shape): a reply body like that is
// an invalid body, not a record error.
class MalformedJson : public ReadError {
public:
    using ReadError::ReadError;
};

}  // namespace pos::json
