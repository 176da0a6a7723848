#include "presentation/features/cart/guest_count_view_model.h"

#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/features/cart/cart_toast.h"
#include "shell/services/registry_lookup.h"

namespace pos {

namespace GuestCountRules {

QList<int> suggestions() { return {1, 2, 4, 5, 10}; }

QString afterKey(const QString& text, const QString& key) {
    if (text.size() > kMaxChars) return text;
    return text + key;
}

QString afterRemove(const QString& text) { return text.left(std::max<qsizetype>(0, text.size() - 1)); }

std::optional<qint64> countOf(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n <= 0) return std::nullopt;
    return n;
}

}  // namespace GuestCountRules

GuestCountViewModel::GuestCountViewModel(QObject* parent) : GuestCountViewModel(fromRegistry<CartBloc>("Guest count"), parent) {}

GuestCountViewModel::GuestCountViewModel(std::shared_ptr<CartBloc> carts, QObject* parent)
    : QObject(parent), carts_(std::move(carts)) {}

void GuestCountViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void GuestCountViewModel::setStart(int n) {
    start_ = n;
    text_ = QString::number(n);
    Q_EMIT textChanged();
}

QStringList GuestCountViewModel::keys() const {
    return {QStringLiteral("7"), QStringLiteral("8"),  QStringLiteral("9"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"),  QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("3"), QStringLiteral("00"), QStringLiteral("0"), QStringLiteral("remove")};
}

void GuestCountViewModel::press(const QString& key) {
    text_ = key == QLatin1String("remove") ? GuestCountRules::afterRemove(text_) : GuestCountRules::afterKey(text_, key);
    Q_EMIT textChanged();
}

void GuestCountViewModel::suggest(int count) {
    text_ = QString::number(count);
    Q_EMIT textChanged();
}

bool GuestCountViewModel::confirm() {
    const auto count = GuestCountRules::countOf(text_);
    if (!count) {
        cart_toast::error(toasts_.data(), S::current().paxSheetInvalid());
        return false;
    }
    if (carts_) carts_->add(EditNumOfPeopleEvent{*count});
    return true;
}

}  // namespace pos
