#include "common/core/codec.h"

namespace pos::codec {

void wrongKind(std::string_view key, const char* expected) {
    throw json::ReadError("'" + std::string(key) + "' must be " + expected);
}

void unknownMember(std::string_view key, std::string_view text, const std::string& supported) {
    throw json::ReadError("Invalid value '" + std::string(text) + "' for '" + std::string(key) +
                          "'. Supported values: " + supported);
}

void badDateTime(std::string_view key) { throw json::ReadError("'" + std::string(key) + "' is not an ISO-8601 date-time"); }

}  // namespace pos::codec
