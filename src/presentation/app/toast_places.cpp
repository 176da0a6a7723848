#include "presentation/app/toast_places.h"

#include "shell/services/shell_services.h"

#include <QVariantList>
#include <algorithm>
#include <set>
#include <vector>

namespace pos {

namespace {

std::set<int> shownToastIds(const ToastCenter* center) {
    std::set<int> ids;
    if (!center) return ids;
    for (const QVariant& toast : center->toasts()) ids.insert(toast.value<ToastRow>().id);
    return ids;
}

}  // namespace

ToastPlaces::ToastPlaces(QObject* parent) : QObject(parent) {}

void ToastPlaces::setToasts(ToastCenter* toasts) {
    if (toasts_ == toasts) return;
    QObject::disconnect(listLink_);
    toasts_ = toasts;
    if (toasts_) listLink_ = connect(toasts_, &ToastCenter::toastsChanged, this, &ToastPlaces::forgetGone);
    forgetGone();
    Q_EMIT toastsChanged();
}

void ToastPlaces::setSpacing(qreal spacing) {
    if (qFuzzyCompare(spacing_, spacing)) return;
    spacing_ = spacing;
    Q_EMIT spacingChanged();
}

qreal ToastPlaces::placeOf(int id, qreal height) {
    if (auto known = places_.find(id); known != places_.end()) {
        known->second.height = height;
        return known->second.y;
    }
    // The places of the other toasts still shown, from the top.
    const std::set<int> shown = shownToastIds(toasts_);
    std::vector<Place> taken;
    for (const auto& [placed, place] : places_)
        if (placed != id && shown.contains(placed)) taken.push_back(place);
    std::sort(taken.begin(), taken.end(), [](const Place& a, const Place& b) { return a.y < b.y; });
    qreal y = 0;
    for (const Place& t : taken) {
        if (t.y - y >= height + spacing_) break;
        y = std::max(y, t.y + t.height + spacing_);
    }
    places_[id] = Place{.y = y, .height = height, .slid = false};
    return y;
}

bool ToastPlaces::slidIn(int id) const {
    const auto place = places_.find(id);
    return place != places_.end() && place->second.slid;
}

void ToastPlaces::markSlid(int id) {
    if (auto place = places_.find(id); place != places_.end()) place->second.slid = true;
}

void ToastPlaces::forgetGone() {
    const std::set<int> shown = shownToastIds(toasts_);
    std::erase_if(places_, [&](const auto& entry) { return !shown.contains(entry.first); });
}

}  // namespace pos
