#include "presentation/features/inventory/master_data/unit/unit_form_view_model.h"

#include "common/core/bound_task.h"
#include "generated/s.h"
#include "presentation/features/inventory/master_data/master_data_common.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"

namespace pos::inventory {

namespace {
// How a save ended.
enum class UnitSaveOutcome { saved, refused, duplicate, checkFailed };
}  // namespace

UnitFormViewModel::UnitFormViewModel(std::optional<UnitModel> unit, std::shared_ptr<UnitDetailCubit> cubit, QObject* parent)
    : QObject(parent), unit_(std::move(unit)), cubit_(std::move(cubit)) {
    if (unit_) {
        name_ = unit_->name.value_or(QString());
        code_ = unit_->code.value_or(QString());
    }
}

UnitFormViewModel::~UnitFormViewModel() {
    if (cubit_) cubit_->close();
}

void UnitFormViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

QString UnitFormViewModel::title() const {
    const S& s = S::current();
    return isEdit() ? s.invUnitEditTitle() : s.invUnitCreateTitle();
}

void UnitFormViewModel::setName(const QString& v) {
    if (v == name_) return;
    name_ = v;
    Q_EMIT changed();
}

void UnitFormViewModel::setCode(const QString& v) {
    if (isEdit() || v == code_) return;
    code_ = v;
    Q_EMIT changed();
}

UnitModel UnitFormViewModel::toSave() const {
    UnitModel out;
    if (isEdit()) out.id = unit_->id;
    out.name = name_.trimmed();
    out.code = code_.trimmed();
    return out;
}

void UnitFormViewModel::save() {
    if (saving_ || !cubit_) return;
    const S& s = S::current();
    codeError_.clear();
    nameError_ = name_.trimmed().isEmpty() ? s.invUnitNameRequired() : QString();
    if (code_.trimmed().isEmpty()) codeError_ = s.invUnitCodeRequired();
    if (!nameError_.isEmpty() || !codeError_.isEmpty()) {
        Q_EMIT changed();
        return;
    }
    // Locked before the code test: the test and the save are one step for the user.
    saving_ = true;
    Q_EMIT changed();
    auto run = [](std::shared_ptr<UnitDetailCubit> holder, UnitModel unit, bool create) -> QCoro::Task<UnitSaveOutcome> {
        if (create) {
            const std::optional<bool> duplicate = co_await holder->isDuplicateCode(unit.code.value_or(QString()));
            if (!duplicate) co_return UnitSaveOutcome::checkFailed;
            if (*duplicate) co_return UnitSaveOutcome::duplicate;
        }
        const bool saved = co_await holder->saveUnit(std::move(unit));
        co_return saved ? UnitSaveOutcome::saved : UnitSaveOutcome::refused;
    };
    startBound(this, run(cubit_, toSave(), !isEdit()), [this](UnitSaveOutcome outcome) {
        saving_ = false;
        const S& texts = S::current();
        switch (outcome) {
        case UnitSaveOutcome::saved:
            Q_EMIT changed();
            Q_EMIT closeRequested();
            return;
        case UnitSaveOutcome::duplicate:
            codeError_ = texts.invUnitCodeDuplicate();
            break;
        case UnitSaveOutcome::checkFailed:
            showMasterDataError(toasts_, duplicateCheckFailedText());
            break;
        case UnitSaveOutcome::refused:
            showMasterDataError(toasts_, texts.invUnitSaveFailed());
            break;
        }
        Q_EMIT changed();
    }, QStringLiteral("unit save"));
}

}  // namespace pos::inventory
