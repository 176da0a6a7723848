#pragma once
// What a stock movement's two ends look like wherever one is shown: the source and the
// destination, each with its text and the colour of its kind (vendor, warehouse, lost,
// destruction, balance or order), and the legend of the six kinds. DescribeTransTypeWidget.qml
// and TransferTypeHintWidget.qml draw these.
#include "data/models/inventory/request_inbound_models.h"
#include "shell/theme/theme.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

namespace pos::inventory {

// The kind-to-tone table, in the legend's order.
struct TypeTone {
    QString key;  // "vendor", "warehouse", "lost", "destruction", "balance", "order"
    Tone tone;
};
const std::vector<TypeTone>& typeTones();
// The tone of a kind; plain text for no kind (an unknown movement's ends).
Tone typeToneOf(const QString& key);
// The legend text of a kind ("" for a key not in the table).
QString transTypeText(const QString& key);

struct TransEnd {
    QString text;
    QString kind;  // empty for an unknown movement
    bool operator==(const TransEnd&) const = default;
};
struct TransEnds {
    TransEnd source;
    TransEnd destination;
    bool operator==(const TransEnds&) const = default;
};
// The two ends of a movement of `type` between the named source and destination; the order
// ends read "Order #" and the order id.
TransEnds describeTransType(TransactionTypeEnum type, const QString& sourceName, const QString& destinationName,
                            const QString& orderId);

// The ends for QML: set the movement's type (its wire text; any other text is an unknown
// movement) and names, read the texts and colours.
class TransTypeDescription : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString transactionType READ transactionType WRITE setTransactionType NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString sourceName READ sourceName WRITE setSourceName NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString destinationName READ destinationName WRITE setDestinationName NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY inputChanged FINAL)
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY endsChanged FINAL)
    Q_PROPERTY(pos::tone::Tone sourceTone READ sourceTone NOTIFY endsChanged FINAL)
    Q_PROPERTY(QString destinationText READ destinationText NOTIFY endsChanged FINAL)
    Q_PROPERTY(pos::tone::Tone destinationTone READ destinationTone NOTIFY endsChanged FINAL)
    // The legend: one {key, text, tone} per kind, in the table's order.
    Q_PROPERTY(QVariantList legend READ legend CONSTANT FINAL)
public:
    explicit TransTypeDescription(QObject* parent = nullptr);

    QString transactionType() const { return type_; }
    void setTransactionType(const QString& type);
    QString sourceName() const { return sourceName_; }
    void setSourceName(const QString& name);
    QString destinationName() const { return destinationName_; }
    void setDestinationName(const QString& name);
    QString orderId() const { return orderId_; }
    void setOrderId(const QString& id);

    QString sourceText() const { return ends_.source.text; }
    Tone sourceTone() const { return typeToneOf(ends_.source.kind); }
    QString destinationText() const { return ends_.destination.text; }
    Tone destinationTone() const { return typeToneOf(ends_.destination.kind); }
    static QVariantList legend();

Q_SIGNALS:
    void inputChanged();
    void endsChanged();

private:
    void update();
    QString type_, sourceName_, destinationName_, orderId_;
    TransEnds ends_;
};

}  // namespace pos::inventory
