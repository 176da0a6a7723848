#pragma once
// The search header of the gift-card list: what is typed filters the gift cards of the screen's
// list holder, once the typing pauses. The screen's own view model gives it (the list holder is
// the screen's).
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <memory>

namespace pos {

class GiftCardBloc;
class SearchDebounce;

class GiftCardSearchViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the gift-card screen's view model")
public:
    explicit GiftCardSearchViewModel(std::shared_ptr<GiftCardBloc> giftCards, QObject* parent = nullptr);
    ~GiftCardSearchViewModel() override;

    Q_INVOKABLE void typed(const QString& text);
    GiftCardBloc* holder() const { return giftCards_.get(); }

private:
    std::shared_ptr<GiftCardBloc> giftCards_;
    SearchDebounce* debounce_ = nullptr;
};

}  // namespace pos
