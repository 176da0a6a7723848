#pragma once
// The shop's extra fees for a fee sheet, and the ids switched on in it.
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/models/order/extra_fee.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class AppRepository;

class ExtraFeeInteractor {
public:
    virtual ~ExtraFeeInteractor() = default;
    virtual QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() = 0;
};

class ExtraFeeInteractorImpl final : public ExtraFeeInteractor {
public:
    explicit ExtraFeeInteractorImpl(std::shared_ptr<AppRepository> app) : app_(std::move(app)) {}
    QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() override;

private:
    std::shared_ptr<AppRepository> app_;
};

enum class ExtraFeeStatus { initial, loading, success, failure };

struct ExtraFeeState {
    std::vector<ExtraFee> extraFees;
    ExtraFeeStatus status = ExtraFeeStatus::initial;
    std::vector<QString> selectedExtraFees;
    bool toGo = false;

    struct Patch {
        std::optional<std::vector<ExtraFee>> extraFees{};
        std::optional<std::vector<QString>> selectedExtraFees{};
        std::optional<ExtraFeeStatus> status{};
    };
    ExtraFeeState copyWith(const Patch& p) const;
    bool operator==(const ExtraFeeState&) const = default;
};

namespace extra_fee {
struct GetExtraFeesEvent {};
struct ToggleExtraFeeEvent {
    QString id;
};
}  // namespace extra_fee

class ExtraFeeBloc : public Bloc<ExtraFeeState> {
    Q_OBJECT
public:
    ExtraFeeBloc(std::shared_ptr<ExtraFeeInteractor> interactor, std::vector<QString> selected = {}, bool toGo = false);

private:
    std::shared_ptr<ExtraFeeInteractor> interactor_;
};

}  // namespace pos
