#include "presentation/features/table_order/split_order_screen_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/utils/money_format.h"
#include "data/models/order/order_item_ext.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/table_order/split_order_cubit.h"
#include "presentation/features/table_order/table_order_error.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <algorithm>

namespace pos {

namespace {
constexpr const char* kScreen = "Split order";
const QString kRoute = QStringLiteral("/splitOrder");
}  // namespace

SplitOrderScreenViewModel::SplitOrderScreenViewModel(QObject* parent) : QObject(parent) {
    // The card titles and the count are texts made here: a language switch makes them again.
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

SplitOrderScreenViewModel::~SplitOrderScreenViewModel() {
    messages::removeLanguageListener(this);
    sub_.cancel();
    if (cubit_) cubit_->close();
}

void SplitOrderScreenViewModel::attach(std::shared_ptr<SplitOrderCubit> cubit) {
    sub_.cancel();
    if (cubit_) cubit_->close();
    cubit_ = std::move(cubit);
    if (cubit_) sub_ = cubit_->listen([this](const SplitOrderState&) { Q_EMIT changed(); });
    Q_EMIT changed();
}

void SplitOrderScreenViewModel::setOrder(const QVariant& order) {
    order_ = order;
    Q_EMIT changed();
}

void SplitOrderScreenViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

QVariantList SplitOrderScreenViewModel::splitOrders() const {
    QVariantList out;
    if (!cubit_) return out;
    const SplitOrderState& s = cubit_->state();
    const auto& selection = s.selectedOrderItems;
    const bool anySelected = selection && !selection->splitIds.empty();
    for (std::size_t i = 0; i < s.splitOrders.size(); ++i) {
        const SplitOrder& so = s.splitOrders[i];
        const bool first = i == 0;
        const bool here = selection && selection->splitOrderId == so.id;
        QVariantList units;
        for (const OrderItem& u : so.orderItems) {
            const QString splitId = u.splitId.value_or(QString());
            const bool selected =
                here && std::find(selection->splitIds.begin(), selection->splitIds.end(), splitId) != selection->splitIds.end();
            units << rowValue(SplitUnitRow{.splitId = splitId,
                                           .name = u.productName.value_or(QString()),
                                           .priceText = formatCurrency(OrderItemEx::totalPrice(u)),
                                           .selected = selected,
                                           .enabled = !first || cubit_->validateItemSelection(splitId)});
        }
        out << rowValue(SplitOrderRow{.id = so.id,
                                      .title = S::current().splitOrderNumber(int(i + 1)),
                                      .isFirst = first,
                                      .canDelete = !first && so.orderItems.empty() && s.splitOrders.size() > 2,
                                      .dropZone = anySelected && !here,
                                      .units = units});
    }
    return out;
}

QString SplitOrderScreenViewModel::countText() const {
    return S::current().totalSplitOrdersCount(cubit_ ? int(cubit_->state().splitOrders.size()) : 0);
}

bool SplitOrderScreenViewModel::canSave() const { return cubit_ && cubit_->isUpdate() && !saving_; }

void SplitOrderScreenViewModel::start() {
    if (started_) return;
    started_ = true;
    if (!cubit_) attach(fromRegistry<SplitOrderCubit>(kScreen));
    if (!cubit_ || !order_.canConvert<Order>()) return;
    cubit_->initSplitOrder(order_.value<Order>());
}

void SplitOrderScreenViewModel::tapUnit(const QString& splitId, const QString& splitOrderId) {
    if (cubit_) cubit_->onSelectOrderItem(splitId, splitOrderId);
}
void SplitOrderScreenViewModel::drop(const QString& splitOrderId) {
    if (cubit_) cubit_->onMovedOrderItems(splitOrderId);
}
void SplitOrderScreenViewModel::addSplitOrder() {
    if (cubit_) cubit_->addSplitOrder();
}
void SplitOrderScreenViewModel::deleteSplitOrder(const QString& splitOrderId) {
    if (cubit_) cubit_->deleteSplitOrder(splitOrderId);
}

void SplitOrderScreenViewModel::save() {
    if (!canSave()) return;
    auto confirmed = boundCallback(this, [this] { send(); });
    spawn(DialogCenter::instance().handleConfirmDialog(S::current().splitOrderConfirmDescription(), confirmed),
          QStringLiteral("SplitOrder.confirm"));
}

void SplitOrderScreenViewModel::send() {
    if (!cubit_ || saving_) return;
    saving_ = true;
    Q_EMIT changed();
    const bool shown = LoadingOverlay::instance().isVisible();
    if (!shown) LoadingOverlay::instance().show();
    auto answered = boundCallback(this, [this, shown](std::optional<QString> error) {
        saving_ = false;
        if (!shown) LoadingOverlay::instance().hide();
        Q_EMIT changed();
        if (error) {
            if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
                t->showError(tableOrderErrorMessage(*error, S::current().networkFailed()), S::current().notification());
            return;
        }
        Navigator* nav = Navigator::root();
        if (!nav) return;
        nav->popUntilNamed(kRoute);
        if (nav->currentName() == kRoute) nav->pop(QVariant(true));
    });
    spawn(cubit_->splitOrder(answered), QStringLiteral("SplitOrder.send"));
}

void SplitOrderScreenViewModel::back() {
    if (Navigator* nav = Navigator::root(); nav && nav->canPop()) nav->pop();
}

}  // namespace pos
