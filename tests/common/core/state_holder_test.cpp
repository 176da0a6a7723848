#include "common/core/state_holder.h"

#include "fakes/fake_clock.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace std::chrono_literals;

namespace {

struct CounterState {
    int value = 0;
    bool operator==(const CounterState&) const = default;
};

struct Increment {
    int by = 1;
    int waitMs = 0;
};
struct Load {
    int value;
    int waitMs;
};

class CounterBloc : public Bloc<CounterState> {
public:
    explicit CounterBloc(EventPolicy incrementPolicy, EventPolicy loadPolicy = EventPolicy::restartable())
        : Bloc(CounterState{}, QStringLiteral("CounterBloc")) {
        on<Increment>(
            [this](Increment e, Emitter<CounterState> emit) -> QCoro::Task<> {
                ++started;
                if (e.waitMs) co_await delay(std::chrono::milliseconds(e.waitMs));
                emit(CounterState{emit.state().value + e.by});
                order.push_back(e.by);
            },
            incrementPolicy);
        on<Load>(
            [](Load e, Emitter<CounterState> emit) -> QCoro::Task<> {
                co_await delay(std::chrono::milliseconds(e.waitMs));
                emit(CounterState{e.value});
            },
            loadPolicy);
    }
    int started = 0;
    std::vector<int> order;
};

}  // namespace

TEST(Cubit, EqualStatesAreNotEmittedTwiceAndCloseStopsEmits) {
    Cubit<CounterState> cubit(CounterState{});
    std::vector<int> seen;
    auto sub = cubit.listen([&](const CounterState& s) { seen.push_back(s.value); });
    cubit.emitState({1});
    cubit.emitState({1});
    cubit.emitState({2});
    cubit.close();
    cubit.emitState({3});
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(cubit.state().value, 2);
}

TEST(Bloc, SequentialRunsInArrivalOrderOneAtATime) {
    CounterBloc bloc(EventPolicy::sequential());
    bloc.add(Increment{1, 30});
    bloc.add(Increment{2, 0});
    bloc.add(Increment{3, 10});
    EXPECT_EQ(bloc.started, 1);
    ASSERT_TRUE(test::waitUntil([&] { return bloc.order.size() == 3; }));
    EXPECT_EQ(bloc.order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bloc.state().value, 6);
}

TEST(Bloc, DroppableIgnoresEventsWhileOneRuns) {
    CounterBloc bloc(EventPolicy::droppable());
    bloc.add(Increment{1, 30});
    bloc.add(Increment{5, 0});
    ASSERT_TRUE(test::waitUntil([&] { return bloc.runningHandlers() == 0; }));
    EXPECT_EQ(bloc.state().value, 1);
    bloc.add(Increment{5, 0});
    EXPECT_EQ(bloc.state().value, 6);
}

TEST(Bloc, ConcurrentStartsEveryEventAtOnce) {
    CounterBloc bloc(EventPolicy::concurrent());
    bloc.add(Increment{1, 40});
    bloc.add(Increment{2, 10});
    EXPECT_EQ(bloc.started, 2);
    ASSERT_TRUE(test::waitUntil([&] { return bloc.order.size() == 2; }));
    EXPECT_EQ(bloc.order, (std::vector<int>{2, 1}));
}

TEST(Bloc, RestartableSilencesTheEarlierHandler) {
    CounterBloc bloc(EventPolicy::concurrent(), EventPolicy::restartable());
    bloc.add(Load{10, 40});
    bloc.add(Load{20, 10});
    ASSERT_TRUE(test::waitUntil([&] { return bloc.runningHandlers() == 0; }));
    test::spin(20);
    EXPECT_EQ(bloc.state().value, 20);
}

TEST(Bloc, DebounceRunsOnlyTheLastEvent) {
    CounterBloc bloc(EventPolicy::concurrent(), EventPolicy::debounce(30ms));
    bloc.add(Load{1, 0});
    bloc.add(Load{2, 0});
    bloc.add(Load{3, 0});
    EXPECT_EQ(bloc.state().value, 0);
    ASSERT_TRUE(test::waitUntil([&] { return bloc.state().value != 0; }));
    test::spin(50);
    EXPECT_EQ(bloc.state().value, 3);
}

// The window is measured on the app clock: a test clock that drives its waits decides when the
// last event runs, to the millisecond, with no real time passing.
TEST(Bloc, DebounceWindowRunsOnTheAppClock) {
    test::ScopedFakeClock clock;
    clock->driveWaits();
    CounterBloc bloc(EventPolicy::concurrent(), EventPolicy::debounce(500ms));
    bloc.add(Load{1, 0});
    clock->advanceMs(300);
    bloc.add(Load{2, 0});  // starts the window again
    clock->advanceMs(499);
    test::spin(20);
    EXPECT_EQ(bloc.state().value, 0);
    clock->advanceMs(1);
    ASSERT_TRUE(test::waitUntil([&] { return bloc.runningHandlers() == 0 && bloc.state().value != 0; }));
    EXPECT_EQ(bloc.state().value, 2);
    EXPECT_EQ(clock->pendingWaits(), 0);
}

TEST(Bloc, ThrottleRunsTheFirstEventOfAWindow) {
    CounterBloc bloc(EventPolicy::throttle(200ms));
    bloc.add(Increment{1});
    bloc.add(Increment{10});
    EXPECT_EQ(bloc.state().value, 1);
}

TEST(Bloc, AFailingHandlerIsReportedAndTheBlocGoesOn) {
    struct Boom {};
    struct S {
        int v = 0;
        bool operator==(const S&) const = default;
    };
    struct Obs : StateHolderObserver {
        int errors = 0;
        void onError(const StateHolderBase&, std::exception_ptr) override { ++errors; }
    };
    auto obs = std::make_shared<Obs>();
    setStateHolderObserver(obs);
    Bloc<S> bloc(S{});
    bloc.on<Boom>([](Boom, Emitter<S>) -> QCoro::Task<> {
        throw std::runtime_error("boom");
        co_return;
    });
    bloc.add(Boom{});
    bloc.add(Boom{});
    EXPECT_EQ(obs->errors, 2);
    setStateHolderObserver(nullptr);
}

TEST(Bloc, EventsAfterCloseAreIgnoredAndRunningHandlersCannotEmit) {
    CounterBloc bloc(EventPolicy::concurrent());
    bloc.add(Increment{1, 20});
    bloc.close();
    bloc.add(Increment{1, 0});
    test::spin(40);
    EXPECT_EQ(bloc.state().value, 0);
    EXPECT_EQ(bloc.started, 1);
}

TEST(Bloc, ASharedHolderOutlivesItsLastOwnerUntilItsHandlersFinish) {
    auto bloc = std::make_shared<CounterBloc>(EventPolicy::sequential());
    std::weak_ptr<CounterBloc> weak = bloc;
    bloc->add(Increment{1, 20});
    bloc->add(Increment{2, 0});
    bloc.reset();
    EXPECT_FALSE(weak.expired());
    ASSERT_TRUE(test::waitUntil([&] { return weak.expired(); }));
}

TEST(TestSupport, AwaitRethrowsTheTasksError) {
    auto failing = []() -> QCoro::Task<int> {
        co_await delay(std::chrono::milliseconds(5));
        throw std::runtime_error("no paper");
    };
    EXPECT_THROW(test::await(failing()), std::runtime_error);
    auto fine = []() -> QCoro::Task<int> {
        co_await delay(std::chrono::milliseconds(5));
        co_return 7;
    };
    EXPECT_EQ(test::await(fine()), 7);
}
