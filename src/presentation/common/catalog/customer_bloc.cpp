#include "presentation/common/catalog/customer_bloc.h"

#include "common/log/logger.h"
#include "common/utils/phone_utils.h"
#include "common/utils/string_utils.h"
#include "data/repositories/customer_repository.h"
#include "presentation/mixins/error_handler_mixin.h"

#include <algorithm>

namespace pos {

QCoro::Task<BaseResponse<PaginationResponse<Customer>>> CustomerInteractorImpl::getCustomers(QString filter, QString order,
                                                                                             qint64 pageIndex, qint64) {
    // The repository asks for its fixed page size, the same 20 as the list.
    co_return co_await repository_->getCustomers(std::optional<QString>(filter), std::optional<QString>(order), pageIndex);
}

QCoro::Task<BaseResponse<Customer>> CustomerInteractorImpl::createCustomer(Customer customer) {
    co_return co_await repository_->createCustomer(std::move(customer));
}

QCoro::Task<BaseResponse<Customer>> CustomerInteractorImpl::updateCustomer(UpdateCustomerRequest request) {
    co_return co_await repository_->updateCustomer(std::move(request));
}

CustomerState CustomerState::copyWith(const Patch& p) const {
    CustomerState s = *this;
    if (p.filter) s.filter = *p.filter;
    if (p.hasReachMax) s.hasReachMax = *p.hasReachMax;
    if (p.mapCustomers) s.mapCustomers = *p.mapCustomers;
    if (p.page) s.page = *p.page;
    if (p.status) s.status = *p.status;
    return s;
}

CustomerGroups groupCustomers(CustomerGroups groups, const std::vector<Customer>& page) {
    for (const Customer& c : page) {
        const QString letter = StringUtils::getFirstCharacter(c.firstName.value_or(QString()));
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == letter; });
        if (group == groups.end()) {
            groups.emplace_back(letter, std::vector<Customer>{c});
        } else if (std::find(group->second.begin(), group->second.end(), c) == group->second.end()) {
            group->second.push_back(c);
        }
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return PhoneNumberStringExt::compare(a.first, b.first) < 0; });
    return groups;
}

CustomerBloc::CustomerBloc(std::shared_ptr<CustomerInteractor> interactor, std::chrono::milliseconds debounce)
    : Bloc(CustomerState{}, QStringLiteral("CustomerBloc")), interactor_(std::move(interactor)) {
    on<GetCustomersEvent>([this](GetCustomersEvent e, Emitter<CustomerState> emit) { return getCustomers(std::move(e), emit); },
                          EventPolicy::debounce(debounce));
    on<SetCustomerFilterEvent>([this](SetCustomerFilterEvent e, Emitter<CustomerState> emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.filter = e.filter}));
        add(GetCustomersEvent{.page = 1});
        co_return;
    });
    on<CreateCustomerEvent>(
        [this](CreateCustomerEvent e, Emitter<CustomerState> emit) { return createCustomer(std::move(e), emit); });
    on<UpdateCustomerEvent>(
        [this](UpdateCustomerEvent e, Emitter<CustomerState> emit) { return updateCustomer(std::move(e), emit); });
}

QCoro::Task<> CustomerBloc::getCustomers(GetCustomersEvent e, Emitter<CustomerState> emit) {
    const qint64 page = e.page.value_or(state().page + 1);
    const bool first = page == 1;
    if (first) emit(state().copyWith({.status = ListStatus::loading}));
    std::optional<QString> error;
    try {
        const QString filter = state().filter;
        const auto reply = co_await interactor_->getCustomers(filter, sortOrderText(Sort::asc), page, kListPageSize);
        const ListPage<Customer> got = listPageOf(reply);
        CustomerGroups merged = groupCustomers(first ? CustomerGroups{} : state().mapCustomers, got.rows);
        qint64 held = 0;
        for (const auto& g : merged) held += qint64(g.second.size());
        const bool reachMax = listReachedEnd(got.total, held, got.rows.empty());
        emit(state().copyWith({.hasReachMax = reachMax, .mapCustomers = merged, .page = page, .status = ListStatus::success}));
        if (e.callback) e.callback(std::nullopt);
        co_return;
    } catch (...) {
        logger().e(QStringLiteral("Loading the customers failed"), std::current_exception());
        error = describeException(std::current_exception());
    }
    if (e.callback) e.callback(error);
    emit(state().copyWith({.status = ListStatus::failure}));
}

QCoro::Task<> CustomerBloc::createCustomer(CreateCustomerEvent e, Emitter<CustomerState>) {
    std::exception_ptr failure;
    try {
        const auto reply = co_await interactor_->createCustomer(e.customer);
        if (!reply.data) {
            if (e.callback) e.callback(QStringLiteral("error"));
            co_return;
        }
        if (e.callback) e.callback(std::nullopt);
        if (!isClosed()) add(GetCustomersEvent{.page = 1});
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    const auto callback = e.callback;
    ErrorHandling handling;
    handling.callback = [callback](const QString& code) {
        if (callback) callback(code);
    };
    ErrorHandlerMixin().handleError(failure, handling);
}

QCoro::Task<> CustomerBloc::updateCustomer(UpdateCustomerEvent e, Emitter<CustomerState>) {
    std::exception_ptr failure;
    try {
        const auto reply = co_await interactor_->updateCustomer(e.request);
        if (!reply.data) {
            if (e.callback) e.callback(QStringLiteral("error"), std::nullopt);
            co_return;
        }
        if (e.callback) e.callback(std::nullopt, *reply.data);
        if (!isClosed()) add(GetCustomersEvent{.page = 1});
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    const auto callback = e.callback;
    ErrorHandling handling;
    handling.callback = [callback](const QString& code) {
        if (callback) callback(code, std::nullopt);
    };
    ErrorHandlerMixin().handleError(failure, handling);
}

}  // namespace pos
