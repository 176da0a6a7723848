#pragma once
// The transaction sheet of one lost-goods report: the stock transaction booked for it, read
// through the list's holder under the loading overlay. Until one is read (or when none exists or
// it cannot be read) the sheet shows nothing but its title.
#include "presentation/mixins/loading_overlay.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <memory>

namespace pos::inventory {

class LostGoodsCubit;

class LostGoodsTransactionModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    QML_ELEMENT
    // The list's holder, used as it is.
    Q_PROPERTY(QObject* cubit READ cubit WRITE setCubit NOTIFY cubitChanged FINAL)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)
    Q_PROPERTY(QString code READ code NOTIFY changed FINAL)
    Q_PROPERTY(QString transactionType READ transactionType NOTIFY changed FINAL)
    Q_PROPERTY(QString requestedQuantity READ requestedQuantity NOTIFY changed FINAL)
    Q_PROPERTY(QString createdAt READ createdAt NOTIFY changed FINAL)
public:
    explicit LostGoodsTransactionModel(QObject* parent = nullptr);
    ~LostGoodsTransactionModel() override;

    QObject* cubit() const;
    void setCubit(QObject* cubit);
    bool loaded() const { return loaded_; }
    QString code() const { return code_; }
    QString transactionType() const { return type_; }
    QString requestedQuantity() const { return quantity_; }
    QString createdAt() const { return createdAt_; }
    bool mounted() const override { return !gone_; }

    // Reads the transaction of that report; an empty id reads nothing.
    Q_INVOKABLE void load(const QString& reportId);

Q_SIGNALS:
    void cubitChanged();
    void changed();

private:
    QCoro::Task<> read(QString reportId);

    std::weak_ptr<LostGoodsCubit> cubit_;
    bool loaded_ = false;
    bool gone_ = false;
    QString code_, type_, quantity_, createdAt_;
};

}  // namespace pos::inventory
