#include "presentation/features/pos_order/detail/pos_order_actions.h"

#include "generated/s.h"

namespace pos::PosOrderActions {

Rights rightsOf(const std::optional<UserInfo>& user) {
    if (!user) return {};
    Rights r;
    r.approveReject = UserExt::canApprovalRejectOrder(*user);
    r.createOrder = UserExt::canCreateOrder(*user);
    r.voidOrder = UserExt::canVoidOrder(*user);
    r.cancelOrder = UserExt::canCancelOrder(*user);
    r.editAfterPayment = UserExt::canEditOrderAfterPayment(*user);
    r.recallPayment = UserExt::canRecallPayment(*user);
    r.refundOrder = UserExt::canRefundOrder(*user);
    return r;
}

bool deductLocked(const PosOrder& order, bool isCorvask) {
    return order.paymentMethod == PaymentMethodTypeEnum::deduct && !isCorvask;
}

Panel panelOf(const std::optional<OrderStatusEnum>& status) {
    if (!status) return Panel::none;
    switch (*status) {
    case OrderStatusEnum::waiting: return Panel::waiting;
    case OrderStatusEnum::confirm:
    case OrderStatusEnum::processing: return Panel::serving;
    case OrderStatusEnum::completed: return Panel::completed;
    case OrderStatusEnum::refunded: return Panel::refunded;
    case OrderStatusEnum::canceled:
    case OrderStatusEnum::recalled: return Panel::reason;
    default: return Panel::none;
    }
}

std::vector<Button> buttons(const PosOrder& o, const Rights& r, bool lock, bool detail) {
    namespace X = PosOrderExt;
    std::vector<Button> out;
    const bool print = X::canPrint(o);
    switch (panelOf(o.status)) {
    case Panel::waiting:
        if (print) out.push_back({Action::print, true, detail ? Look::neutral : Look::cardGrey, 0});
        out.push_back({Action::reject, r.approveReject, detail ? Look::danger : Look::cardRed, 1});
        out.push_back({Action::confirm, r.approveReject && !lock, detail ? Look::primary : Look::cardBlue, 1});
        break;
    case Panel::serving:
        if (print) out.push_back({Action::print, true, detail ? Look::neutral : Look::cardGrey, 0});
        if (!detail && X::canEdit(o) && r.voidOrder) out.push_back({Action::edit, true, Look::cardRed, 0});
        if (X::canPay(o) && !lock && r.createOrder)
            out.push_back({Action::pay, true, detail ? Look::primary : Look::cardGreen, 0});
        if (detail) {
            if (X::canSplit(o) && r.createOrder) out.push_back({Action::split, true, Look::soft, 1});
            if (X::canEdit(o) && r.voidOrder) out.push_back({Action::edit, true, Look::danger, 1});
            if (X::canCancel(o) && r.cancelOrder) out.push_back({Action::cancel, true, Look::danger, 1});
        }
        break;
    case Panel::completed:
        if (print) out.push_back({Action::print, true, detail ? Look::neutral : Look::cardGrey, 0});
        if (X::canRecall(o) && r.editAfterPayment) out.push_back({Action::edit, true, detail ? Look::danger : Look::cardRed, 0});
        if (X::canRecallPayment(o) && r.recallPayment)
            out.push_back({Action::recall, true, detail ? Look::danger : Look::cardRed, 0});
        if (X::canRefund(o) && r.refundOrder) out.push_back({Action::refund, true, detail ? Look::primary : Look::cardOrange, 0});
        break;
    case Panel::refunded:
        if (print) out.push_back({Action::print, true, detail ? Look::neutral : Look::cardGrey, 0});
        break;
    case Panel::reason:
    case Panel::none: break;
    }
    return out;
}

QString printLabel(const PosOrder& o) {
    const S& s = S::current();
    return o.numberOfPrinted > 0 ? s.rePrint() + QStringLiteral(" (") + QString::number(o.numberOfPrinted) + QStringLiteral(")")
                                 : s.print();
}

QString label(Action a, const PosOrder& o) {
    const S& s = S::current();
    switch (a) {
    case Action::print: return printLabel(o);
    case Action::reject: return s.reject();
    case Action::confirm: return o.paymentMethod == PaymentMethodTypeEnum::deduct ? s.confirmDeduct() : s.confirm();
    case Action::pay: return s.pay();
    case Action::split: return s.splitOrder();
    case Action::edit: return s.edit();
    case Action::cancel: return s.cancel();
    case Action::recall: return s.recallPayment();
    case Action::refund: return s.refund();
    }
    return {};
}

QString reasonText(const PosOrder& o) {
    const QString reason = o.reason.value_or(QString());
    if (reason.isEmpty()) return {};
    const QString shown = reason == QLatin1String("void_all_items") ? S::current().voidAllItems() : reason;
    return S::current().reason() + QStringLiteral(": ") + shown;
}

QString lookName(Look l) {
    switch (l) {
    case Look::danger: return QStringLiteral("danger");
    case Look::primary: return QStringLiteral("primary");
    case Look::soft: return QStringLiteral("soft");
    case Look::neutral: return QStringLiteral("neutral");
    case Look::cardRed: return QStringLiteral("cardRed");
    case Look::cardOrange: return QStringLiteral("cardOrange");
    case Look::cardBlue: return QStringLiteral("cardBlue");
    case Look::cardGreen: return QStringLiteral("cardGreen");
    case Look::cardGrey: return QStringLiteral("cardGrey");
    }
    return {};
}

QString toString(Action a) {
    switch (a) {
    case Action::print: return QStringLiteral("print");
    case Action::reject: return QStringLiteral("reject");
    case Action::confirm: return QStringLiteral("confirm");
    case Action::pay: return QStringLiteral("pay");
    case Action::split: return QStringLiteral("split");
    case Action::edit: return QStringLiteral("edit");
    case Action::cancel: return QStringLiteral("cancel");
    case Action::recall: return QStringLiteral("recall");
    case Action::refund: return QStringLiteral("refund");
    }
    return {};
}

}  // namespace pos::PosOrderActions
