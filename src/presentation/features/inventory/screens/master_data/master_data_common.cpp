#include "presentation/features/inventory/screens/master_data/master_data_common.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/rounding.h"
#include "generated/s.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"

#include <QStringList>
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

namespace {
QString locationPartKey(const std::optional<LocationDataModel>& place) {
    if (!place) return {};
    if (place->value && !place->value->isEmpty()) return *place->value;
    return place->name.value_or(QString());
}

const std::optional<LocationDataModel>& locationPart(const LocationModel& location, PlaceLevel level) {
    switch (level) {
    case PlaceLevel::City: return location.city;
    case PlaceLevel::District: return location.district;
    case PlaceLevel::Ward: break;
    }
    return location.ward;
}
}  // namespace

void PartyFormFields::fill(const std::optional<QString>& n, const std::optional<QString>& c,
                           const std::optional<QString>& p, const std::optional<LocationModel>& location,
                           std::vector<LocationModel> places) {
    name = n.value_or(QString());
    code = c.value_or(QString());
    phone = p.value_or(QString());
    address = location && location->address ? *location->address : QString();
    storedLocation = location;
    knownPlaces = std::move(places);
    if (location) {
        country = location->country;
        state = location->state;
        city = location->city;
        district = location->district;
        ward = location->ward;
        knownPlaces.insert(knownPlaces.begin(), *location);
    }
}

QString PartyFormFields::placeKey(PlaceLevel level) const {
    switch (level) {
    case PlaceLevel::City: return locationPartKey(city);
    case PlaceLevel::District: return locationPartKey(district);
    case PlaceLevel::Ward: break;
    }
    return locationPartKey(ward);
}

namespace {
// Whether a known location lies in the chosen places above `level`.
bool liesUnder(const LocationModel& location, PlaceLevel level, const PartyFormFields& fields) {
    if (level == PlaceLevel::City) return true;
    if (locationPartKey(location.city) != fields.placeKey(PlaceLevel::City)) return false;
    return level == PlaceLevel::District || locationPartKey(location.district) == fields.placeKey(PlaceLevel::District);
}
}  // namespace

QVariantList PartyFormFields::placeItems(PlaceLevel level) const {
    QVariantList out;
    if (level != PlaceLevel::City && placeKey(level == PlaceLevel::Ward ? PlaceLevel::District : PlaceLevel::City).isEmpty())
        return out;
    QStringList seen;
    for (const LocationModel& location : knownPlaces) {
        const std::optional<LocationDataModel>& place = locationPart(location, level);
        const QString key = locationPartKey(place);
        if (key.isEmpty() || seen.contains(key) || !liesUnder(location, level, *this)) continue;
        seen.append(key);
        const QString label = place->name && !place->name->isEmpty() ? *place->name : key;
        out.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), key}});
    }
    return out;
}

bool PartyFormFields::pick(PlaceLevel level, const QString& key) {
    if (key.isEmpty() || key == placeKey(level)) return false;
    for (const LocationModel& location : knownPlaces) {
        if (locationPartKey(locationPart(location, level)) != key || !liesUnder(location, level, *this)) continue;
        switch (level) {
        case PlaceLevel::City:
            city = location.city;
            country = location.country;
            state = location.state;
            district.reset();
            ward.reset();
            break;
        case PlaceLevel::District:
            district = location.district;
            ward.reset();
            break;
        case PlaceLevel::Ward:
            ward = location.ward;
            break;
        }
        return true;
    }
    return false;
}

bool PartyFormFields::validate(const PartyFormTexts& texts) {
    nameError = name.trimmed().isEmpty() ? texts.nameRequired : QString();
    codeError = code.size() > kCodeMaxLength ? texts.codeMaxLength : QString();
    phoneError = phone.trimmed().isEmpty() ? texts.phoneRequired : QString();
    return nameError.isEmpty() && codeError.isEmpty() && phoneError.isEmpty();
}

std::optional<LocationModel> PartyFormFields::locationToSave() const {
    const QString line = address.trimmed();
    const LocationModel stored = storedLocation.value_or(LocationModel{});
    const bool moved = city != stored.city || district != stored.district || ward != stored.ward;
    if (line.isEmpty() && !moved) return storedLocation;
    LocationModel out = stored;
    if (!line.isEmpty()) out.address = line;
    out.country = country;
    out.state = state;
    out.city = city;
    out.district = district;
    out.ward = ward;
    return out;
}

std::optional<QString> PartyFormFields::codeToSave() const {
    const QString c = code.trimmed();
    return c.isEmpty() ? std::nullopt : std::optional<QString>(c);
}

}  // namespace pos::inventory
