#include "presentation/features/kds/kds_order_card_view.h"

#include "common/core/clock.h"
#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/kds/kds_home_view_model.h"
#include "presentation/features/kds/kds_priority_count_up.h"
#include "presentation/features/kds/kds_rows.h"
#include "presentation/features/kds/time_service.h"

namespace pos {

namespace {

QString languageCode() { return messages::languagePart(messages::currentLocaleName()); }

QString trimmed(const std::optional<QString>& s) { return s ? s->trimmed() : QString(); }

KdsItemOption part(const QString& label, const QString& value) { return KdsItemOption{label, value}; }

// "Sugar (50%), (Less ice)": an option type without a name shows nothing.
std::optional<KdsItemOption> optionTypePart(const KdsOrderItemOptionType& t) {
    if (!t.name || t.name->isEmpty()) return std::nullopt;
    QStringList wrapped;
    for (const QString& o : t.options.value_or(std::vector<QString>{})) wrapped << QStringLiteral("(%1)").arg(o);
    return part(*t.name + QLatin1Char(' '), wrapped.join(QStringLiteral(", ")));
}

QVariant itemRow(const KdsOrderItem& i) {
    QVariantList options;
    if (const QString size = i.productSizeName.value_or(QString()); !size.isEmpty())
        options << rowValue(part(S::current().size() + QLatin1Char(' '), QStringLiteral(" (%1)").arg(size)));
    for (const KdsOrderItemOptionType& t : i.optionTypes.value_or(std::vector<KdsOrderItemOptionType>{}))
        if (auto p = optionTypePart(t)) options << rowValue(*p);
    for (const KdsOrderLinkedProduct& l : i.linkedProducts.value_or(std::vector<KdsOrderLinkedProduct>{})) {
        if (!l.name || l.name->isEmpty()) continue;
        options << rowValue(part(QStringLiteral("- ") + *l.name + QLatin1Char(' '),
                                 l.qty ? QStringLiteral("(x%1)").arg(*l.qty) : QString()));
        for (const KdsOrderItemOptionType& t : l.optionTypes) {
            if (!t.options || t.options->empty()) continue;
            if (auto p = optionTypePart(t)) {
                p->label = QStringLiteral("    ") + p->label;
                options << rowValue(*p);
            }
        }
    }
    return rowValue(KdsItemLine{i.id.value_or(QString()), QStringLiteral("%1/%2").arg(i.deliveryQty).arg(i.qty),
                                i.productName.value_or(QString()), i.deliveryQty >= i.qty, options, trimmed(i.note)});
}

}  // namespace

KdsOrderCardView::KdsOrderCardView(QObject* parent) : QObject(parent), hold_(appClock().now()), now_(appClock().now().toUtc()) {
    // Only the one clock of the display drives the cards.
    tickSub_ = TimeService::instance().listenCurrentTime([this](const DateTime& now) { tick(now); });
    // The service type, the waiting text and the size label are made here in the language shown.
    messages::addLanguageListener(this, [this] { reread(); });
}

KdsOrderCardView::~KdsOrderCardView() { messages::removeLanguageListener(this); }

void KdsOrderCardView::setDisplay(KdsHomeViewModel* d) {
    if (display_ == d) return;
    if (display_) {
        disconnect(ordersConn_);
        disconnect(configConn_);
    }
    display_ = d;
    if (d) {
        ordersConn_ = connect(d, &KdsHomeViewModel::ordersChanged, this, &KdsOrderCardView::reread);
        configConn_ = connect(d, &KdsHomeViewModel::configChanged, this, &KdsOrderCardView::reread);
    }
    reread();
}

void KdsOrderCardView::setOrderId(const QString& id) {
    if (orderId_ == id) return;
    orderId_ = id;
    reread();
}

void KdsOrderCardView::setReadOnly(bool v) {
    if (readOnly_ == v) return;
    readOnly_ = v;
    Q_EMIT changed();
}

void KdsOrderCardView::reread() {
    const KdsOrder* o = display_ ? display_->order(orderId_) : nullptr;
    if (!o) return;  // gone from the lists: the row drops this card
    const bool priorityMoved = o->priorityTime != order_.priorityTime || (o->priorityTime && !countUp_);
    order_ = *o;
    if (priorityMoved) {
        countUp_.reset();
        if (order_.priorityTime) {
            countUp_ = std::make_unique<KdsPriorityCountUp>(order_.priorityTime);
            countUp_->onChanged = [this] { Q_EMIT countUpChanged(); };
            countUp_->start();
        }
        Q_EMIT countUpChanged();
    }
    rebuildItems();
    // The face at the card's current time; the hold check belongs to the ticks alone.
    face_.style = KdsOrderX::checkOrderType(order_, display_->transitionTimes(), now_);
    face_.waiting =
        order_.createdAt ? DateTimeUtils::timeAgo(*order_.createdAt, now_, languageCode(), false) : QStringLiteral("...");
    Q_EMIT changed();
    Q_EMIT faceChanged();
}

void KdsOrderCardView::rebuildItems() {
    items_.clear();
    otherItems_.clear();
    for (const KdsOrderItem& i : order_.orderItems.value_or(std::vector<KdsOrderItem>{}))
        (i.isShow ? items_ : otherItems_) << itemRow(i);
}

void KdsOrderCardView::tick(const DateTime& now) {
    if (!display_ || orderId_.isEmpty()) return;
    now_ = now;
    const KdsCardFace face = cardFaceAt(order_, display_->transitionTimes(), now, languageCode(), hold_);
    if (face.reloadDue) display_->reloadAll();
    const bool differs = face.style != face_.style || face.waiting != face_.waiting;
    face_ = face;
    face_.reloadDue = false;
    if (differs) Q_EMIT faceChanged();
}

QString KdsOrderCardView::style() const {
    switch (face_.style) {
    case KdsOrderTypeStyle::priority: return QStringLiteral("priority");
    case KdsOrderTypeStyle::red: return QStringLiteral("red");
    case KdsOrderTypeStyle::yellow: return QStringLiteral("yellow");
    case KdsOrderTypeStyle::normal: break;
    }
    return QStringLiteral("normal");
}

Tone KdsOrderCardView::tone() const {
    switch (face_.style) {
    case KdsOrderTypeStyle::priority:
    case KdsOrderTypeStyle::red: return Tone::Warning;
    case KdsOrderTypeStyle::yellow: return Tone::Caution;
    case KdsOrderTypeStyle::normal: break;
    }
    return Tone::Info;
}

QString KdsOrderCardView::serviceLabel() const {
    return order_.toGo.value_or(false) ? S::current().toGo() : S::current().dineIn();
}

QString KdsOrderCardView::title() const {
    QString t = QStringLiteral("#") + (order_.incrementId ? QString::number(*order_.incrementId) : QString()) + QLatin1Char(' ');
    if (!order_.toGo.value_or(false) && !order_.tableName.value_or(QString()).isEmpty())
        t += QStringLiteral(" - ") + *order_.tableName;
    // A to-go order is called out by its ticket, as the serving screen shows it.
    if (order_.toGo.value_or(false) && order_.ticketNumber)
        t += QStringLiteral("(") + S::current().ticketNumber(QVariant::fromValue(*order_.ticketNumber)) + QStringLiteral(")");
    return t;
}

QString KdsOrderCardView::placedAt() const {
    return DateTimeUtils::shownTime(order_.createdAt.value_or(appClock().now()), QStringLiteral("h:mm a"));
}

QString KdsOrderCardView::note() const { return trimmed(order_.note); }

QString KdsOrderCardView::countUp() const { return countUp_ ? countUp_->text() : QString(); }

void KdsOrderCardView::serveItem(const QString& itemId) {
    if (readOnly_ || loading_ || !display_ || !display_->actions() || itemId.isEmpty() || pendingItems_.contains(itemId)) return;
    QPointer<KdsHomeViewModel> shown = display_;
    auto done = [this, itemId, shown](std::optional<QString> message) {
        pendingItems_.remove(itemId);
        if (message && shown) shown->showError(*message);
    };
    if (display_->actions()->serveItem(itemId, this, done)) pendingItems_.insert(itemId);
}

void KdsOrderCardView::complete() {
    if (readOnly_ || loading_ || !display_ || !display_->actions()) return;
    QPointer<KdsHomeViewModel> shown = display_;
    auto done = [this, shown](std::optional<QString> message) {
        loading_ = false;
        Q_EMIT changed();
        if (message && shown) shown->showError(*message);
    };
    if (!display_->actions()->completeOrder(order_, this, done)) return;
    loading_ = true;
    Q_EMIT changed();
}

void KdsOrderCardView::more() {
    if (readOnly_ || !display_) return;
    display_->selectOrder(orderId_);
}

}  // namespace pos
