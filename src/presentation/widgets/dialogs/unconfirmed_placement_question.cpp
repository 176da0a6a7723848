#include "presentation/widgets/dialogs/unconfirmed_placement_question.h"

#include "common/utils/date_time_utils.h"
#include "generated/s.h"
#include "presentation/widgets/dialogs/dialog_center.h"

#include <QStringList>

namespace pos {

QString placementCandidateText(const PlacedCandidate& order) {
    const QString number = order.number ? QString::number(*order.number) : order.orderId;
    const QString time = order.createdAt ? DateTimeUtils::shownTime(*order.createdAt, ShownParts::timeSeconds) : QString();
    const QString text = S::current().orderCandidateLine(number, time, order.lines.join(QStringLiteral(", ")));
    return order.heldElsewhere ? S::current().orderCandidateInAnotherCart(text) : text;
}

QCoro::Task<PlacementAnswer> askAboutUnconfirmedPlacement(std::vector<PlacedCandidate> found, QPointer<QObject> asker) {
    const QString title = S::current().orderNotConfirmed();
    std::vector<const PlacedCandidate*> takeable;
    for (const PlacedCandidate& c : found)
        if (!c.heldElsewhere) takeable.push_back(&c);
    if (takeable.size() == 1) {
        const QString id = takeable.front()->orderId;
        const QString isItThis = S::current().orderNotConfirmedIsItThis(placementCandidateText(*takeable.front()));
        const ConfirmDialogOptions answers{
            .title = title, .confirmText = S::current().itIsThisSale(), .backText = S::current().itIsAnotherSale()};
        QCoro::Task<bool> asking = DialogCenter::instance().confirmWith(isItThis, answers);
        const bool isThis = co_await std::move(asking);
        if (!asker) co_return PlacementAnswer{};
        if (isThis) co_return PlacementAnswer{PlacementAnswer::Kind::thisSale, id};
    }
    QStringList lines;
    for (const PlacedCandidate& c : found) lines << placementCandidateText(c);
    const QString question =
        lines.isEmpty() ? S::current().orderNotConfirmedNoneFound() : S::current().orderNotConfirmedFound(lines.join(QLatin1Char('\n')));
    const ConfirmDialogOptions answers{
        .title = title, .confirmText = S::current().placeAsNewOrder(), .backText = S::current().notNow()};
    QCoro::Task<bool> asking = DialogCenter::instance().confirmWith(question, answers);
    const bool placeAnew = co_await std::move(asking);
    if (!asker || !placeAnew) co_return PlacementAnswer{};
    co_return PlacementAnswer{PlacementAnswer::Kind::newOrder};
}

}  // namespace pos
