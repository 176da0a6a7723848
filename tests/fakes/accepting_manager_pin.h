#pragma once
// A PIN verifier that accepts every PIN as the given manager's and keeps what it was asked.
#include "presentation/widgets/verification/pin_verifier.h"

#include <QStringList>

namespace pos::test {

class AcceptingManagerPin final : public PinVerifier {
public:
    explicit AcceptingManagerPin(QString managerId) : managerId_(std::move(managerId)) {}
    QCoro::Task<PinCheck> check(VerifyPasswordType, QString pin) override {
        ++asked;
        pins << pin;
        PinCheck c;
        c.outcome = PinCheck::Outcome::accepted;
        c.managerId = managerId_;
        co_return c;
    }
    int asked = 0;
    QStringList pins;

private:
    QString managerId_;
};

}  // namespace pos::test
