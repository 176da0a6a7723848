#include "presentation/features/pos_order/detail/pos_order_detail_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/pos_order/pos_order_rows.h"
#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/project.h"
#include "common/log/logger.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "data/models/catalog/user_info.h"
#include "data/models/order/order_item_ext.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_opener.h"
#include "presentation/common/payment/payment_state.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/pos_order/detail/pos_order_actions.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/history/pos_order_view_model.h"
#include "presentation/features/pos_order/pos_order_error.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/verification_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QVariantMap>
#include <utility>

namespace pos {

namespace {
constexpr const char* kPosOrderDetailViewModelScreen = "Order detail";
namespace A = PosOrderActions;

QString panelName(A::Panel p) {
    switch (p) {
    case A::Panel::waiting: return QStringLiteral("waiting");
    case A::Panel::serving: return QStringLiteral("serving");
    case A::Panel::completed: return QStringLiteral("completed");
    case A::Panel::refunded: return QStringLiteral("refunded");
    case A::Panel::reason: return QStringLiteral("reason");
    case A::Panel::none: break;
    }
    return {};
}

}  // namespace

PosOrderDetailViewModel::PosOrderDetailViewModel(QObject* parent)
    : QObject(parent),
      user_(fromRegistry<UserCubit>(kPosOrderDetailViewModelScreen)),
      settings_(fromRegistry<SettingCubit>(kPosOrderDetailViewModelScreen)),
      printer_(fromRegistry<PrinterDeviceBloc>(kPosOrderDetailViewModelScreen)),
      orders_(fromRegistry<OrderBloc>(kPosOrderDetailViewModelScreen)),
      editor_(new OrderEditOpener(this)) {
    // A saved edit: the detail reads its order again, a card reloads the list.
    QObject::connect(editor_, &OrderEditOpener::saved, this, [this] {
        if (cardMode_) return finish(true);
        const PosOrder* o = order();
        if (bloc_ && o && o->id) bloc_->add(PosGetOrderEvent{*o->id});
    });
    // The title, summary rows and button labels are texts made here: a language switch makes them again.
    messages::addLanguageListener(this, [this] { Q_EMIT stateChanged(); });
    lastCorvask_ = isCorvask();
    lastRights_ = rights();
    if (settings_) settingsSub_ = settings_->listen([this](const SettingState&) { followButtonInputs(); });
    if (user_) userSub_ = user_->listen([this](const UserState&) { followButtonInputs(); });
}

PosOrderDetailViewModel::~PosOrderDetailViewModel() {
    messages::removeLanguageListener(this);
    sub_.cancel();
    settingsSub_.cancel();
    userSub_.cancel();
    if (ownsBloc_ && bloc_) bloc_->close();
}

void PosOrderDetailViewModel::attach(std::shared_ptr<PosOrderDetailBloc> bloc, bool owned) {
    sub_.cancel();
    if (ownsBloc_ && bloc_) bloc_->close();
    bloc_ = std::move(bloc);
    ownsBloc_ = owned;
    if (bloc_) sub_ = bloc_->listen([this](const PosOrderDetailState&) { Q_EMIT stateChanged(); });
    Q_EMIT stateChanged();
}

void PosOrderDetailViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    editor_->setToasts(t);
    Q_EMIT toastsChanged();
}

void PosOrderDetailViewModel::setHistory(PosOrderViewModel* h) {
    if (history_ == h) return;
    history_ = h;
    if (h) attach(h->detail(), false);
}

void PosOrderDetailViewModel::setSmallDevice(bool on) {
    if (small_ == on) return;
    small_ = on;
    editor_->setSmallDevice(on);
    Q_EMIT stateChanged();
}

void PosOrderDetailViewModel::setOrderId(const QString& id) {
    if (orderId_ == id) return;
    orderId_ = id;
    Q_EMIT stateChanged();
}

void PosOrderDetailViewModel::setOrderNo(const QString& no) {
    if (orderNo_ == no) return;
    orderNo_ = no;
    Q_EMIT stateChanged();
}

const PosOrder* PosOrderDetailViewModel::order() const {
    return bloc_ && bloc_->state().order ? &*bloc_->state().order : nullptr;
}

bool PosOrderDetailViewModel::loading() const { return bloc_ && bloc_->state().status == PosOrderDetailStatus::loading; }
bool PosOrderDetailViewModel::hasOrder() const { return order() != nullptr; }
QString PosOrderDetailViewModel::title() const { return S::current().orderNo(orderNo_); }

bool PosOrderDetailViewModel::isThisOrder() const {
    const PosOrder* o = order();
    return o && o->incrementId && QString::number(*o->incrementId) == orderNo_;
}

QString PosOrderDetailViewModel::ticketText() const {
    return isThisOrder() ? PosOrderDetailRules::ticketText(*order()) : QString();
}
QString PosOrderDetailViewModel::infoText() const {
    return isThisOrder() ? PosOrderDetailRules::infoText(*order(), Project::isDrevik()) : QString();
}
bool PosOrderDetailViewModel::toGo() const { return order() && order()->toGo.value_or(false); }
QVariantList PosOrderDetailViewModel::lines() const { return order() ? PosOrderDetailRules::lineRows(*order()) : QVariantList{}; }
QVariantList PosOrderDetailViewModel::summaryRows() const {
    return order() ? PosOrderDetailRules::summaryRows(*order()) : QVariantList{};
}
QString PosOrderDetailViewModel::grossLabel() const {
    return order() ? PosOrderDetailRules::grossLabel(*order()) : S::current().grossTotalValue(0);
}
QString PosOrderDetailViewModel::grossText() const {
    return formatCurrency(order() ? PosOrderExt::grandTotalMinusRefunds(*order()) : 0);
}
QString PosOrderDetailViewModel::note() const { return order() ? order()->note.value_or(QString()).trimmed() : QString(); }
QString PosOrderDetailViewModel::panel() const { return order() ? panelName(A::panelOf(order()->status)) : QString(); }
QString PosOrderDetailViewModel::reasonText() const { return order() ? A::reasonText(*order()) : QString(); }

bool PosOrderDetailViewModel::isCorvask() const { return settings_ && settings_->state().isCorvask; }

A::Rights PosOrderDetailViewModel::rights() const { return A::rightsOf(user_ ? user_->state().user : std::nullopt); }

void PosOrderDetailViewModel::followButtonInputs() {
    const bool corvask = isCorvask();
    const A::Rights now = rights();
    if (corvask == lastCorvask_ && now == lastRights_) return;
    lastCorvask_ = corvask;
    lastRights_ = now;
    Q_EMIT stateChanged();
}

QVariantList PosOrderDetailViewModel::buttons() const {
    QVariantList out;
    const PosOrder* o = order();
    if (!o) return out;
    for (const A::Button& b : A::buttons(*o, rights(), A::deductLocked(*o, isCorvask()), true)) {
        out.push_back(rowValue(OrderActionRow{.key = A::toString(b.action),
                                                 .label = A::label(b.action, *o),
                                                 .enabled = b.enabled,
                                                 .look = A::lookName(b.look),
                                                 .row = b.row}));
    }
    return out;
}

void PosOrderDetailViewModel::start() {
    if (!bloc_) attach(fromRegistry<PosOrderDetailBloc>(kPosOrderDetailViewModelScreen), true);
    if (!bloc_ || orderId_.isEmpty() || started_) return;
    started_ = true;
    bloc_->add(PosGetOrderEvent{orderId_});
}

void PosOrderDetailViewModel::close() {
    if (small_) {
        if (Navigator* nav = Navigator::root()) nav->pop(QVariant(false));
        return;
    }
    Q_EMIT closeSheet(false);
}

void PosOrderDetailViewModel::finish(bool refresh) {
    // A card's action reloads the list; the detail closes and tells its opener whether to.
    if (cardMode_) {
        if (refresh && history_) history_->reloadList();
        return;
    }
    if (small_) {
        if (Navigator* nav = Navigator::root()) nav->pop(QVariant(refresh));
        return;
    }
    Q_EMIT closeSheet(refresh);
}

void PosOrderDetailViewModel::actOn(const QString& orderId, const QString& key) {
    if (!cardMode_ || !history_ || !bloc_) return;
    const QVariant record = history_->orderRecord(orderId);
    if (!record.canConvert<PosOrder>()) return;
    // The detail holder takes the card's order first; the action then reads it from there.
    auto then = boundCallback(this, [this, key] { act(key); });
    bloc_->add(AddOrderDetailEvent{record.value<PosOrder>(), std::move(then)});
}

QVariantList PosOrderDetailViewModel::shownButtons() const {
    const PosOrder* o = order();
    if (!o) return {};
    if (!cardMode_) return buttons();
    return history_ ? history_->cardActions(*o) : QVariantList{};
}

void PosOrderDetailViewModel::act(const QString& key) {
    const PosOrder* o = order();
    if (!o) return;
    for (const QVariant& b : shownButtons()) {
        const QVariantMap m = b.toMap();
        if (m.value(QStringLiteral("key")).toString() != key) continue;
        if (!m.value(QStringLiteral("enabled")).toBool()) return;
        if (key == QLatin1String("pay")) return pay();
        if (key == QLatin1String("print")) return print();
        if (key == QLatin1String("confirm")) return confirm();
        if (key == QLatin1String("reject")) return reject();
        if (key == QLatin1String("edit")) return edit();
        if (key == QLatin1String("split")) return split();
        if (key == QLatin1String("refund")) return refund(o->canRefundPartial);
        if (key == QLatin1String("recall")) return recall();
        if (key == QLatin1String("cancel")) return cancel();
        logger().i(QStringLiteral("Order detail: %1 is not available on this panel").arg(key));
        return;
    }
}

void PosOrderDetailViewModel::pay() {
    const PosOrder* o = order();
    if (!o) return;
    if (bloc_->isPaymentDeduct() && isCorvask()) return deduct();
    const bool cashOnly = settings_ && SettingStateX::isCashOnly(settings_->state());
    if (cardMode_ && !Project::isOmbrix() && !small_ && cashOnly && !PosOrderExt::hasBillableOrGiftCard(*o))
        return quickPay(o->id.value_or(QString()));
    openPayment();
}

void PosOrderDetailViewModel::openPayment() {
    const PosOrder* o = order();
    if (!o) return;
    PaymentArgs args;
    args.orderId = o->id.value_or(QString());
    args.isGiftCard = o->orderItemType == OrderItemTypeEnum::gift_card;
    const RouteResult pending = AppNavigate::pushNamed(QStringLiteral("/payment"), args, small_);
    if (!pending) return;
    QObject::connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant& result) {
        const QVariant value = result.typeId() == QMetaType::QVariantMap ? result.toMap().value(QStringLiteral("value")) : result;
        finish(value.toBool());
    });
}

void PosOrderDetailViewModel::quickPay(const QString& orderId) {
    if (orderId.isEmpty()) return;
    LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this, orderId](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        finish(true);
        if (error) return showError(paymentErrorMessage(*error));
        if (printer_) {
            StartPrintCustomerReceiptEvent e;
            e.orderId = orderId;
            e.reprint = false;
            e.actionType = PrintActionTypeEnum::pay;
            e.autoPrint = true;
            e.orderStatus = OrderStatusEnum::draft;
            e.connecting = boundCallback(this, [this] { showInfo(S::current().printerConnecting()); });
            e.callback = boundCallback(this, [this](std::optional<QString> printError) {
                if (printError && *printError == QLatin1String("no_equipment_setting"))
                    showError(S::current().noEquipmentSetting());
            });
            printer_->add(std::move(e));
        }
        showSuccess(S::current().paymentSuccess());
    });
    // An order with a billed-by-time or gift-card line goes to the payment screen instead.
    auto move = boundCallback(this, [this] {
        LoadingOverlay::instance().hide();
        openPayment();
    });
    bloc_->add(QuickPayEvent{std::move(answer), std::move(move)});
}

void PosOrderDetailViewModel::deduct() {
    LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error) return showError(*error);
        finish(true);
        showSuccess(S::current().deductOrderSuccess());
    });
    bloc_->add(DeductOrderEvent{isCorvask(), std::move(answer)});
}

void PosOrderDetailViewModel::print() {
    if (Project::isOmbrix()) return offerReceipt();
    printReceipt(false, {});
}

void PosOrderDetailViewModel::printReceipt(bool withWait, std::function<void(std::optional<QString>)> done) {
    const PosOrder* o = order();
    if (!o || !PosOrderExt::canPrint(*o)) {
        showError(S::current().orderCantPrint());
        if (done) done(QStringLiteral("cant_print"));
        return;
    }
    if (!printer_) {
        if (done) done(QStringLiteral("error"));
        return;
    }
    const QString id = o->id.value_or(QString());
    LoadingOverlay::instance().show();
    if (withWait) setReceiptWaiting(true);
    StartPrintCustomerReceiptEvent e;
    e.orderId = id;
    e.reprint = true;
    e.actionType = PrintActionTypeEnum::other;
    e.autoPrint = false;
    e.orderStatus = OrderStatusEnum::draft;
    e.connecting = boundCallback(this, [this] { showInfo(S::current().printerConnecting()); });
    e.callback = boundCallback(this, [this, id, withWait, done = std::move(done)](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (withWait) setReceiptWaiting(false);
        // The reloaded order shows the new print count.
        if (!error && !cardMode_ && bloc_) bloc_->add(PosGetOrderEvent{id});
        if (error && *error == QLatin1String("no_equipment_setting")) showError(S::current().noEquipmentSetting());
        if (done) done(error);
    });
    printer_->add(std::move(e));
}

void PosOrderDetailViewModel::offerReceipt() {
    const PosOrder* o = order();
    if (!o) return;
    const QString id = o->id.value_or(QString());
    // The choice belongs to this view model, so its delivery may name it.
    receipt_->show(
        std::nullopt, std::nullopt, std::nullopt,
        [this, id](DisplayReceiptType type, QString value) { deliverReceipt(id, type, value); }, [] {});
}

// The choice closes only once the receipt went out; a failure stays on it with a retry.
void PosOrderDetailViewModel::deliverReceipt(const QString& orderId, DisplayReceiptType type, const QString& value) {
    if (type == DisplayReceiptType::print) {
        printReceipt(true, boundCallback(this, [this](std::optional<QString> error) {
                         if (!error) return receipt_->finished();
                         receipt_->failed(*error == QLatin1String("cant_print") ? S::current().orderCantPrint()
                                                                                : S::current().receiptNotPrinted());
                     }));
        return;
    }
    if (!printer_) return receipt_->failed(S::current().receiptNotSent());
    setReceiptWaiting(true);
    printer_->add(receiptDeliveryEvent(orderId, type, value, boundCallback(this, [this](std::optional<QString> error) {
                                           setReceiptWaiting(false);
                                           if (!error) return receipt_->finished();
                                           receipt_->failed(S::current().receiptNotSent());
                                       })));
}

void PosOrderDetailViewModel::setReceiptWaiting(bool on) {
    if (receiptWaiting_ == on) return;
    receiptWaiting_ = on;
    Q_EMIT receiptWaitingChanged();
}

void PosOrderDetailViewModel::confirm() {
    const PosOrder* o = order();
    if (!o) return;
    const QString id = o->id.value_or(QString());
    const OrderStatusEnum status = o->status.value_or(OrderStatusEnum::draft);
    LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this, id, status](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error) return showError(*error);
        if (printer_) {
            StartPrintCustomerReceiptEvent e;
            e.orderId = id;
            e.actionType = PrintActionTypeEnum::confirm;
            e.orderStatus = status;
            printer_->add(std::move(e));
        }
        if (small_) {
            auto done = boundCallback(this, [this] { finish(true); });
            spawn(DialogCenter::instance().showConfirmResponseDialog(done, S::current().confirmOrderSuccess()),
                  QStringLiteral("confirm notice"));
            return;
        }
        finish(true);
        showSuccess(S::current().confirmOrderSuccess());
    });
    // Confirming asks for no approval, so it sends no approver.
    bloc_->add(ConfirmOrderEvent{std::move(answer), std::nullopt, isCorvask()});
}

void PosOrderDetailViewModel::reject() {
    const PosOrder* o = order();
    if (!o) return;
    // A paid online order is refunded before it can be rejected.
    if (!PosOrderExt::paidTransactions(*o).empty()) return askRefundFirst();
    LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error) {
            if (*error == QLatin1String("you_need_refund_before_reject")) return askRefundFirst();
            showError(S::current().networkFailed());
            return;
        }
        if (small_) {
            auto done = boundCallback(this, [this] { finish(true); });
            spawn(DialogCenter::instance().showConfirmResponseDialog(done, S::current().rejectOrderSuccess()),
                  QStringLiteral("reject notice"));
            return;
        }
        finish(true);
        showSuccess(S::current().rejectOrderSuccess());
    });
    bloc_->add(RejectOrderEvent{std::move(answer), std::nullopt, isCorvask()});
}

void PosOrderDetailViewModel::edit() {
    const PosOrder* o = order();
    if (!o || !o->id) return;
    editor_->open(*o->id);
}

void PosOrderDetailViewModel::split() {
    const PosOrder* o = order();
    if (!o || !orders_) return;
    const QString id = o->id.value_or(QString());
    LoadingOverlay::instance().show();
    QCoro::Task<std::optional<Order>> loading = orders_->getOrder(id);
    auto apply = [this](std::optional<Order> loaded) {
        LoadingOverlay::instance().hide();
        if (!loaded) return showError(S::current().orderNotFound());
        SplitOrderArgs args;
        args.order = QVariant::fromValue(*loaded);
        const RouteResult pending = AppNavigate::pushNamed(QStringLiteral("/splitOrder"), args);
        if (!pending) return;
        QObject::connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant& result) {
            const QVariant value =
                result.typeId() == QMetaType::QVariantMap ? result.toMap().value(QStringLiteral("value")) : result;
            if (!value.toBool()) return;
            finish(true);
            showSuccess(S::current().splitOrderSuccess());
        });
    };
    startBound(this, std::move(loading), std::move(apply));
}

void PosOrderDetailViewModel::withApproval(std::function<void(std::optional<QString>)> then) {
    const std::optional<UserInfo> user = user_ ? user_->state().user : std::nullopt;
    if (user && UserExt::canByPassPIN(*user)) return then(std::nullopt);
    QCoro::Task<QString> asking = VerificationCenter::instance().verifyManager();
    auto approved = [then = std::move(then)](QString managerId) {
        if (managerId.isEmpty()) return;  // closed without an approval
        then(managerId);
    };
    startBound(this, std::move(asking), std::move(approved), QStringLiteral("manager approval"));
}

void PosOrderDetailViewModel::refund(bool partial) {
    withApproval([this, partial](std::optional<QString> approver) { prepareRefund(std::move(approver), !partial); });
}

void PosOrderDetailViewModel::prepareRefund(std::optional<QString> approver, bool wholeOrder) {
    if (!bloc_ || !order()) return;
    LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this, wholeOrder](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error) return showError(S::current().networkFailed());
        Q_EMIT refundReady(wholeOrder);
    });
    bloc_->add(InitRefundEvent{std::move(approver), wholeOrder, std::move(answer)});
}

void PosOrderDetailViewModel::askRefundFirst() {
    // Back keeps the order as it is; the refund of the whole order goes through its approval.
    auto onRefund = boundCallback(this, [this] { refund(false); });
    spawn(DialogCenter::instance().handleConfirmDialog(S::current().confirmRefundTitle(), onRefund),
          QStringLiteral("refund before reject"));
}

void PosOrderDetailViewModel::refundClosed(bool refresh) {
    if (refresh) finish(true);
}

void PosOrderDetailViewModel::recall() {
    auto onConfirm = boundCallback(this, [this] {
        DialogCenter::instance().closeTop();
        withApproval([this](std::optional<QString> approver) {
            if (!bloc_) return;
            LoadingOverlay::instance().show();
            auto answer = boundCallback(this, [this](std::optional<QString> error, std::optional<std::vector<QString>> ids) {
                LoadingOverlay::instance().hide();
                if (error) return showPlainError(posOrderErrorMessage(*error, S::current().networkFailed()));
                const std::vector<QString> voided = ids.value_or(std::vector<QString>{});
                if (printer_ && !voided.empty()) printer_->add(StartPrintListTransactionEvent{voided});
                // The order is paid again; whatever the payment screen answers, the list reloads.
                payAfterRecall();
            });
            bloc_->add(RecallPaymentEvent{std::move(answer), std::move(approver)});
        });
    });
    ConfirmDialogOptions options;
    options.isOverrideConfirm = true;
    spawn(DialogCenter::instance().handleConfirmDialog(S::current().recallPaymentWarning(), onConfirm, options),
          QStringLiteral("recall warning"));
}

void PosOrderDetailViewModel::payAfterRecall() {
    const PosOrder* o = order();
    if (!o) return;
    if (bloc_->isPaymentDeduct() && isCorvask()) return deduct();
    PaymentArgs args;
    args.orderId = o->id.value_or(QString());
    args.isGiftCard = o->orderItemType == OrderItemTypeEnum::gift_card;
    const RouteResult pending = AppNavigate::pushNamed(QStringLiteral("/payment"), args, small_);
    if (!pending) return finish(true);
    QObject::connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant&) { finish(true); });
}

void PosOrderDetailViewModel::cancel() {
    const PosOrder* o = order();
    if (!o || PosOrderExt::isPaid(*o)) return;
    withApproval([this](std::optional<QString> approver) {
        cancelApprover_ = std::move(approver);
        Q_EMIT askCancelReason();
    });
}

void PosOrderDetailViewModel::cancelWithReason(const QString& reason) {
    if (!bloc_ || !order()) return;
    // The approval served this cancel only.
    std::optional<QString> approver = std::exchange(cancelApprover_, std::nullopt);
    LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error) return showPlainError(posOrderErrorMessage(*error, S::current().cancelOrderFail()));
        finish(true);
        if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showSuccess(S::current().cancelOrderSuccess());
    });
    bloc_->add(CancelEvent{std::move(answer), std::move(approver), reason});
}

void PosOrderDetailViewModel::showPlainError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message);
}

void PosOrderDetailViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}
void PosOrderDetailViewModel::showSuccess(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showSuccess(message, S::current().notification());
}
void PosOrderDetailViewModel::showInfo(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showInfo(message, S::current().notification());
}

}  // namespace pos
