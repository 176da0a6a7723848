#pragma once
// What the paged lists of customers and gift cards share.
#include "common/network/base_response.h"
#include "data/models/catalog/sort.h"

#include <QString>
#include <vector>

namespace pos {

enum class ListStatus { initial, loading, success, failure };
using CustomerStatus = ListStatus;
using GiftCardStatus = ListStatus;

inline constexpr qint64 kListPageSize = 20;

// The order a page is asked in: "ASC" or "DESC".
inline QString sortOrderText(Sort s) { return s == Sort::desc ? QStringLiteral("DESC") : QStringLiteral("ASC"); }

// One page of a paged reply: its rows (none when the reply has no list) and the total the back
// end counts.
template <class T>
struct ListPage {
    std::vector<T> rows;
    qint64 total = 0;
};

template <class T>
ListPage<T> listPageOf(const BaseResponse<PaginationResponse<T>>& reply) {
    if (!reply.data) return {};
    return {reply.data->data.value_or(std::vector<T>{}), reply.data->total};
}

// Whether the list has everything: an empty page, or more rows held than the back end counts.
inline bool listReachedEnd(const qint64 total, const qint64 held, const bool pageEmpty) { return total < held || pageEmpty; }

}  // namespace pos
