#pragma once
// The onboarding screen's logic: the login form (brand code, masked phone number, PIN), the shop
// list, and what a change of the signed-in user's state shows (loading overlay, error toasts,
// the start-shift screen). QML only lays the screen out and binds to these properties.
//
// The holders come from the registry (UserCubit, and SettingCubit for the version label).
#include "common/core/state_holder.h"
#include "presentation/common/user/user_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <memory>

namespace pos {

class ToastCenter;
class SettingCubit;
class OnboardingViewModel;

// One shop of the choice list (typed for QML, see common/core/gadget_rows.h).
struct OnboardingShopRow {
    Q_GADGET
    QML_VALUE_TYPE(onboardingShopRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
public:
    QString id;
    QString name;
    bool operator==(const OnboardingShopRow&) const = default;
};

// The screen's texts in the language in force, one property each (re-read on `changed`).
class OnboardingTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString welcome READ welcome NOTIFY changed FINAL)
    Q_PROPERTY(QString description READ description NOTIFY changed FINAL)
    Q_PROPERTY(QString brandTitle READ brandTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString brandHint READ brandHint NOTIFY changed FINAL)
    Q_PROPERTY(QString phoneTitle READ phoneTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString phoneHint READ phoneHint NOTIFY changed FINAL)
    Q_PROPERTY(QString pinTitle READ pinTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString pinHint READ pinHint NOTIFY changed FINAL)
    Q_PROPERTY(QString enter READ enter NOTIFY changed FINAL)
    Q_PROPERTY(QString chooseShop READ chooseShop NOTIFY changed FINAL)
    Q_PROPERTY(QString reload READ reload NOTIFY changed FINAL)
public:
    explicit OnboardingTexts(const OnboardingViewModel& vm) : QObject(nullptr), vm_(vm) {}
    QString welcome() const;
    QString description() const;
    QString brandTitle() const;
    QString brandHint() const;
    QString phoneTitle() const;
    QString phoneHint() const;
    QString pinTitle() const;
    QString pinHint() const;
    QString enter() const;
    QString chooseShop() const;
    QString reload() const;

Q_SIGNALS:
    void changed();

private:
    const OnboardingViewModel& vm_;
};

class OnboardingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString step READ step NOTIFY stateChanged FINAL)  // "login", "chooseShop" or "done"
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged FINAL)
    Q_PROPERTY(QVariantList shops READ shops NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool shopsEmpty READ shopsEmpty NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString brandCode READ brandCode WRITE setBrandCode NOTIFY formChanged FINAL)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY formChanged FINAL)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY formChanged FINAL)
    Q_PROPERTY(bool pinHidden READ pinHidden NOTIFY formChanged FINAL)
    Q_PROPERTY(QString brandError READ brandError NOTIFY formChanged FINAL)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY formChanged FINAL)
    Q_PROPERTY(QString pinError READ pinError NOTIFY formChanged FINAL)
    Q_PROPERTY(QStringList phoneSuggestions READ phoneSuggestions NOTIFY formChanged FINAL)
    Q_PROPERTY(QString versionText READ versionText NOTIFY textsChanged FINAL)
    Q_PROPERTY(pos::OnboardingTexts* texts READ texts CONSTANT FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
public:
    explicit OnboardingViewModel(QObject* parent = nullptr);
    OnboardingViewModel(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> setting, QObject* parent = nullptr);
    ~OnboardingViewModel() override;

    QString step() const;
    bool busy() const;
    QVariantList shops() const;
    bool shopsEmpty() const;
    QString brandCode() const { return brand_; }
    void setBrandCode(const QString& v);
    QString phone() const { return phone_; }
    void setPhone(const QString& v);  // masked "(000)-000-0000" as it is typed
    QString pin() const { return pin_; }
    void setPin(const QString& v);  // digits only
    bool pinHidden() const { return pinHidden_; }
    QString brandError() const { return brandError_; }
    QString phoneError() const { return phoneError_; }
    QString pinError() const { return pinError_; }
    QStringList phoneSuggestions() const;
    QString versionText() const;
    OnboardingTexts* texts() const { return texts_.get(); }
    QObject* toasts() const;
    void setToasts(QObject* t);

    // After the screen's first layout: the screen always starts signed out.
    Q_INVOKABLE void start();
    // Validates the form and sends the first sign-in step; false when a field is invalid.
    Q_INVOKABLE bool submit();
    Q_INVOKABLE void chooseShop(int index);
    // The shop list is empty: back to the login form, typed values kept.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void togglePinHidden();
    Q_INVOKABLE void choosePhoneSuggestion(const QString& digits);

    // A brand code goes into the portal's address: letters, digits and hyphens only.
    static bool isValidBrandCode(const QString& code);

Q_SIGNALS:
    void stateChanged();
    void formChanged();
    void textsChanged();
    void toastsChanged();

private:
    void onState(const UserState& s);
    void showError(const QString& message);

    std::unique_ptr<OnboardingTexts> texts_ = std::make_unique<OnboardingTexts>(*this);
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SettingCubit> setting_;
    Subscription userSub_, settingSub_;
    QPointer<QObject> toasts_;
    UserStatus lastStatus_ = UserStatus::initial;
    StepAuth lastStep_ = StepAuth::login;
    bool backToLogin_ = false;  // "Reload" on an empty shop list
    QString brand_, phone_, pin_;
    bool pinHidden_ = true;
    QString brandError_, phoneError_, pinError_;
    std::vector<QString> rememberedPhones_;
};

}  // namespace pos
