#pragma once
// Customers through one repository: over the customer-relations interface when that back end
// is switched on, else over the back office's own (which cannot create customers).
#include "data/remote/customer_api.h"

#include <stdexcept>

namespace pos {

class CustomerRepository {
public:
    static constexpr qint64 kPageSize = 20;
    virtual ~CustomerRepository() = default;
    virtual QCoro::Task<BaseResponse<Customer>> createCustomer(Customer customer) = 0;
    virtual QCoro::Task<BaseResponse<Customer>> updateCustomer(UpdateCustomerRequest request) = 0;
    virtual QCoro::Task<BaseResponse<PaginationResponse<Customer>>> getCustomers(std::optional<QString> filter,
                                                                                 std::optional<QString> order,
                                                                                 qint64 pageIndex) = 0;
    virtual QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString code) = 0;
};

class CustomerRepositoryImpl final : public CustomerRepository {
public:
    explicit CustomerRepositoryImpl(std::shared_ptr<CustomerApi> api) : api_(std::move(api)) {}
    QCoro::Task<BaseResponse<Customer>> createCustomer(Customer c) override { return api_->createCustomer(c.toJson()); }
    QCoro::Task<BaseResponse<Customer>> updateCustomer(UpdateCustomerRequest r) override {
        return api_->updateCustomer(r.toJson());
    }
    QCoro::Task<BaseResponse<PaginationResponse<Customer>>> getCustomers(std::optional<QString> filter,
                                                                         std::optional<QString> order,
                                                                         qint64 pageIndex) override {
        return api_->getCustomers(kPageSize, pageIndex, std::move(order), std::move(filter));
    }
    QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString code) override {
        return api_->getCustomerByCode(std::move(code));
    }

private:
    std::shared_ptr<CustomerApi> api_;
};

class CustomerRepositoryImplV1 final : public CustomerRepository {
public:
    explicit CustomerRepositoryImplV1(std::shared_ptr<CustomerApiV1> api) : api_(std::move(api)) {}
    QCoro::Task<BaseResponse<Customer>> createCustomer(Customer) override {
        throw std::logic_error("not implemented: customers are created only in the customer-relations back end");
    }
    QCoro::Task<BaseResponse<Customer>> updateCustomer(UpdateCustomerRequest r) override {
        return api_->updateCustomer(r.toJson());
    }
    QCoro::Task<BaseResponse<PaginationResponse<Customer>>> getCustomers(std::optional<QString> filter,
                                                                         std::optional<QString> order,
                                                                         qint64 pageIndex) override {
        return api_->getCustomers(kPageSize, pageIndex, std::move(order), std::move(filter));
    }
    QCoro::Task<BaseResponse<Customer>> getCustomerByCode(QString code) override {
        return api_->getCustomerByCode(std::move(code));
    }

private:
    std::shared_ptr<CustomerApiV1> api_;
};

}  // namespace pos
