#include "data/remote/customer_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "order_api_support.h"

#include <gtest/gtest.h>

namespace pos {
namespace {

using test::run;

TEST(CustomerRecords, UpdateWritesEveryKey) {
    UpdateCustomerRequest r{.id = "cus-1", .firstName = "Lan"};
    EXPECT_EQ(
        json::dump(r.toJson()),
        R"({"id":"cus-1","firstName":"Lan","lastName":null,"phoneNumber":null,"dob":null,"gender":null,"note":null,"email":null})");
    r.gender = Gender::other;
    EXPECT_EQ(json::toUnordered(r.toJson())["gender"], 2);
}

class CustomerApiTest : public test::DemoApiTest {};

TEST_F(CustomerApiTest, CustomerRelationsAndBackOfficeForms) {
    CustomerRepositoryImpl crm(std::make_shared<CustomerApi>(client));
    CustomerRepositoryImplV1 office(std::make_shared<CustomerApiV1>(client));
    EXPECT_EQ(run(crm.getCustomerByCode("C0001")).data->id, "cus-1");
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/customers/code/C0001");
    EXPECT_EQ(run(office.getCustomerByCode("C0002")).data->id, "cus-2");
    EXPECT_EQ(last()["path"], "/api/v1/kiosk/customers/C0002");

    const auto page = run(crm.getCustomers(std::nullopt, QString("ASC"), 1));
    EXPECT_EQ(last()["target"], "/api/v1/kiosk/customers?pageSize=20&pageIndex=1&order=ASC");
    EXPECT_EQ(page.data->total, 2);
    EXPECT_EQ(run(office.getCustomers(QString("Lan"), std::nullopt, 1)).data->data->size(), 1u);

    Customer fresh;
    fresh.firstName = "Hoa";
    fresh.phoneNumber = "0987654321";
    const auto made = run(crm.createCustomer(fresh));
    ASSERT_TRUE(made.data);
    EXPECT_EQ(test::errorCodeOf(crm.createCustomer(fresh)), "phone_exists");

    demo.reset();
    EXPECT_THROW(run(office.createCustomer(fresh)), std::logic_error);
    EXPECT_TRUE(demo.requests().empty()) << "nothing is sent";

    const auto updated = run(office.updateCustomer({.id = "cus-2", .firstName = "Minh", .lastName = "Trần"}));
    EXPECT_TRUE(lastBody()["dob"].is_null());
    EXPECT_TRUE(lastBody()["gender"].is_null());
    EXPECT_EQ(updated.data->fullName, "Trần Minh");
    EXPECT_EQ(test::errorCodeOf(office.updateCustomer({.id = "nobody"})), "customer_not_found");
}

TEST_F(CustomerApiTest, GiftCardsAndCodes) {
    GiftCardRepositoryImpl repo(std::make_shared<GiftCardApi>(client, demo.baseUrl()));
    const auto page = run(repo.getGiftCards(QString("300"), std::nullopt, 1));
    EXPECT_EQ(last()["target"], "/api/v1/kiosk/gift-card?pageSize=20&pageIndex=1&filter=300");
    ASSERT_EQ(page.data->data->size(), 1u);
    EXPECT_EQ(page.data->data->front().price, 30000000) << "300.000đ in cents at the dong shop";
    const auto code = run(repo.getGiftCardCode("GIFT-0001"));
    EXPECT_EQ(code.data->remainingBalance, 7500000);
    ASSERT_TRUE(code.data->giftCard);
    EXPECT_EQ(code.data->giftCard->id, "gc-100");
    EXPECT_EQ(test::errorCodeOf(repo.getGiftCardCode("GIFT-9999")), "gift_card_code_not_found");
    envelopeOnce("GET", "/api/v1/kiosk/gift-card", {{"data", "x"}, {"isSuccess", true}});
    EXPECT_THROW(run(repo.getGiftCards({}, {}, 1)), json::ReadError) << "a page must be an object";
}

}  // namespace
}  // namespace pos
