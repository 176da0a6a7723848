#include "common/core/state_holder.h"
#include "common/log/log_categories.h"

#include <cxxabi.h>

namespace pos {

namespace {
class LoggingObserver final : public StateHolderObserver {
public:
    void onError(const StateHolderBase& holder, std::exception_ptr error) override {
        logger(lcApp()).e(QStringLiteral("%1 error").arg(holder.holderName()), error);
    }
};

std::shared_ptr<StateHolderObserver>& observerSlot() {
    static std::shared_ptr<StateHolderObserver> slot = std::make_shared<LoggingObserver>();
    return slot;
}
}  // namespace

QString demangledTypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString out = status == 0 && name ? QString::fromUtf8(name) : QString::fromUtf8(type.name());
    std::free(name);
    return out;
}

void setStateHolderObserver(std::shared_ptr<StateHolderObserver> observer) {
    observerSlot() = observer ? std::move(observer) : std::make_shared<LoggingObserver>();
}

StateHolderObserver& stateHolderObserver() { return *observerSlot(); }

StateHolderBase::StateHolderBase(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

StateHolderBase::~StateHolderBase() = default;

void StateHolderBase::notifyCreated() { stateHolderObserver().onCreate(*this); }

void StateHolderBase::close() {
    if (closed_) return;
    closed_ = true;
    stateHolderObserver().onClose(*this);
    Q_EMIT holderClosed();
}

}  // namespace pos
