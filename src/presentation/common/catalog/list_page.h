#pragma once
// What the paged lists of customers and gift cards share.
#include "common/network/base_response.h"
#include "data/models/catalog/sort.h"

#include <QString>

namespace pos {

enum class ListStatus { initial, loading, success, failure };
using CustomerStatus = ListStatus;
using GiftCardStatus = ListStatus;

inline constexpr qint64 kListPageSize = 20;

// The order a page is asked in: "ASC" or "DESC".
inline QString sortOrderText(Sort s) { return s == Sort::desc ? QStringLiteral("DESC") : QStringLiteral("ASC"); }

}  // namespace pos
