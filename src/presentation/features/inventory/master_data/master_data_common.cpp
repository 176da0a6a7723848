#include "presentation/features/inventory/master_data/master_data_common.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/rounding.h"
#include "generated/s.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"

#include <cmath>

namespace pos::inventory {

namespace {
QString oneDecimal(double x) { return QString::number(roundHalfAwayFromZero(x, 1), 'f', 1); }

QString compactWith(double x, const char* millions, const char* thousands, const char* plain) {
    if (x >= 1000000.0) return oneDecimal(x / 1000000.0) + QLatin1String(millions);
    if (x >= 1000.0) return oneDecimal(x / 1000.0) + QLatin1String(thousands);
    const QString digits = x == std::floor(x) ? QString::number(qint64(x)) : oneDecimal(x);
    return digits + QLatin1String(plain);
}
}  // namespace

QString MasterDataText::compactNumber(double x) { return compactWith(x, "M", "K", ""); }
QString MasterDataText::compactStock(double x) { return compactWith(x, "M stock", "K stock", " stock"); }

QString MasterDataText::nameOrDash(const std::optional<QString>& name) {
    return name && !name->isEmpty() ? *name : QStringLiteral("—");
}

void showMasterDataError(QObject* toasts, const QString& message) {
    if (auto* center = qobject_cast<ToastCenter*>(toasts)) center->showError(message, S::current().error());
}

void askMasterDataDelete(QObject* owner, const QString& title, const QString& question,
                         std::function<QCoro::Task<>()> onDelete, const QString& what) {
    const S& s = S::current();
    ConfirmDialogOptions options;
    options.title = title;
    options.confirmText = s.delete_();
    options.backText = s.cancel();
    auto ask = [](QString text, ConfirmDialogOptions o) -> QCoro::Task<bool> {
        const bool yes = co_await DialogCenter::instance().confirmWith(std::move(text), std::move(o));
        co_return yes;
    };
    const auto then = [onDelete = std::move(onDelete)](bool confirmed) -> QCoro::Task<> {
        if (!confirmed) co_return;
        QCoro::Task<> deleting = onDelete();
        co_await std::move(deleting);
    };
    startBound(owner, ask(question, options), then, what);
}

void PartyFormFields::fill(const std::optional<QString>& n, const std::optional<QString>& c,
                           const std::optional<QString>& p, const std::optional<LocationModel>& location) {
    name = n.value_or(QString());
    code = c.value_or(QString());
    phone = p.value_or(QString());
    address = location && location->address ? *location->address : QString();
    storedLocation = location;
}

bool PartyFormFields::validate(const PartyFormTexts& texts) {
    nameError = name.trimmed().isEmpty() ? texts.nameRequired : QString();
    codeError = code.size() > kCodeMaxLength ? texts.codeMaxLength : QString();
    phoneError = phone.trimmed().isEmpty() ? texts.phoneRequired : QString();
    return nameError.isEmpty() && codeError.isEmpty() && phoneError.isEmpty();
}

std::optional<LocationModel> PartyFormFields::locationToSave() const {
    const QString line = address.trimmed();
    if (line.isEmpty()) return storedLocation;
    LocationModel out = storedLocation.value_or(LocationModel{});
    out.address = line;
    return out;
}

std::optional<QString> PartyFormFields::codeToSave() const {
    const QString c = code.trimmed();
    return c.isEmpty() ? std::nullopt : std::optional<QString>(c);
}

}  // namespace pos::inventory
