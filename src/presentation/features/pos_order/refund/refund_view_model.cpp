#include "presentation/features/pos_order/refund/refund_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/project.h"
#include "common/core/shop_context.h"
#include "common/utils/money_format.h"
#include "data/models/catalog/user_info.h"
#include "data/repositories/order/refund.h"
#include "data/models/order/order_item_ext.h"
#include "data/repositories/order/refund_request.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/payment/payment_method_name.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/detail/pos_order_detail_view_model.h"
#include "presentation/features/pos_order/history/pos_order_view_model.h"
#include "presentation/features/pos_order/pos_order_error.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QVariantMap>
#include <algorithm>

namespace pos {

namespace {
constexpr const char* kScreen = "Refund";
namespace X = PosOrderDetailStateExt;
const QString kItemPage = QStringLiteral("/refundItem");
const QString kTransactionPage = QStringLiteral("/refundTransaction");
const QString kOther = QStringLiteral("other");
constexpr int kReasonLimit = 200;

// Typed money as cents: cleaned, parsed (0 when it does not parse), then converted.
double centsOf(const QString& text) { return Ex::toCent(parseAmount(cleanTextInputCurrency(text))); }
QString fieldTextOf(double cents) { return formatInputCurrency(roundWithCurrency(convertDollar(cents))); }

QString methodLabel(const std::optional<PaymentMethodModel>& m) {
    return m ? PaymentMethodSettingEx::displayName(*m) : QString();
}

bool byAmount(const PosOrderDetailState& s) { return s.refundType == RefundTypeEnum::amount; }

// A share's base: the whole payment when the tip goes back too (or by amount), else without
// its tip.
double baseOf(const PosOrderDetailState& s, const TransactionToRefund& t) {
    return X::hasRefundTip(s) || byAmount(s) ? t.amount : t.amount - t.tip;
}
}  // namespace

namespace RefundStockRules {

bool showsLinkedRows(const ItemToRefund& item) {
    return item.productType == ProductType::bundle && item.isInventoryTracking && item.isRefundIngredient && item.isSelect;
}

std::optional<std::vector<OrderLinkedProductGroup>> withLinkedQty(const std::vector<OrderLinkedProductGroup>& groups, int group,
                                                                  int product, qint64 qty, qint64 multiplier) {
    if (qty < 0 || group < 0 || group >= int(groups.size())) return std::nullopt;
    std::vector<OrderLinkProduct> products = groups[size_t(group)].linkedProducts;
    if (product < 0 || product >= int(products.size()) || !products[size_t(product)].isInventoryTracking) return std::nullopt;
    const qint64 most = std::max<qint64>(0, products[size_t(product)].qty.value_or(0)) * multiplier;
    products[size_t(product)] = products[size_t(product)].copyWith({.qtyRefundIngredient = std::min(qty, most)});
    std::vector<OrderLinkedProductGroup> out = groups;
    out[size_t(group)] = out[size_t(group)].copyWith(std::move(products));
    return out;
}

}  // namespace RefundStockRules

RefundViewModel::RefundViewModel(QObject* parent)
    : RefundViewModel(fromRegistry<UserCubit>(kScreen), fromRegistry<SettingCubit>(kScreen), parent) {}

RefundViewModel::RefundViewModel(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> settings, QObject* parent)
    : QObject(parent), user_(std::move(user)), settings_(std::move(settings)) {
    // Captions, reasons and titles are texts made here: a language switch makes them again.
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

RefundViewModel::~RefundViewModel() {
    messages::removeLanguageListener(this);
    sub_.cancel();
    // Steps that go with their screen take the approval with them too.
    if (!pages_.isEmpty())
        if (auto b = bloc(); b && !b->isClosed()) b->add(ClearRefundEvent{});
}

void RefundViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

PosOrderDetailViewModel* RefundViewModel::detail() const { return detail_; }

void RefundViewModel::setDetail(PosOrderDetailViewModel* d) {
    if (detail_ == d) return;
    if (detail_) QObject::disconnect(detail_, nullptr, this, nullptr);
    detail_ = d;
    // The detail may take its holder after this view model is made.
    if (d)
        QObject::connect(d, &PosOrderDetailViewModel::stateChanged, this, [this] {
            if (bloc().get() != attached_) attach();
        });
    attach();
}

void RefundViewModel::attach() {
    sub_.cancel();
    auto b = bloc();
    attached_ = b.get();
    if (b) sub_ = b->listen([this](const PosOrderDetailState&) { onState(); });
    Q_EMIT changed();
}

void RefundViewModel::setSmallDevice(bool on) {
    if (small_ == on) return;
    small_ = on;
    Q_EMIT changed();
}

std::shared_ptr<PosOrderDetailBloc> RefundViewModel::bloc() const {
    if (bloc_) return bloc_;
    return detail_ ? detail_->bloc() : nullptr;
}

void RefundViewModel::setBloc(std::shared_ptr<PosOrderDetailBloc> bloc) {
    bloc_ = std::move(bloc);
    attach();
}

const PosOrderDetailState* RefundViewModel::state() const {
    auto b = bloc();
    return b ? &b->state() : nullptr;
}

void RefundViewModel::onState() {
    const PosOrderDetailState* s = state();
    if (s && s->refundAmount != lastAmount_) {
        lastAmount_ = s->refundAmount;
        // An amount the holder set (a whole-order refund, a retry) shows in the field.
        if (centsOf(amountText_) != s->refundAmount) amountText_ = s->refundAmount > 0 ? fieldTextOf(s->refundAmount) : QString();
    }
    Q_EMIT changed();
}

void RefundViewModel::setPages(QStringList pages) {
    pages_ = std::move(pages);
    Q_EMIT changed();
}

bool RefundViewModel::closesAll() const { return pages_.size() <= 1; }

QString RefundViewModel::heading() const {
    const PosOrderDetailState* s = state();
    if (!small_ && s && page() == kTransactionPage)
        return S::current().refundOrder() + QLatin1Char(' ') + formatCurrency(X::currentRefundAmount(*s));
    return S::current().refundOrder();
}

QVariantList RefundViewModel::tabs() const {
    QVariantList out;
    const PosOrderDetailState* s = state();
    if (!s) return out;
    for (RefundTypeEnum t : s->refundTypes)
        out.push_back(rowValue(RefundTabRow{toString(t), RefundTypeEnumExt::toName(t, S::current()), t == s->refundType}));
    return out;
}

QString RefundViewModel::refundType() const {
    const PosOrderDetailState* s = state();
    return s ? toString(s->refundType) : QString();
}

namespace {
QVariantList linkedRowsOf(const ItemToRefund& i) {
    QVariantList out;
    if (!RefundStockRules::showsLinkedRows(i)) return out;
    for (size_t g = 0; g < i.linkedProductGroups.size(); ++g) {
        const std::vector<OrderLinkProduct>& products = i.linkedProductGroups[g].linkedProducts;
        for (size_t p = 0; p < products.size(); ++p) {
            if (!products[p].isInventoryTracking) continue;
            // One bundle a refund entry: a product goes back at most as many times as one bundle holds it.
            out.push_back(rowValue(RefundLinkedRow{.group = int(g),
                                                   .index = int(p),
                                                   .name = OrderLinkProductExt::getName(products[p]),
                                                   .value = int(products[p].qtyRefundIngredient),
                                                   .most = int(std::max<qint64>(0, products[p].qty.value_or(0)))}));
        }
    }
    return out;
}
}  // namespace

QVariantList RefundViewModel::items() const {
    QVariantList out;
    const PosOrderDetailState* s = state();
    if (!s) return out;
    for (const ItemToRefund& i : s->refundItems) {
        out.push_back(rowValue(RefundItemRow{.uuid = i.uuid.value_or(QString()),
                                             .name = ItemToRefundExt::toName(i, S::current()),
                                             .priceText = formatCurrency(i.refundPrice.value_or(0)),
                                             .selected = i.isSelect,
                                             .locked = ItemToRefundExt::isItemNotRefundable(i),
                                             .showStock = i.isInventoryTracking && i.isSelect,
                                             .stock = i.isRefundIngredient,
                                             .linked = linkedRowsOf(i)}));
    }
    return out;
}

bool RefundViewModel::allSelected() const {
    const PosOrderDetailState* s = state();
    if (!s) return true;
    return std::all_of(s->refundItems.begin(), s->refundItems.end(), [](const ItemToRefund& i) { return i.isSelect; });
}

QString RefundViewModel::currencySymbol() const {
    const Currency c = settings_ ? settings_->state().currency : shopContext().currency;
    return c == Currency::vnd ? QStringLiteral("đ") : QStringLiteral("$");
}

QString RefundViewModel::refundableText() const {
    const PosOrderDetailState* s = state();
    return S::current().refundableTotalAmount(formatCurrency(s ? s->maxRefundAmount : 0));
}

bool RefundViewModel::canGoOn() const {
    const PosOrderDetailState* s = state();
    return s && X::validateItem(*s);
}

bool RefundViewModel::showList() const {
    const PosOrderDetailState* s = state();
    return s && !s->isOnlyAcceptCash;
}

bool RefundViewModel::fixedList() const {
    const PosOrderDetailState* s = state();
    return s && (X::isSingleTransaction(*s) || X::isRefundAll(*s));
}

double RefundViewModel::capOf(const QString& transactionId) const {
    const PosOrderDetailState* s = state();
    if (!s) return 0;
    const double total = X::totalRefundAmount(*s);
    double others = 0;
    const TransactionToRefund* mine = nullptr;
    for (const TransactionToRefund& t : s->refundTransactions) {
        if (t.id.value_or(QString()) == transactionId)
            mine = &t;
        else
            others += t.amountToRefund;
    }
    if (!mine) return 0;
    return std::min(baseOf(*s, *mine), std::max(0.0, total - others));
}

QVariantList RefundViewModel::shares() const {
    QVariantList out;
    const PosOrderDetailState* s = state();
    if (!s) return out;
    const double total = X::totalRefundAmount(*s);
    const bool tip = X::hasRefundTip(*s);
    for (const TransactionToRefund& t : X::validTransactions(*s)) {
        const QString id = t.id.value_or(QString());
        const QString label = methodLabel(TransactionRefundEx::method(t));
        const double shownMax = std::min(baseOf(*s, t), total);
        const double minimum = tip ? t.tip : 0;
        QString caption = S::current().refundMaxAvailable(formatCurrency(shownMax), label);
        if (tip && t.tip > 0)
            caption += QStringLiteral(" (") + S::current().minTipRefundValue(formatCurrency(minimum)) + QLatin1Char(')');
        // The field keeps what was typed while it says the same amount as the holder.
        const QString typed = shareTexts_.value(id);
        const QString field = centsOf(typed) == t.amountToRefund && !typed.isEmpty() ? typed
                              : t.amountToRefund > 0                                 ? fieldTextOf(t.amountToRefund)
                                                                                     : QString();
        out.push_back(rowValue(RefundShareRow{.id = id,
                                              .label = label,
                                              .fixedText = formatCurrency(std::min(t.amount, total)),
                                              .fieldText = field,
                                              .caption = caption,
                                              .inError = t.amountToRefund > shownMax || t.amountToRefund < minimum}));
    }
    return out;
}

bool RefundViewModel::showCash() const {
    const PosOrderDetailState* s = state();
    return s && X::canRefundAllCash(*s);
}

bool RefundViewModel::cashTicked() const {
    const PosOrderDetailState* s = state();
    return s && X::isCashRefund(*s);
}

QString RefundViewModel::cashText() const {
    const PosOrderDetailState* s = state();
    return formatCurrency(s ? X::currentRefundAmount(*s) : 0);
}

QVariantList RefundViewModel::reasons() const {
    QVariantList out;
    const auto add = [&](const QString& id, const QString& text, bool selected) {
        out.push_back(rowValue(RefundReasonRow{id, text, selected}));
    };
    const std::vector<RefundSetting> configured = settings_ ? settings_->refundSetting() : std::vector<RefundSetting>{};
    if (!configured.empty()) {
        for (const RefundSetting& r : configured) {
            const QString id = r.id.value_or(QString());
            add(id, r.reason.value_or(QString()), reasonId_ == id && id != kOther);
        }
    } else {
        for (RefundReasonEnum r : allRefundReasons())
            add(memberName(r), RefundReasonEnumExt::toName(r), reasonId_ == memberName(r));
    }
    add(kOther, S::current().other(), otherSelected());
    return out;
}

bool RefundViewModel::canRefund() const {
    const PosOrderDetailState* s = state();
    auto b = bloc();
    if (!s || !b || busy_ || b->refundNeedsPreparation() || reason_.isEmpty()) return false;
    const std::optional<UserInfo> user = user_ ? user_->state().user : std::nullopt;
    if (!user || !(UserExt::canRefundOrder(*user) || UserExt::canApprovalRejectOrder(*user))) return false;
    // A share or total above what is left stays tappable: the holder refuses it with its message.
    return X::validateTransactions(*s) || X::exceedsRefundable(*s);
}

bool RefundViewModel::resultSuccess() const { return result_ && RefundResExt::isComplete(*result_); }

QVariantList RefundViewModel::resultRows() const {
    QVariantList out;
    if (!result_) return out;
    const auto add = [&out](const RefundPaymentRes& p, bool refunded) {
        const QString amount = formatCurrency(p.amount.value_or(0));
        const std::optional<PaymentMethodModel> m = TransactionUtils::getMethod(p.paymentMethod, p.paymentType, p.payment);
        out.push_back(rowValue(RefundResultRow{
            refunded, refunded ? S::current().refundedAmount(amount) : S::current().remainingAmount(amount),
            QStringLiteral("(") + (m ? methodLabel(m) : QStringLiteral("...")) + QLatin1Char(')')}));
    };
    for (const RefundPaymentRes& p : result_->paid) add(p.copyWithRefunded(), true);
    for (const RefundPaymentRes& p : result_->remain) add(p, false);
    return out;
}

bool RefundViewModel::canRetry() const { return result_ && !result_->remain.empty(); }

void RefundViewModel::open(bool wholeOrder) {
    wholeOrder_ = wholeOrder;
    result_.reset();
    busy_ = false;
    shareTexts_.clear();
    reasonId_.clear();
    reason_.clear();
    const PosOrderDetailState* s = state();
    lastAmount_ = s ? s->refundAmount : 0;
    amountText_ = s && s->refundAmount > 0 ? fieldTextOf(s->refundAmount) : QString();
    if (wholeOrder && small_)
        if (auto b = bloc()) b->add(ResetRefundTransactionEvent{});
    setPages({wholeOrder ? kTransactionPage : kItemPage});
}

void RefundViewModel::selectType(const QString& key) {
    const std::optional<RefundTypeEnum> t = refundTypeFromString(key);
    if (auto b = bloc(); b && t) b->add(UpdateRefundTypeEvent{*t});
}

void RefundViewModel::toggleAll() {
    if (auto b = bloc()) b->add(UpdateAllItemRefundEvent{!allSelected()});
}

void RefundViewModel::toggleItem(const QString& uuid) {
    const PosOrderDetailState* s = state();
    auto b = bloc();
    if (!s || !b) return;
    for (const ItemToRefund& i : s->refundItems) {
        if (i.uuid.value_or(QString()) != uuid) continue;
        if (ItemToRefundExt::isItemNotRefundable(i)) return;  // fees and the tip go only with every line
        b->add(UpdateItemRefundEvent{i.copyWith({.isSelect = !i.isSelect})});
        return;
    }
}

void RefundViewModel::setStock(const QString& uuid, bool on) {
    const PosOrderDetailState* s = state();
    auto b = bloc();
    if (!s || !b) return;
    for (const ItemToRefund& i : s->refundItems) {
        if (i.uuid.value_or(QString()) != uuid) continue;
        if (ItemToRefundExt::isItemNotRefundable(i)) return;
        b->add(UpdateItemRefundEvent{i.copyWith({.isRefundIngredient = on})});
        return;
    }
}

void RefundViewModel::setLinkedQty(const QString& uuid, int group, int product, int qty) {
    const PosOrderDetailState* s = state();
    auto b = bloc();
    if (!s || !b) return;
    for (const ItemToRefund& i : s->refundItems) {
        if (i.uuid.value_or(QString()) != uuid) continue;
        if (!RefundStockRules::showsLinkedRows(i)) return;
        const auto groups = RefundStockRules::withLinkedQty(i.linkedProductGroups, group, product, qty, 1);
        if (groups && *groups != i.linkedProductGroups)
            b->add(UpdateItemRefundEvent{i.copyWith({.linkedProductGroups = *groups})});
        return;
    }
}

void RefundViewModel::typeAmount(const QString& text) {
    const PosOrderDetailState* s = state();
    auto b = bloc();
    if (!s || !b) return;
    double cents = centsOf(text);
    amountText_ = text;
    if (cents > s->maxRefundAmount) {
        // Never more than can still be refunded: the field shows the most at once.
        cents = s->maxRefundAmount;
        amountText_ = fieldTextOf(cents);
    }
    lastAmount_ = cents;
    Q_EMIT changed();
    b->add(UpdateRefundAmountEvent{cents});
}

void RefundViewModel::goOn() {
    if (!canGoOn() || page() != kItemPage) return;
    reasonId_.clear();
    reason_.clear();
    shareTexts_.clear();
    // Small devices start the shares afresh at every opening of the step.
    if (small_)
        if (auto b = bloc()) b->add(ResetRefundTransactionEvent{});
    QStringList next = pages_;
    next.push_back(kTransactionPage);
    setPages(next);
}

void RefundViewModel::back() {
    if (busy_) return;
    if (pages_.size() <= 1) return close();
    QStringList next = pages_;
    next.pop_back();
    setPages(next);
}

void RefundViewModel::typeShare(const QString& transactionId, const QString& text) {
    const PosOrderDetailState* s = state();
    auto b = bloc();
    if (!s || !b || X::isCashRefund(*s)) return;
    const auto found = std::find_if(s->refundTransactions.begin(), s->refundTransactions.end(),
                                    [&](const TransactionToRefund& t) { return t.id.value_or(QString()) == transactionId; });
    if (found == s->refundTransactions.end()) return;
    double cents = centsOf(text);
    QString shown = text;
    const double cap = capOf(transactionId);
    if (cents > cap) {
        cents = cap;
        shown = fieldTextOf(cap);
    }
    shareTexts_.insert(transactionId, shown);
    const TransactionToRefund changedShare = found->copyWith(cents);
    b->add(UpdateRefundTransactionEvent{changedShare});
    Q_EMIT changed();
}

void RefundViewModel::setCash(bool on) {
    if (auto b = bloc()) b->add(ToggleRefundCashEvent{on});
}

void RefundViewModel::pickReason(const QString& id) {
    reasonId_ = kOther;
    reason_.clear();
    for (const QVariant& v : reasons()) {
        const RefundReasonRow r = v.value<RefundReasonRow>();
        if (r.id != id || r.id == kOther) continue;
        reasonId_ = r.id;
        reason_ = r.text;
        break;
    }
    Q_EMIT changed();
}

void RefundViewModel::typeReason(const QString& text) {
    if (!otherSelected()) return;
    reason_ = text.left(kReasonLimit);
    Q_EMIT changed();
}

void RefundViewModel::submit() {
    auto b = bloc();
    // A second tap while the refund runs is dropped.
    if (!b || busy_ || !canRefund()) return;
    busy_ = true;
    Q_EMIT changed();
    LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this](std::optional<QString> error, std::optional<RefundRes> response) {
        LoadingOverlay::instance().hide();
        busy_ = false;
        if (error) {
            // An unknown outcome points to the order; the step shows the amounts prepared anew.
            showError(posOrderErrorMessage(*error, *error));
            Q_EMIT changed();
            return;
        }
        result_ = std::make_shared<RefundRes>(response.value_or(RefundRes{}));
        Q_EMIT changed();
    });
    b->add(RefundEvent{reason_, std::move(answer)});
}

void RefundViewModel::retry() {
    auto b = bloc();
    if (!b || busy_ || !result_) return;
    const PosOrderDetailState* s = state();
    const bool waiting = s && s->order && s->order->status == OrderStatusEnum::waiting;
    busy_ = true;
    Q_EMIT changed();
    LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this, waiting](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        busy_ = false;
        if (error) {
            showError(S::current().networkFailed());
            Q_EMIT changed();
            return;
        }
        result_.reset();
        shareTexts_.clear();
        // Back to the items step with what the retry prepared; a step with nothing below it
        // stays and shows the new amounts.
        if (!waiting && pages_.size() > 1 && pages_.last() == kTransactionPage) {
            QStringList next = pages_;
            next.pop_back();
            setPages(next);
            return;
        }
        Q_EMIT changed();
    });
    // No approver: the holder keeps the one of this refund's first preparation.
    b->add(InitRefundEvent{std::nullopt, waiting || !Project::isOmbrix(), std::move(answer)});
}

void RefundViewModel::confirmResult() {
    if (!result_) return;
    leave(true);
}

void RefundViewModel::close() {
    if (busy_) return;
    leave(false);
}

void RefundViewModel::leave(bool refresh) {
    result_.reset();
    pages_.clear();
    shareTexts_.clear();
    reasonId_.clear();
    reason_.clear();
    amountText_.clear();
    // The choices and the approving manager live only while the steps are open.
    if (auto b = bloc()) b->add(ClearRefundEvent{});
    Q_EMIT changed();
    Q_EMIT finished(refresh);
}

void RefundViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}

}  // namespace pos
