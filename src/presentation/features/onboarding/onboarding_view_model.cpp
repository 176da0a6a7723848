#include "presentation/features/onboarding/onboarding_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "shell/routes/app_navigate.h"

#include "common/core/async.h"
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/utils/brand_texts.h"
#include "common/utils/money_format.h"
#include "common/utils/validator.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/login_error_type.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"
#include "ui_core/utils/masked_text.h"

#include <QRegularExpression>

namespace pos {

namespace {
const S& s() { return S::isLoaded() ? S::current() : S::load(QStringLiteral("en_US")); }

}  // namespace

OnboardingViewModel::OnboardingViewModel(QObject* parent)
    : OnboardingViewModel(fromRegistry<UserCubit>("Sign-in"), fromRegistry<SettingCubit>("Sign-in"), parent) {}

OnboardingViewModel::OnboardingViewModel(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> setting, QObject* parent)
    : QObject(parent), user_(std::move(user)), setting_(std::move(setting)) {
    if (user_) {
        lastStatus_ = user_->state().status;
        lastStep_ = user_->state().step;
        userSub_ = user_->listen([this](const UserState& st) { onState(st); });
        const UserCache cache = user_->getUserCache();
        if (cache.brandCode) brand_ = *cache.brandCode;
        rememberedPhones_ = cache.phoneNumbers;
    }
    if (setting_) settingSub_ = setting_->listen([this](const SettingState&) { Q_EMIT textsChanged(); });
    messages::addLanguageListener(this, [this]() { Q_EMIT textsChanged(); });
    connect(this, &OnboardingViewModel::textsChanged, texts_.get(), &OnboardingTexts::changed);
}

OnboardingViewModel::~OnboardingViewModel() {
    messages::removeLanguageListener(this);
    LoadingOverlay::instance().hide();
}

QString OnboardingViewModel::step() const {
    if (!user_) return QStringLiteral("login");
    switch (user_->state().step) {
    case StepAuth::login: return QStringLiteral("login");
    case StepAuth::chooseShop: return backToLogin_ ? QStringLiteral("login") : QStringLiteral("chooseShop");
    case StepAuth::done: return QStringLiteral("done");
    }
    return QStringLiteral("login");
}

bool OnboardingViewModel::busy() const { return user_ && user_->state().status == UserStatus::loading; }

QVariantList OnboardingViewModel::shops() const {
    QVariantList out;
    if (!user_) return out;
    for (const Shop& shop : user_->state().shops)
        out.append(rowValue(OnboardingShopRow{shop.shopId.value_or(QString()), shop.shopName.value_or(QString())}));
    return out;
}

bool OnboardingViewModel::shopsEmpty() const { return !user_ || user_->state().shops.empty(); }

void OnboardingViewModel::setBrandCode(const QString& v) {
    if (v == brand_) return;
    brand_ = v;
    brandError_.clear();
    Q_EMIT formChanged();
}

void OnboardingViewModel::setPhone(const QString& v) {
    const QString masked = MaskedTextController::applyMask(QString::fromLatin1(MaskedTextController::kPhoneMask), v);
    phoneError_.clear();
    phone_ = masked;
    Q_EMIT formChanged();  // always: the field must show the masked text back
}

void OnboardingViewModel::setPin(const QString& v) {
    const QString digits = getOnlyNumbers(v);
    pinError_.clear();
    pin_ = digits;
    Q_EMIT formChanged();
}

QStringList OnboardingViewModel::phoneSuggestions() const {
    QStringList out;
    for (const QString& p : rememberedPhones_) {
        if (out.size() >= UserCache::kMaxPhoneNumbers) break;
        out << MaskedTextController::applyMask(QString::fromLatin1(MaskedTextController::kPhoneMask), p);
    }
    return out;
}

QString OnboardingViewModel::versionText() const {
    if (!setting_ || setting_->version().isEmpty()) return {};
    return s().versionValue(setting_->version());
}

QString OnboardingTexts::welcome() const { return s().welcome(brandName(s())); }
QString OnboardingTexts::description() const { return brandText(s().onboardingDesc(), s()); }
QString OnboardingTexts::brandTitle() const { return s().loginBrandCodeTitle(); }
QString OnboardingTexts::brandHint() const { return s().loginBrandCodeHint(); }
QString OnboardingTexts::phoneTitle() const { return s().loginUserNameTitle(); }
QString OnboardingTexts::phoneHint() const { return s().loginUserNameHint(); }
QString OnboardingTexts::pinTitle() const { return s().loginPasswordTitle(); }
QString OnboardingTexts::pinHint() const { return s().loginPasswordHint(); }
QString OnboardingTexts::enter() const { return s().enter(); }
QString OnboardingTexts::chooseShop() const { return s().chooseShop(); }
QString OnboardingTexts::reload() const { return s().reload(); }

QObject* OnboardingViewModel::toasts() const { return toasts_; }
void OnboardingViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

bool OnboardingViewModel::isValidBrandCode(const QString& code) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9-]+$"));
    return re.match(code).hasMatch();
}

void OnboardingViewModel::start() {
    if (!user_) return;
    spawn(user_->deleteToken(), QStringLiteral("onboarding sign-out"));
}

bool OnboardingViewModel::submit() {
    if (!user_ || busy()) return false;
    const QString brand = brand_.trimmed();
    brandError_ = Validator::required(std::optional<QString>(brand)).value_or(QString());
    if (brandError_.isEmpty() && !isValidBrandCode(brand)) brandError_ = s().loginTenantError();
    phoneError_ = Validator::required(std::optional<QString>(phone_)).value_or(QString());
    if (phoneError_.isEmpty()) phoneError_ = Validator::validateMobile(phone_).value_or(QString());
    pinError_ = Validator::required(std::optional<QString>(pin_)).value_or(QString());
    Q_EMIT formChanged();
    if (!brandError_.isEmpty() || !phoneError_.isEmpty() || !pinError_.isEmpty()) return false;

    backToLogin_ = false;
    auto callback = boundCallback(this, [this](std::optional<QString> error) {
        if (error) showError(loginErrorMessage(error));
    });
    spawn(user_->login(brand, getOnlyNumbers(phone_), pin_, callback), QStringLiteral("login"));
    return true;
}

void OnboardingViewModel::chooseShop(int index) {
    if (!user_ || busy()) return;
    const auto& list = user_->state().shops;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const Shop shop = list[static_cast<size_t>(index)];
    if (setting_) setting_->updateIncludedTax(shop.isPriceIncludedTax);
    spawn(user_->selectShop(shop), QStringLiteral("select shop"));
}

void OnboardingViewModel::reload() {
    if (backToLogin_) return;
    backToLogin_ = true;
    Q_EMIT stateChanged();
}

void OnboardingViewModel::togglePinHidden() {
    pinHidden_ = !pinHidden_;
    Q_EMIT formChanged();
}

void OnboardingViewModel::choosePhoneSuggestion(const QString& text) { setPhone(getOnlyNumbers(text)); }

void OnboardingViewModel::showError(const QString& message) {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message);
}

void OnboardingViewModel::onState(const UserState& st) {
    const bool changed = st.status != lastStatus_ || st.step != lastStep_;
    lastStatus_ = st.status;
    lastStep_ = st.step;
    if (st.step != StepAuth::chooseShop) backToLogin_ = false;
    Q_EMIT stateChanged();
    if (st.isFailure()) showError(loginErrorMessage(st.errorCode));
    if (!changed) return;
    if (st.status == UserStatus::loading)
        LoadingOverlay::instance().show();
    else
        LoadingOverlay::instance().hide();
    if (st.status == UserStatus::success && st.step == StepAuth::done)
        AppNavigate::pushReplacementNamed(QStringLiteral("/startShift"));
}

}  // namespace pos
