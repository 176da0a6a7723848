#pragma once
// Orders, pages and scopes shared by the order-history tests.
#include "common/core/project.h"
#include "common/utils/scoped_env.h"
#include "fake_pos_order_interactor.h"
#include "support/async_test.h"

#include <QByteArray>
#include <ctime>

namespace pos::test {

// The build's brand for one test.
class BrandScope {
public:
    explicit BrandScope(const char* brand) { Project::overrideForTests(QString::fromLatin1(brand)); }
    ~BrandScope() { Project::resetOverride(); }
};

// The terminal's local zone for one test.
using LocalZone = ScopedLocalZone;

inline PosOrder listed(const QString& id, qint64 number, std::optional<DateTime> createdAt,
                       OrderStatusEnum status = OrderStatusEnum::completed, std::optional<bool> toGo = std::nullopt) {
    PosOrder o;
    o.id = id;
    o.incrementId = number;
    o.createdAt = createdAt;
    o.status = status;
    o.toGo = toGo;
    return o;
}

inline BaseResponse<PaginationResponse<PosOrder>> pageOf(std::vector<PosOrder> orders, qint64 serverTotal) {
    PaginationResponse<PosOrder> p;
    p.data = std::move(orders);
    p.total = serverTotal;
    return okReply(p);
}

// Orders o<first>..o<first+count-1>, numbered the same, created an hour apart going back from
// `newest` (local time).
inline std::vector<PosOrder> run(int first, int count, DateTime newest) {
    std::vector<PosOrder> out;
    for (int i = 0; i < count; ++i)
        out.push_back(listed(QStringLiteral("o%1").arg(first + i), first + i, newest.addSecs(-3600 * i)));
    return out;
}

inline std::vector<QString> idsOf(const std::vector<PosOrder>& orders) {
    std::vector<QString> out;
    for (const auto& o : orders) out.push_back(o.id.value_or(QString()));
    return out;
}

}  // namespace pos::test
