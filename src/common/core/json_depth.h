#pragma once
// The nesting limit of JSON that comes from outside (replies, pushes, files): the readers and
// the JSON values' own copies and comparisons recurse once per level, so text nesting deeper
// than this is refused as malformed before it is parsed, as the box store refuses stored values.
#include <string_view>

namespace pos::json {

inline constexpr int kMaxNesting = 256;

// Whether `text` opens arrays and objects more than `limit` levels deep (brackets inside strings
// do not count); one pass over the text, no parse.
bool nestsDeeperThan(std::string_view text, int limit = kMaxNesting);

}  // namespace pos::json
