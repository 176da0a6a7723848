#pragma once
// The customer picker of a cart view (and of the gift-card sale): the shop's customers under their index letters, searched
// and paged through the view's own customer list holder (which debounces page loads 500 ms), so
// the list, the search text and the page reached survive between openings of the sheet. Picking
// a customer hands it to the cart view; the edit mark opens the customer's detail form.
#include "common/core/state_holder.h"
#include "data/models/order/customer.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class CustomerBloc;
struct CustomerState;

namespace CustomerListRules {
// The pull-up mark after a page load: "failed" on an error, else "noMore" once the list has
// everything, else "complete".
QString loadMoreMark(const std::optional<QString>& error, bool reachedMax);
}  // namespace CustomerListRules

// One customer of the picker (a typed QML value, see common/core/gadget_rows.h).
struct CustomerPickRow {
    Q_GADGET
    QML_VALUE_TYPE(customerPickRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString initials MEMBER initials FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString description MEMBER description FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString id{};
    QString initials{};
    QString name{};
    QString description{};
    bool selected = false;
    bool operator==(const CustomerPickRow&) const = default;
};

// The list type of the CustomerPickRow values a row holds, as a QML sequence.
struct CustomerPickRowList {
    Q_GADGET
    QML_FOREIGN(QList<pos::CustomerPickRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::CustomerPickRow)
};

// The customers under one index letter.
struct CustomerPickGroup {
    Q_GADGET
    QML_VALUE_TYPE(customerPickGroup)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QList<pos::CustomerPickRow> customers MEMBER customers FINAL)
public:
    QString key{};
    QList<CustomerPickRow> customers{};
    bool operator==(const CustomerPickGroup&) const = default;
};

class CustomerListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A cart view makes its customer list")
    // The customers under their index letters (CustomerPickGroup values).
    Q_PROPERTY(QVariantList groups READ groups NOTIFY listChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged FINAL)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY listChanged FINAL)
    Q_PROPERTY(QString filter READ filter NOTIFY listChanged FINAL)
    // "idle", "complete", "noMore" or "failed" (pull up); "idle", "completed" or "failed" (pull down).
    Q_PROPERTY(QString loadMoreState READ loadMoreState NOTIFY marksChanged FINAL)
    Q_PROPERTY(QString refreshState READ refreshState NOTIFY marksChanged FINAL)
    // The "Create" button: only with the customer-relations back end.
    Q_PROPERTY(bool canCreate READ canCreate CONSTANT FINAL)
public:
    CustomerListViewModel(std::shared_ptr<CustomerBloc> bloc, bool canCreate, QObject* parent = nullptr);
    ~CustomerListViewModel() override;

    QVariantList groups() const;
    bool loading() const;
    bool showsEmpty() const;
    QString filter() const;
    QString loadMoreState() const { return loadMore_; }
    QString refreshState() const { return refresh_; }
    bool canCreate() const { return canCreate_; }

    std::shared_ptr<CustomerBloc> bloc() const { return bloc_; }
    // What a pick does (the cart view attaches the customer to its cart).
    void setOnChosen(std::function<void(const Customer&)> f) { onChosen_ = std::move(f); }
    std::optional<Customer> customer(const QString& id) const;

    // Opening the sheet: marks the current customer and loads page 1 when nothing is loaded.
    Q_INVOKABLE void open(const QString& currentId);
    Q_INVOKABLE void setFilter(const QString& text);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void choose(const QString& id);

Q_SIGNALS:
    void listChanged();
    void marksChanged();
    // A customer was picked: QML closes the sheet.
    void chosen();

private:
    void onState(const CustomerState& s);

    std::shared_ptr<CustomerBloc> bloc_;
    bool canCreate_ = false;
    QString currentId_;
    QString loadMore_ = QStringLiteral("idle");
    QString refresh_ = QStringLiteral("idle");
    qint64 lastPage_ = 0;
    std::function<void(const Customer&)> onChosen_;
    Subscription sub_;
};

}  // namespace pos
