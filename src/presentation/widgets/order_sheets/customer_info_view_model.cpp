#include "presentation/widgets/order_sheets/customer_info_view_model.h"

#include "presentation/widgets/order_sheets/order_sheet_rules.h"

namespace pos {

void CustomerInfoViewModel::confirm(const QString& name, const QString& phoneText) {
    const QString error = CustomerInfoRules::phoneError(phoneText).value_or(QString());
    if (error != phoneError_) {
        phoneError_ = error;
        Q_EMIT changed();
    }
    if (!error.isEmpty()) return;
    const std::optional<Customer> c = CustomerInfoRules::customer(name, phoneText);
    Q_EMIT confirmed(c.has_value(), c ? c->fullName.value_or(QString()) : QString(),
                     c ? c->phoneNumber.value_or(QString()) : QString());
}

}  // namespace pos
