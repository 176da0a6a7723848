#include "presentation/features/cart/customer_form_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/clock.h"
#include "common/core/json.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "common/utils/validator.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/cart/cart_lines.h"
#include "presentation/features/cart/cart_toast.h"
#include "presentation/common/catalog/customer_list_view_model.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/registry_lookup.h"

namespace pos {

namespace {
constexpr const char* kCustomerFormViewModelScreen = "Customer form";

constexpr EnumEntry<CustomerErrorType> kErrorNames[] = {
    {CustomerErrorType::duplicate_phone_number, "duplicate_phone_number"},
    {CustomerErrorType::duplicate_email, "duplicate_email"},
    {CustomerErrorType::not_allowed_change_phone_number, "not_allowed_change_phone_number"},
    // The customer service names a taken phone number this way too; the cashier must read why
    // the customer was not saved rather than a network failure.
    {CustomerErrorType::duplicate_phone_number, "phone_exists"},
};

const QStringList& fieldNames() {
    static const QStringList names{QStringLiteral("email"),    QStringLiteral("phoneNumber"), QStringLiteral("firstName"),
                                   QStringLiteral("lastName"), QStringLiteral("dob"),         QStringLiteral("note")};
    return names;
}

QDate today() { return appClock().now().toQDateTime().toLocalTime().date(); }
}  // namespace

std::optional<CustomerErrorType> customerErrorTypeFromString(const QString& text) { return enumFromString(kErrorNames, text); }

QString customerErrorMessage(const QString& text) {
    const S& s = S::current();
    if (const auto t = customerErrorTypeFromString(text)) {
        switch (*t) {
        case CustomerErrorType::duplicate_phone_number: return s.duplicatedPhoneNumber();
        case CustomerErrorType::duplicate_email: return s.duplicatedEmail();
        case CustomerErrorType::not_allowed_change_phone_number: return s.notAllowedToChangePhoneNumber();
        }
    }
    return s.networkFailed();
}

namespace CustomerFormRules {

std::optional<QString> fieldError(const QString& field, const CustomerFormValues& v, bool checkPhone) {
    if (field == QLatin1String("email")) {
        if (const auto e = Validator::required(std::optional<QString>(v.email))) return e;
        return Validator::emailFormat(v.email);
    }
    if (field == QLatin1String("phoneNumber")) {
        if (!checkPhone) return std::nullopt;
        if (const auto e = Validator::required(std::optional<QString>(v.phone))) return e;
        return Validator::validateMobile(v.phone);
    }
    if (field == QLatin1String("firstName")) return Validator::required(std::optional<QString>(v.firstName));
    if (field == QLatin1String("lastName")) return Validator::required(std::optional<QString>(v.lastName));
    // Date of birth, gender and note are optional; their limits are kept as they are set.
    return std::nullopt;
}

Customer build(const CustomerFormValues& v, const std::optional<QString>& id) {
    Customer c;
    c.id = id;
    c.firstName = v.firstName.trimmed();
    c.lastName = v.lastName.trimmed();
    c.email = v.email.trimmed();
    c.note = v.note;
    c.phoneNumber = getOnlyNumbers(v.phone);
    if (v.dob.isValid()) c.dob = DateTime::local(v.dob.year(), v.dob.month(), v.dob.day());
    if (v.gender >= 0) c.gender = genderFromNumber(v.gender);
    return c;
}

}  // namespace CustomerFormRules

CustomerFormViewModel::CustomerFormViewModel(QObject* parent) : QObject(parent) {
    messages::addLanguageListener(this, [this] { Q_EMIT formChanged(); });
}

CustomerFormViewModel::~CustomerFormViewModel() {
    messages::removeLanguageListener(this);
    // A save still running when the sheet goes leaves no overlay behind.
    if (busy_) LoadingOverlay::instance().hide();
}

void CustomerFormViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void CustomerFormViewModel::setList(CustomerListViewModel* list) {
    if (list_ == list) return;
    list_ = list;
    fill();
    Q_EMIT formChanged();
}

void CustomerFormViewModel::setCustomerId(const QString& id) {
    if (customerId_ == id) return;
    customerId_ = id;
    fill();
    Q_EMIT formChanged();
}

void CustomerFormViewModel::fill() {
    original_ = list_ && !customerId_.isEmpty() ? list_->customer(customerId_) : std::nullopt;
    if (!original_) return;
    const Customer& c = *original_;
    v_.email = c.email.value_or(QString());
    v_.phone = CartLines::maskedPhone(c.phoneNumber.value_or(QString()));
    v_.firstName = c.firstName.value_or(QString());
    v_.lastName = c.lastName.value_or(QString());
    v_.note = c.note.value_or(QString());
    v_.dob = c.dob ? c.dob->toQDateTime().toLocalTime().date() : QDate();
    v_.gender = c.gender ? int(toNumber(*c.gender)) : -1;
}

bool CustomerFormViewModel::canEditCustomer() const {
    const auto user = fromRegistry<UserCubit>(kCustomerFormViewModelScreen);
    return user && user->state().user && UserExt::canEditCustomer(*user->state().user);
}

QVariant CustomerFormViewModel::dob() const { return v_.dob.isValid() ? QVariant(v_.dob.startOfDay()) : QVariant(); }

QString CustomerFormViewModel::dobText() const {
    if (!v_.dob.isValid()) return {};
    return DateTimeUtils::getDate(DateTime::local(v_.dob.year(), v_.dob.month(), v_.dob.day()));
}

QVariant CustomerFormViewModel::gender() const { return v_.gender >= 0 ? QVariant(v_.gender) : QVariant(); }

QList<KitOption> CustomerFormViewModel::genders() const {
    const S& s = S::current();
    return {KitOption{s.male(), 0}, KitOption{s.female(), 1}, KitOption{s.other(), 2}};
}

QString CustomerFormViewModel::errorOf(const QString& field) const {
    const bool shown = tried_ || touched_.contains(field);
    const auto e = shown ? CustomerFormRules::fieldError(field, v_, phoneEnabled()) : std::nullopt;
    return e.value_or(QString());
}

QVariantMap CustomerFormViewModel::errors() const {
    QVariantMap out;
    for (const QString& f : fieldNames()) out.insert(f, errorOf(f));
    return out;
}

QString CustomerFormViewModel::initials() const { return original_ ? CustomerExt::avatarString(*original_) : QString(); }
QString CustomerFormViewModel::name() const { return original_ ? CustomerExt::name(*original_) : QString(); }
QString CustomerFormViewModel::contact() const { return original_ ? CustomerExt::descriptionInfo(*original_) : QString(); }

void CustomerFormViewModel::setField(const QString& field, const QString& text) {
    if (!enableForm()) return;
    if (field == QLatin1String("email")) {
        v_.email = text;
    } else if (field == QLatin1String("phoneNumber")) {
        if (!phoneEnabled()) return;
        v_.phone = text;
    } else if (field == QLatin1String("firstName")) {
        v_.firstName = text.left(CustomerFormRules::kNameMax);
    } else if (field == QLatin1String("lastName")) {
        v_.lastName = text.left(CustomerFormRules::kNameMax);
    } else if (field == QLatin1String("note")) {
        v_.note = text.left(CustomerFormRules::kNoteMax);
    } else {
        return;
    }
    touched_.insert(field);
    Q_EMIT formChanged();
}

void CustomerFormViewModel::setDob(const QVariant& date) {
    if (!enableForm()) return;
    QDate d = date.toDate();
    if (!d.isValid() && date.canConvert<QDateTime>()) d = date.toDateTime().toLocalTime().date();
    // A day after today cannot be a birthday: the previous choice stays.
    if (d.isValid() && d > today()) return;
    v_.dob = d;
    touched_.insert(QStringLiteral("dob"));
    Q_EMIT formChanged();
}

void CustomerFormViewModel::setGender(const QVariant& value) {
    if (!enableForm()) return;
    bool ok = false;
    const int g = value.toInt(&ok);
    v_.gender = ok && g >= 0 && g <= 2 ? g : -1;
    Q_EMIT formChanged();
}

bool CustomerFormViewModel::confirm() {
    if (busy_ || !enableForm() || !list_ || !list_->bloc()) return false;
    tried_ = true;
    bool valid = true;
    for (const QString& f : fieldNames())
        if (CustomerFormRules::fieldError(f, v_, phoneEnabled())) valid = false;
    Q_EMIT formChanged();
    if (!valid) return false;

    busy_ = true;
    Q_EMIT formChanged();
    LoadingOverlay::instance().show();
    const Customer built = CustomerFormRules::build(v_, editMode() ? std::optional<QString>(customerId_) : std::nullopt);
    if (!editMode()) {
        const auto done = boundCallback(this, [this](std::optional<QString> error) { finish(error, std::nullopt); });
        list_->bloc()->add(CreateCustomerEvent{built, done});
        return true;
    }
    UpdateCustomerRequest r;
    r.id = built.id;
    r.firstName = built.firstName;
    r.lastName = built.lastName;
    // The phone cannot change here: the number shown is sent back as its digits.
    r.phoneNumber = built.phoneNumber;
    r.dob = built.dob;
    r.gender = built.gender;
    r.note = built.note;
    r.email = built.email;
    const auto done = boundCallback(this, [this](std::optional<QString> error, std::optional<Customer> updated) {
        finish(error ? error : (updated ? std::nullopt : std::optional<QString>(QStringLiteral("error"))), updated);
    });
    list_->bloc()->add(UpdateCustomerEvent{r, done});
    return true;
}

void CustomerFormViewModel::finish(const std::optional<QString>& error, const std::optional<Customer>& updated) {
    LoadingOverlay::instance().hide();
    busy_ = false;
    Q_EMIT formChanged();
    if (error) {
        // What was typed stays for another try.
        showError(customerErrorMessage(*error));
        return;
    }
    if (updated) {
        // The carts take a customer equal to the one they hold as its removal: an update that
        // changed nothing leaves them alone instead of detaching the customer.
        const auto refreshes = [&updated](const std::optional<Customer>& held) {
            return held && held->id == updated->id && *held != *updated;
        };
        if (auto carts = fromRegistry<CartBloc>(kCustomerFormViewModelScreen); carts && refreshes(carts->customer()))
            carts->add(UpdateCustomerCartEvent{*updated});
        if (auto gc = fromRegistry<GCCartBloc>(kCustomerFormViewModelScreen); gc && refreshes(gc->customer()))
            gc->add(UpdateCustomerGCEvent{*updated});
        showSuccess(S::current().customerUpdatedSuccess());
    } else {
        showSuccess(S::current().customerCreateSuccess());
    }
    Q_EMIT saved();
}

void CustomerFormViewModel::showError(const QString& message) const { cart_toast::error(toasts_.data(), message); }

void CustomerFormViewModel::showSuccess(const QString& message) const { cart_toast::success(toasts_.data(), message); }

}  // namespace pos
