#include "shell/services/failed_prints.h"

#include "shell/services/qml_instance.h"
#include "common/core/gadget_rows.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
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

QString FailedPrintRow::heading() const {
    QStringList parts;
    for (const QString& part : {document, order})
        if (!part.isEmpty()) parts << part;
    return parts.join(QStringLiteral(" · "));
}

QVariantList FailedPrints::items() const {
    QVariantList list;
    for (const Entry& e : entries_)
        list << rowValue(FailedPrintRow{.id = e.id,
                                        .document = e.failure.document,
                                        .order = e.failure.order,
                                        .message = e.failure.message,
                                        .printing = e.printing});
    return list;
}

FailedPrints* FailedPrints::create(QQmlEngine* engine, QJSEngine*) {
    static FailedPrints* fallback = new FailedPrints(QCoreApplication::instance());
    return qml::singleton<FailedPrints>(engine, "FailedPrints", fallback);
}

}  // namespace pos
