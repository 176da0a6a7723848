#pragma once
// The JSON library, with its everyday specialisations compiled once in pos_core
// (json_library.cpp) instead of in every file that reads, writes, parses or prints JSON: the two
// document types, their printers, and the parsers of text held in a std::string or a char range.
// Include this header, not <nlohmann/json.hpp>, so that every file sees the declarations below.
// Other uses (other input types, get<T>, the conversions) are still made where they are used.
#include <nlohmann/json.hpp>

#include <string>

namespace pos::json::library {
using StringInput = nlohmann::detail::iterator_input_adapter<std::string::const_iterator>;
using CharInput = nlohmann::detail::iterator_input_adapter<const char*>;
}  // namespace pos::json::library

// The list is repeated as definitions in json_library.cpp; keep the two alike.
#define POS_JSON_LIBRARY_INSTANCES(EXTERN)                                                                                    \
    EXTERN template class nlohmann::basic_json<>;                                                                             \
    EXTERN template class nlohmann::basic_json<nlohmann::ordered_map>;                                                        \
    EXTERN template class nlohmann::detail::serializer<nlohmann::json>;                                                       \
    EXTERN template class nlohmann::detail::serializer<nlohmann::ordered_json>;                                               \
    EXTERN template class nlohmann::detail::lexer<nlohmann::json, pos::json::library::StringInput>;                           \
    EXTERN template class nlohmann::detail::lexer<nlohmann::json, pos::json::library::CharInput>;                             \
    EXTERN template class nlohmann::detail::lexer<nlohmann::ordered_json, pos::json::library::CharInput>;                     \
    EXTERN template class nlohmann::detail::parser<nlohmann::json, pos::json::library::StringInput>;                          \
    EXTERN template class nlohmann::detail::parser<nlohmann::json, pos::json::library::CharInput>;                            \
    EXTERN template class nlohmann::detail::parser<nlohmann::ordered_json, pos::json::library::CharInput>;                    \
    EXTERN template class nlohmann::detail::json_sax_dom_parser<nlohmann::json>;                                              \
    EXTERN template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::json>;                                     \
    EXTERN template class nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>;                                      \
    EXTERN template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::ordered_json>;                             \
    EXTERN template bool nlohmann::detail::parser<nlohmann::json, pos::json::library::StringInput>::sax_parse_internal(       \
        nlohmann::detail::json_sax_dom_parser<nlohmann::json>*);                                                              \
    EXTERN template bool nlohmann::detail::parser<nlohmann::json, pos::json::library::StringInput>::sax_parse_internal(       \
        nlohmann::detail::json_sax_dom_callback_parser<nlohmann::json>*);                                                     \
    EXTERN template bool nlohmann::detail::parser<nlohmann::json, pos::json::library::CharInput>::sax_parse_internal(         \
        nlohmann::detail::json_sax_dom_parser<nlohmann::json>*);                                                              \
    EXTERN template bool nlohmann::detail::parser<nlohmann::json, pos::json::library::CharInput>::sax_parse_internal(         \
        nlohmann::detail::json_sax_dom_callback_parser<nlohmann::json>*);                                                     \
    EXTERN template bool nlohmann::detail::parser<nlohmann::ordered_json, pos::json::library::CharInput>::sax_parse_internal( \
        nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>*);                                                      \
    EXTERN template bool nlohmann::detail::parser<nlohmann::ordered_json, pos::json::library::CharInput>::sax_parse_internal( \
        nlohmann::detail::json_sax_dom_callback_parser<nlohmann::ordered_json>*);

POS_JSON_LIBRARY_INSTANCES(extern)
