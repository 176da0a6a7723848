#pragma once
// The searchable list of the choice sheet: items (KitOption rows, or {label, value} maps; an item
// without a value is a heading), a search text applied 300 ms after the last change, matched without accents and case
// anywhere in the label.
#include "ui_core/widgets/kit_rows.h"

#include <QObject>
#include <QTimer>
#include <QVariantList>

namespace pos {

class ChoiceFilterModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QList<pos::KitOption> shown READ shown NOTIFY shownChanged FINAL)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
public:
    static constexpr int kDebounceMs = 300;
    static constexpr int kRowHeight = 80;  // logical pixels

    explicit ChoiceFilterModel(QObject* parent = nullptr);

    static bool matches(const QString& label, const QString& query);
    // The sheet height: (max(n, 3) + 1) rows of all items, at most half the screen.
    Q_INVOKABLE double sheetHeight(double screenHeight) const;

    QVariantList items() const { return items_; }
    void setItems(const QVariantList& items);
    QList<KitOption> shown() const { return shown_; }
    QString query() const { return query_; }
    // Restarts the debounce; the list follows when it runs out.
    void setQuery(const QString& query);
    // Applies a search text at once (what the debounce does when it runs out).
    Q_INVOKABLE void apply(const QString& query);
    // The value of a row: absent (undefined) for a heading.
    Q_INVOKABLE QVariant valueAt(int shownIndex) const;

Q_SIGNALS:
    void itemsChanged();
    void shownChanged();
    void queryChanged();

private:
    QVariantList items_;
    QList<KitOption> shown_;
    QString query_;
    QTimer debounce_;
};

}  // namespace pos
