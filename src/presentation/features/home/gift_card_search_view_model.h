#pragma once
// The search header of the small-device gift-card list: what is typed filters the gift cards
// of the screen's list holder, once the typing pauses.
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pos {

class GiftCardBloc;
class SearchDebounce;

class GiftCardSearchViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit GiftCardSearchViewModel(QObject* parent = nullptr);
    explicit GiftCardSearchViewModel(std::shared_ptr<GiftCardBloc> giftCards, QObject* parent = nullptr);
    ~GiftCardSearchViewModel() override;

    Q_INVOKABLE void typed(const QString& text);
    GiftCardBloc* holder() const { return giftCards_.get(); }

private:
    std::shared_ptr<GiftCardBloc> giftCards_;
    SearchDebounce* debounce_ = nullptr;
};

}  // namespace pos
