#pragma once
// The prints that did not come out, kept where the cashier sees them until each is printed or
// dismissed: one list of every failed document (what it is, of which order, on which printer),
// each with its own Reprint. Nothing goes to a printer again without the cashier's tap, since a
// ticket that half came out and printed twice is worse than one printed late; and nothing leaves
// the list unseen.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace pos {

// One failed print as QML shows it (a typed value, see common/core/gadget_rows.h): order empty
// when the print is of no order; printing while it is sent again.
struct FailedPrintRow {
    Q_GADGET
    QML_VALUE_TYPE(failedPrintRow)
    Q_PROPERTY(int id MEMBER id FINAL)
    Q_PROPERTY(QString document MEMBER document FINAL)
    Q_PROPERTY(QString order MEMBER order FINAL)
    Q_PROPERTY(QString message MEMBER message FINAL)
    Q_PROPERTY(bool printing MEMBER printing FINAL)
    // What the card's first line shows: the document and the order, " · " between them.
    Q_PROPERTY(QString heading READ heading FINAL)
public:
    int id = 0;
    QString document{};
    QString order{};
    QString message{};
    bool printing = false;
    QString heading() const;
    bool operator==(const FailedPrintRow&) const = default;
};

class FailedPrints : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FailedPrints)
    QML_SINGLETON
    // FailedPrintRow values, oldest first.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged FINAL)
public:
    // Prints the document again and tells whether it came out.
    using Retry = std::function<void(std::function<void(bool printed)> done)>;
    struct Failure {
        QString document;  // "Kitchen ticket", "Customer receipt" …
        QString order;     // "Order #: 1024 · Table: T3", empty when the print is of no order
        QString message;   // "Printer Counter offline — not printed"
        Retry retry;
    };

    // The object QML shows (the engine's own, else the application's).
    static FailedPrints* create(QQmlEngine* engine, QJSEngine*);
    // Not default-constructible: QML must take the one instance through create().
    explicit FailedPrints(QObject* parent) : QObject(parent) {}

    int add(Failure failure);
    // Sends the print again; it stays listed (as printing) until it came out, and shows as failed
    // again when it did not. A second tap while it prints does nothing.
    Q_INVOKABLE void reprint(int id);
    // The cashier lets the print go.
    Q_INVOKABLE void dismiss(int id);
    QVariantList items() const;
    int count() const { return int(entries_.size()); }

Q_SIGNALS:
    void itemsChanged();

private:
    struct Entry {
        int id;
        Failure failure;
        bool printing = false;
    };
    void finished(int id, bool printed);
    std::vector<Entry> entries_;
    int next_ = 1;
};

}  // namespace pos
