// The customer and gift-card lists: pages, index letters, search restarts, sort, and the
// customer form's answers; and the home layout settings.
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/catalog/gift_card_bloc.h"
#include "presentation/common/catalog/home_config_cubit.h"

#include "catalog_test_support.h"
#include "fakes/fake_catalog.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace pos {
namespace {

Customer customer(const QString& id, std::optional<QString> firstName) {
    Customer c;
    c.id = id;
    c.firstName = std::move(firstName);
    return c;
}

template <class B>
void settle(B& bloc) {
    test::spin(40);  // past the debounce window of the tests
    test::waitUntil([&] { return bloc.runningHandlers() == 0; });
}

TEST(CustomerBlocTest, CustomersAreGroupedUnderIndexLettersInOrder) {
    const auto groups = groupCustomers(
        {}, {customer("1", QString::fromUtf8("Ánh")), customer("2", "anh"), customer("3", "3Q"), customer("4", "(none)"),
             customer("5", ""), customer("6", std::nullopt), customer("2", "anh"), customer("7", "Bao"), customer("8", "an")});
    std::vector<std::pair<QString, QStringList>> got;
    for (const auto& [letter, list] : groups) {
        QStringList ids;
        for (const auto& c : list) ids << *c.id;
        got.emplace_back(letter, ids);
    }
    const std::vector<std::pair<QString, QStringList>> expected{
        {"#", {"4", "5", "6"}}, {"3", {"3"}}, {QString::fromUtf8("Á"), {"1"}}, {"A", {"2", "8"}}, {"B", {"7"}}};
    EXPECT_EQ(got, expected) << "A and Á compare as equal keys; the first met stays first; repeats are listed once";
}

TEST(CustomerBlocTest, PagingToTheEnd) {
    auto interactor = std::make_shared<test::FakeCustomerInteractor>();
    interactor->source.total = 45;
    interactor->source.make = [](qint64 i) { return customer(QString::number(i), QString("C%1").arg(i)); };
    auto bloc = std::make_shared<CustomerBloc>(interactor, 10ms);
    struct Step {
        std::optional<qint64> page;
        qint64 pageAfter;
        int held;
        bool reachMax;
    };
    const std::vector<Step> steps{{1, 1, 20, false},
                                  {std::nullopt, 2, 40, false},
                                  {std::nullopt, 3, 45, false},
                                  {std::nullopt, 4, 45, true},
                                  {1, 1, 20, false}};
    for (const auto& s : steps) {
        std::optional<std::optional<QString>> answer;
        bloc->add(GetCustomersEvent{s.page, [&](std::optional<QString> e) { answer = e; }});
        ASSERT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
        int held = 0;
        for (const auto& g : bloc->state().mapCustomers) held += int(g.second.size());
        EXPECT_EQ(bloc->state().page, s.pageAfter);
        EXPECT_EQ(held, s.held) << "page " << s.pageAfter;
        EXPECT_EQ(bloc->state().hasReachMax, s.reachMax) << "page " << s.pageAfter;
        EXPECT_EQ(bloc->state().status, ListStatus::success);
    }
    EXPECT_EQ(interactor->source.requests, QStringList({"|ASC|1", "|ASC|2", "|ASC|3", "|ASC|4", "|ASC|1"}));
    bloc->close();
}

TEST(CustomerBlocTest, ASearchRestartsFromPageOneAndSilencesAFurtherPage) {
    auto interactor = std::make_shared<test::FakeCustomerInteractor>();
    interactor->source.total = 45;
    interactor->source.make = [](qint64 i) { return customer(QString::number(i), "C"); };
    auto bloc = std::make_shared<CustomerBloc>(interactor, 10ms);
    bloc->add(GetCustomersEvent{.page = 1});
    settle(*bloc);
    interactor->source.waitMs = 100;
    bloc->add(GetCustomersEvent{});  // page 2, slow
    test::spin(30);
    interactor->source.waitMs = 0;
    interactor->source.total = 3;
    bloc->add(SetCustomerFilterEvent{"an"});
    test::spin(200);
    settle(*bloc);
    int held = 0;
    for (const auto& g : bloc->state().mapCustomers) held += int(g.second.size());
    EXPECT_EQ(bloc->state().page, 1);
    EXPECT_EQ(held, 3) << "page 1 of the new search only";
    EXPECT_EQ(bloc->state().filter, QString("an"));
    EXPECT_EQ(interactor->source.requests.back(), QString("an|ASC|1"));
    bloc->close();
}

TEST(CustomerBlocTest, AFailedPageKeepsWhatWasHeld) {
    auto interactor = std::make_shared<test::FakeCustomerInteractor>();
    interactor->source.total = 45;
    interactor->source.make = [](qint64 i) { return customer(QString::number(i), "C"); };
    auto bloc = std::make_shared<CustomerBloc>(interactor, 10ms);
    bloc->add(GetCustomersEvent{.page = 1});
    settle(*bloc);
    interactor->source.fail = true;
    std::optional<std::optional<QString>> answer;
    bloc->add(GetCustomersEvent{std::nullopt, [&](std::optional<QString> e) { answer = e; }});
    ASSERT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->has_value());
    EXPECT_EQ(bloc->state().status, ListStatus::failure);
    EXPECT_EQ(bloc->state().page, 1);
    EXPECT_EQ(bloc->state().mapCustomers.size(), 1u);
    bloc->close();
}

TEST(CustomerBlocTest, CreateAndUpdateAnswerTheFormAndReloadTheFirstPage) {
    struct Case {
        std::optional<Customer> saved;
        std::exception_ptr failure;
        std::optional<QString> error;
        bool reloads;
    };
    const std::vector<Case> cases{
        {customer("n", "New"), nullptr, std::nullopt, true},
        {std::nullopt, nullptr, QString("error"), false},
        {std::nullopt, std::make_exception_ptr(std::logic_error("not implemented: customers")), QString("not implemented"),
         false},
    };
    for (const auto& c : cases) {
        for (const bool update : {false, true}) {
            auto interactor = std::make_shared<test::FakeCustomerInteractor>();
            interactor->saved = c.saved;
            interactor->saveFailure = c.failure;
            auto bloc = std::make_shared<CustomerBloc>(interactor, 10ms);
            std::optional<std::optional<QString>> answer;
            std::optional<Customer> updated;
            if (update) {
                bloc->add(UpdateCustomerEvent{UpdateCustomerRequest{}, [&](std::optional<QString> e, std::optional<Customer> u) {
                                                  answer = e;
                                                  updated = u;
                                              }});
            } else {
                bloc->add(CreateCustomerEvent{customer("n", "New"), [&](std::optional<QString> e) { answer = e; }});
            }
            ASSERT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
            settle(*bloc);
            EXPECT_EQ(answer->has_value(), c.error.has_value());
            if (c.error) {
                EXPECT_TRUE(answer->value().contains(*c.error)) << answer->value().toStdString();
            }
            if (update) {
                EXPECT_EQ(updated.has_value(), c.saved.has_value());
            }
            EXPECT_EQ(interactor->source.requests.size(), c.reloads ? 1 : 0);
            bloc->close();
        }
    }
}

TEST(GiftCardBlocTest, PagesKeepTheChosenSortAndASearchStartsAgain) {
    auto interactor = std::make_shared<test::FakeGiftCardInteractor>();
    interactor->source.total = 25;
    interactor->source.make = [](qint64 i) {
        GiftCard g;
        g.id = QString::number(i);
        return g;
    };
    auto bloc = std::make_shared<GiftCardBloc>(interactor, 10ms);
    bloc->add(GetGiftCardsEvent{});
    settle(*bloc);
    EXPECT_EQ(bloc->state().giftCards.size(), 20u);
    bloc->add(GetGiftCardsEvent{.page = 1, .sort = Sort::desc});
    settle(*bloc);
    EXPECT_EQ(bloc->currSort(), Sort::desc);
    bloc->add(GetGiftCardsEvent{});
    settle(*bloc);
    EXPECT_EQ(bloc->state().giftCards.size(), 25u);
    EXPECT_FALSE(bloc->state().hasReachMax);
    bloc->add(GetGiftCardsEvent{});
    settle(*bloc);
    EXPECT_TRUE(bloc->state().hasReachMax);
    bloc->add(SetGiftCardFilterEvent{"gold"});
    settle(*bloc);
    EXPECT_EQ(interactor->source.requests, QStringList({"|ASC|1", "|DESC|1", "|DESC|2", "|DESC|3", "gold|DESC|1"}));
    EXPECT_EQ(bloc->state().page, 1);
    bloc->close();
}

TEST(GiftCardBlocTest, FastCallsAskOnceForTheLast) {
    auto interactor = std::make_shared<test::FakeGiftCardInteractor>();
    interactor->source.make = [](qint64) { return GiftCard{}; };
    auto bloc = std::make_shared<GiftCardBloc>(interactor, 50ms);
    bloc->add(SetGiftCardFilterEvent{"g"});
    bloc->add(SetGiftCardFilterEvent{"go"});
    bloc->add(SetGiftCardFilterEvent{"gol"});
    test::spin(150);
    settle(*bloc);
    EXPECT_EQ(interactor->source.requests, QStringList({"gol|ASC|1"}));
    bloc->close();
}

TEST(HomeConfigCubitTest, TheStoredTileSizeAndItsFallbacks) {
    struct Case {
        std::optional<int> stored;
        bool smallDevice;
        HomeGridCount expected;
    };
    const std::vector<Case> cases{{std::nullopt, false, HomeGridCount::small},  // the stored default is 4
                                  {3, false, HomeGridCount::large},
                                  {2, true, HomeGridCount::larger},
                                  {7, false, HomeGridCount::small},
                                  {7, true, HomeGridCount::large}};
    for (const auto& c : cases) {
        auto data = std::make_shared<test::MemoryDataManager>();
        if (c.stored) data->saveHomeGridCount(*c.stored);
        HomeConfigCubit cubit(data, HomeConfigOptions{[&] { return c.smallDevice; }, [] { return true; }});
        cubit.setMode(HomeScreenMode::gift_card);
        cubit.getFromCached();
        EXPECT_EQ(cubit.state().gridCount, c.expected);
        EXPECT_TRUE(cubit.state().isV2);
        EXPECT_EQ(cubit.state().mode, HomeScreenMode::gift_card) << "the mode stays";
        EXPECT_EQ(data->getHomeGridCount(), c.stored.value_or(4)) << "not rewritten until a size is picked";
    }
}

TEST(HomeConfigCubitTest, APickedSizeSurvivesARestart) {
    auto data = std::make_shared<test::MemoryDataManager>();
    {
        HomeConfigCubit cubit(data);
        cubit.getFromCached();
        cubit.setGridCount(HomeGridCount::larger);
        EXPECT_EQ(cubit.state().gridCount, HomeGridCount::larger);
    }
    HomeConfigCubit again(data);
    again.getFromCached();
    EXPECT_EQ(again.state().gridCount, HomeGridCount::larger);
    EXPECT_EQ(again.state().mode, HomeScreenMode::cart);
}

}  // namespace
}  // namespace pos
