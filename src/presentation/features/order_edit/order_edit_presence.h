#pragma once
// Whether the order holder holds an order being edited: the selling home's side shows the edit
// panel for as long as it does, and the cart panel otherwise.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

namespace pos {

class OrderBloc;

class OrderEditPresence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged FINAL)
public:
    explicit OrderEditPresence(QObject* parent = nullptr);
    explicit OrderEditPresence(std::shared_ptr<OrderBloc> order, QObject* parent = nullptr);

    bool editing() const { return editing_; }

Q_SIGNALS:
    void editingChanged();

private:
    std::shared_ptr<OrderBloc> order_;
    Subscription sub_;
    bool editing_ = false;
};

}  // namespace pos
