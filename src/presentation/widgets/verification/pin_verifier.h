#pragma once
// The back-office check behind a PIN entry. One call per confirm: the answer carries everything
// the entry needs (the approving manager's id of THIS reply, or the message to show), so nothing
// about a previous check can leak into the next one.
//
// UserPinVerifier:
//   password       the signed-in user's own PIN (verify-password endpoint, read directly so a
//                  dropped connection is told apart from a refused PIN)
//   manager        UserCubit::verifyManager; the id comes from its reply only
//   switchAccount  UserCubit::switchAccount (the holder signs the new employee in)
#include "data/repositories/auth_repository.h"
#include "presentation/widgets/verification/verify_password_type.h"

#include <QCoroTask>
#include <QString>
#include <memory>

namespace pos {

class UserCubit;

struct PinCheck {
    enum class Outcome { accepted, refused, networkFailure };
    Outcome outcome = Outcome::refused;
    QString managerId;  // only for an accepted manager check
    QString message;    // the toast text when not accepted

    bool accepted() const { return outcome == Outcome::accepted; }
    bool operator==(const PinCheck&) const = default;
};

class PinVerifier {
public:
    virtual ~PinVerifier() = default;
    virtual QCoro::Task<PinCheck> check(VerifyPasswordType type, QString pin) = 0;
};

class UserPinVerifier final : public PinVerifier {
public:
    UserPinVerifier(std::shared_ptr<AuthRepository> auth, std::shared_ptr<UserCubit> user);
    QCoro::Task<PinCheck> check(VerifyPasswordType type, QString pin) override;

    // How a failed call of the own-PIN check reads: a refusal when the back office answered with
    // a client error, a network failure otherwise (no reply, time-out, server error).
    static PinCheck ownPinFailure(std::exception_ptr error);

private:
    QCoro::Task<PinCheck> checkOwn(QString pin);
    QCoro::Task<PinCheck> checkManager(QString pin);
    QCoro::Task<PinCheck> checkSwitch(QString pin);

    std::shared_ptr<AuthRepository> auth_;
    std::shared_ptr<UserCubit> user_;
};

}  // namespace pos
