#pragma once
// The shop's customers for the customer pickers: a paged, searchable list grouped under index
// letters, and the creation and update of a customer. A new holder per screen. Page loads are
// debounced 500 ms and restart: fast typing asks once, and a first page started by a search
// silences the load of a further page.
#include "common/core/state_holder.h"
#include "data/models/catalog/sort.h"
#include "data/models/order/customer.h"
#include "data/remote/customer/update_customer_request.h"
#include "presentation/common/catalog/list_page.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class CustomerRepository;

class CustomerInteractor {
public:
    virtual ~CustomerInteractor() = default;
    virtual QCoro::Task<BaseResponse<PaginationResponse<Customer>>> getCustomers(QString filter, QString order, qint64 pageIndex,
                                                                                 qint64 pageSize) = 0;
    virtual QCoro::Task<BaseResponse<Customer>> createCustomer(Customer customer) = 0;
    virtual QCoro::Task<BaseResponse<Customer>> updateCustomer(UpdateCustomerRequest request) = 0;
};

class CustomerInteractorImpl final : public CustomerInteractor {
public:
    explicit CustomerInteractorImpl(std::shared_ptr<CustomerRepository> repository) : repository_(std::move(repository)) {}
    QCoro::Task<BaseResponse<PaginationResponse<Customer>>> getCustomers(QString filter, QString order, qint64 pageIndex,
                                                                         qint64 pageSize) override;
    QCoro::Task<BaseResponse<Customer>> createCustomer(Customer customer) override;
    QCoro::Task<BaseResponse<Customer>> updateCustomer(UpdateCustomerRequest request) override;

private:
    std::shared_ptr<CustomerRepository> repository_;
};

using CustomerGroups = std::vector<std::pair<QString, std::vector<Customer>>>;

struct CustomerState {
    CustomerGroups mapCustomers;  // by index letter, letters in order
    ListStatus status = ListStatus::initial;
    qint64 page = 0;  // the last page loaded
    qint64 pageSize = kListPageSize;
    bool hasReachMax = false;
    QString filter;
    Sort sort = Sort::asc;

    struct Patch {
        std::optional<QString> filter{};
        std::optional<bool> hasReachMax{};
        std::optional<CustomerGroups> mapCustomers{};
        std::optional<qint64> page{};
        std::optional<ListStatus> status{};
    };
    CustomerState copyWith(const Patch& p) const;
    bool operator==(const CustomerState&) const = default;
};

struct GetCustomersEvent {
    std::optional<qint64> page{};  // the next page when absent
    std::function<void(std::optional<QString> error)> callback{};
};
struct SetCustomerFilterEvent {
    QString filter;
};
struct CreateCustomerEvent {
    Customer customer;
    std::function<void(std::optional<QString> error)> callback{};
};
struct UpdateCustomerEvent {
    UpdateCustomerRequest request;
    std::function<void(std::optional<QString> error, std::optional<Customer> customer)> callback{};
};

// The customers of `page` added under their index letters to `groups`; equal customers are
// listed once, the first kept; the letters ordered without their accents.
CustomerGroups groupCustomers(CustomerGroups groups, const std::vector<Customer>& page);

class CustomerBloc : public Bloc<CustomerState> {
public:
    explicit CustomerBloc(std::shared_ptr<CustomerInteractor> interactor,
                          std::chrono::milliseconds debounce = std::chrono::milliseconds(500));

private:
    QCoro::Task<> getCustomers(GetCustomersEvent e, Emitter<CustomerState> emit);
    QCoro::Task<> createCustomer(CreateCustomerEvent e, Emitter<CustomerState> emit);
    QCoro::Task<> updateCustomer(UpdateCustomerEvent e, Emitter<CustomerState> emit);
    std::shared_ptr<CustomerInteractor> interactor_;
};

}  // namespace pos
