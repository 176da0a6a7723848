#include "shell/services/failed_prints.h"

#include "shell/services/qml_instance.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>
#include <algorithm>

namespace pos {

int FailedPrints::add(Failure failure) {
    const int id = next_++;
    entries_.push_back(Entry{id, std::move(failure)});
    Q_EMIT itemsChanged();
    return id;
}

void FailedPrints::reprint(int id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end() || it->printing || !it->failure.retry) return;
    it->printing = true;
    Q_EMIT itemsChanged();
    // The retry may answer at once, before this returns; the entry is looked up again then.
    const Retry retry = it->failure.retry;
    QPointer<FailedPrints> self(this);
    retry([self, id](bool printed) {
        if (self) self->finished(id, printed);
    });
}

void FailedPrints::finished(int id, bool printed) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return;  // dismissed meanwhile
    if (printed)
        entries_.erase(it);
    else
        it->printing = false;
    Q_EMIT itemsChanged();
}

void FailedPrints::dismiss(int id) {
    const auto before = entries_.size();
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    if (entries_.size() != before) Q_EMIT itemsChanged();
}

QVariantList FailedPrints::items() const {
    QVariantList list;
    for (const Entry& e : entries_)
        list << QVariantMap{{QStringLiteral("id"), e.id},
                            {QStringLiteral("document"), e.failure.document},
                            {QStringLiteral("order"), e.failure.order},
                            {QStringLiteral("message"), e.failure.message},
                            {QStringLiteral("printing"), e.printing}};
    return list;
}

FailedPrints* FailedPrints::create(QQmlEngine* engine, QJSEngine*) {
    static FailedPrints* fallback = new FailedPrints(QCoreApplication::instance());
    return qml::singleton<FailedPrints>(engine, "FailedPrints", fallback);
}

}  // namespace pos
