#pragma once
// Our small state-holder library: Cubit (methods emit states) and Bloc (events, one handler per
// event type, each with its policy). States are immutable values replaced whole (copyWith);
// a state equal to the current one is not emitted again.
#include "common/core/async.h"
#include "common/core/clock.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace pos {

QString demangledTypeName(const std::type_info& type);

class StateHolderBase;

// Observer hook for logging every holder's events, changes and errors.
class StateHolderObserver {
public:
    virtual ~StateHolderObserver() = default;
    virtual void onCreate(const StateHolderBase&) {}
    virtual void onEvent(const StateHolderBase&, const QString& /*eventName*/) {}
    virtual void onChange(const StateHolderBase&) {}
    virtual void onError(const StateHolderBase&, std::exception_ptr) {}
    virtual void onClose(const StateHolderBase&) {}
};
void setStateHolderObserver(std::shared_ptr<StateHolderObserver> observer);
StateHolderObserver& stateHolderObserver();

// A listener registration; cancels itself when destroyed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::move(o.cancel_)) { o.cancel_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            cancel();
            cancel_ = std::move(o.cancel_);
            o.cancel_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { cancel(); }
    void cancel() {
        if (cancel_) {
            auto c = std::move(cancel_);
            cancel_ = nullptr;
            c();
        }
    }

private:
    std::function<void()> cancel_;
};

// A broadcast stream of values to any number of listeners.
template <class T>
class StateStream {
public:
    StateStream() : listeners_(std::make_shared<Map>()) {}
    Subscription listen(std::function<void(const T&)> fn) {
        const int id = next_++;
        (*listeners_)[id] = std::move(fn);
        std::weak_ptr<Map> weak = listeners_;
        return Subscription([weak, id]() {
            if (auto l = weak.lock()) l->erase(id);
        });
    }
    void add(const T& value) {
        const Map snapshot = *listeners_;  // listeners may unsubscribe while being called
        for (const auto& [id, fn] : snapshot)
            if (listeners_->count(id)) fn(value);
    }
    void clear() { listeners_->clear(); }
    size_t listenerCount() const { return listeners_->size(); }

private:
    using Map = std::map<int, std::function<void(const T&)>>;
    std::shared_ptr<Map> listeners_;
    int next_ = 0;
};

// Holders owned by a std::shared_ptr (the registry, screens) stay alive until their running
// handlers finish, so a handler may touch its holder after any wait.
class StateHolderBase : public QObject, public std::enable_shared_from_this<StateHolderBase> {
    Q_OBJECT
public:
    explicit StateHolderBase(QString name, QObject* parent = nullptr);
    ~StateHolderBase() override;
    bool isClosed() const { return closed_; }
    const QString& holderName() const { return name_; }
    virtual void close();

Q_SIGNALS:
    void stateChanged();
    void holderClosed();

protected:
    void notifyCreated();
    bool closed_ = false;
    QString name_;
    // Expires when the holder is destroyed; running handlers check it before touching it.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

template <class S>
class Cubit : public StateHolderBase {
public:
    using State = S;
    explicit Cubit(S initial, QString name = {}, QObject* parent = nullptr)
        : StateHolderBase(std::move(name), parent), state_(std::move(initial)) {
        notifyCreated();
    }

    const S& state() const { return state_; }
    Subscription listen(std::function<void(const S&)> fn) { return stream_.listen(std::move(fn)); }

    void close() override {
        if (closed_) return;
        StateHolderBase::close();
        stream_.clear();
    }

    // Replaces the state. After close() the call is ignored and logged.
    void emitState(S next) {
        if (closed_) {
            logger(lcApp()).w(QStringLiteral("%1: Cannot emit new states after calling close").arg(name_));
            return;
        }
        if (emitted_ && next == state_) return;
        state_ = std::move(next);
        emitted_ = true;
        stateHolderObserver().onChange(*this);
        stream_.add(state_);
        Q_EMIT stateChanged();
    }

protected:
    void reportError(std::exception_ptr error) { stateHolderObserver().onError(*this, error); }

private:
    S state_;
    bool emitted_ = false;
    StateStream<S> stream_;
};

// How a Bloc runs the events of one type.
struct EventPolicy {
    enum class Kind { Concurrent, Sequential, Droppable, Restartable, Debounce, Throttle };
    Kind kind = Kind::Concurrent;
    std::chrono::milliseconds window{0};

    static EventPolicy concurrent() { return {Kind::Concurrent, {}}; }
    // One at a time, in arrival order.
    static EventPolicy sequential() { return {Kind::Sequential, {}}; }
    // Ignored while one of the same type runs.
    static EventPolicy droppable() { return {Kind::Droppable, {}}; }
    // A new event silences the running one (its later emits are dropped) and starts at once.
    static EventPolicy restartable() { return {Kind::Restartable, {}}; }
    // Runs the last event once no new one came for the window (restartable after that). The
    // window is measured on the app clock (a test's fake clock may drive it).
    static EventPolicy debounce(std::chrono::milliseconds w) { return {Kind::Debounce, w}; }
    // Runs the first event, ignores the rest for the window.
    static EventPolicy throttle(std::chrono::milliseconds w) { return {Kind::Throttle, w}; }
};

// The emit handle a Bloc gives to one running handler.
template <class S>
class Emitter {
public:
    Emitter(Cubit<S>* holder, std::weak_ptr<int> life, std::shared_ptr<bool> active)
        : holder_(holder), life_(std::move(life)), active_(std::move(active)) {}
    void operator()(S state) const {
        if (!isDone()) holder_->emitState(std::move(state));
    }
    bool isDone() const { return life_.expired() || !*active_ || holder_->isClosed(); }
    // The holder's current state (only while not done).
    const S& state() const { return holder_->state(); }

private:
    Cubit<S>* holder_;
    std::weak_ptr<int> life_;
    std::shared_ptr<bool> active_;
};

template <class S>
class Bloc : public Cubit<S> {
public:
    using Cubit<S>::Cubit;

    template <class E>
    using Handler = std::function<QCoro::Task<>(E event, Emitter<S> emitter)>;

    // Registers the one handler of event type E.
    template <class E>
    void on(Handler<E> handler, EventPolicy policy = EventPolicy::concurrent()) {
        auto slot = std::make_unique<Slot>();
        slot->policy = policy;
        slot->run = [h = std::move(handler)](std::shared_ptr<void> event, Emitter<S> emitter) -> QCoro::Task<> {
            return h(*std::static_pointer_cast<E>(event), std::move(emitter));
        };
        slot->eventName = demangledTypeName(typeid(E));
        slots_[std::type_index(typeid(E))] = std::move(slot);
    }

    template <class E>
    void add(E event) {
        if (this->closed_) {
            logger(lcApp()).w(QStringLiteral("%1: Cannot add new events after calling close").arg(this->name_));
            return;
        }
        auto it = slots_.find(std::type_index(typeid(E)));
        if (it == slots_.end()) {
            logger(lcApp()).e(QStringLiteral("%1: no handler for %2").arg(this->name_, demangledTypeName(typeid(E))));
            return;
        }
        stateHolderObserver().onEvent(*this, it->second->eventName);
        dispatch(*it->second, std::make_shared<E>(std::move(event)));
    }

    // Number of handlers of any type running now (tests, shutdown).
    int runningHandlers() const {
        int n = 0;
        for (const auto& [k, s] : slots_) n += s->running;
        return n;
    }

private:
    struct Slot {
        EventPolicy policy;
        std::function<QCoro::Task<>(std::shared_ptr<void>, Emitter<S>)> run;
        QString eventName;
        int running = 0;
        std::deque<std::shared_ptr<void>> pending;
        std::shared_ptr<bool> current;
        std::unique_ptr<ClockWait> timer;  // the debounce window, measured on the app clock
        std::shared_ptr<void> debounced;
        qint64 lastStartMs = -1;
    };

    void dispatch(Slot& slot, std::shared_ptr<void> event) {
        using K = EventPolicy::Kind;
        switch (slot.policy.kind) {
        case K::Concurrent: start(slot, std::move(event)); break;
        case K::Sequential:
            if (slot.running > 0)
                slot.pending.push_back(std::move(event));
            else
                start(slot, std::move(event));
            break;
        case K::Droppable:
            if (slot.running == 0) start(slot, std::move(event));
            break;
        case K::Restartable: start(slot, std::move(event)); break;
        case K::Debounce:
            slot.debounced = std::move(event);
            if (!slot.timer) {
                std::weak_ptr<int> life = this->life_;
                slot.timer = appClock().makeWait([this, &slot, life]() {
                    if (!life.expired() && !this->closed_ && slot.debounced) start(slot, std::exchange(slot.debounced, nullptr));
                });
            }
            slot.timer->start(slot.policy.window);
            break;
        case K::Throttle: {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (slot.lastStartMs < 0 || now - slot.lastStartMs >= slot.policy.window.count()) {
                slot.lastStartMs = now;
                start(slot, std::move(event));
            }
            break;
        }
        }
    }

    void start(Slot& slot, std::shared_ptr<void> event) {
        using K = EventPolicy::Kind;
        auto active = std::make_shared<bool>(true);
        if (slot.policy.kind == K::Restartable || slot.policy.kind == K::Debounce) {
            if (slot.current) *slot.current = false;
            slot.current = active;
        }
        ++slot.running;
        spawn(runOne(&slot, std::move(event), active, this->weak_from_this().lock()), this->name_);
    }

    QCoro::Task<> runOne(Slot* slot, std::shared_ptr<void> event, std::shared_ptr<bool> active,
                         // Held by the coroutine's frame: the holder outlives its running handler.
                         [[maybe_unused]] std::shared_ptr<StateHolderBase> keepAlive) {
        std::weak_ptr<int> life = this->life_;
        try {
            co_await slot->run(std::move(event), Emitter<S>(this, life, active));
        } catch (...) {
            if (!life.expired()) {
                this->reportError(std::current_exception());
                logger(lcApp()).e(QStringLiteral("%1: handler of %2 failed").arg(this->name_, slot->eventName),
                                  std::current_exception());
            }
        }
        if (life.expired()) co_return;
        --slot->running;
        if (slot->policy.kind == EventPolicy::Kind::Sequential && !slot->pending.empty() && !this->closed_) {
            auto next = std::move(slot->pending.front());
            slot->pending.pop_front();
            start(*slot, std::move(next));
        }
    }

    std::unordered_map<std::type_index, std::unique_ptr<Slot>> slots_;
};

// Publishes a holder's current state to QML as a map, re-read on every change.
class QmlStateAdaptor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap state READ state NOTIFY stateChanged FINAL)
public:
    template <class S>
    QmlStateAdaptor(Cubit<S>* holder, std::function<QVariantMap(const S&)> toMap, QObject* parent = nullptr) : QObject(parent) {
        read_ = [holder, toMap = std::move(toMap)]() { return toMap(holder->state()); };
        state_ = read_();
        connect(holder, &StateHolderBase::stateChanged, this, [this]() {
            state_ = read_();
            Q_EMIT stateChanged();
        });
    }
    QVariantMap state() const { return state_; }

Q_SIGNALS:
    void stateChanged();

private:
    std::function<QVariantMap()> read_;
    QVariantMap state_;
};

}  // namespace pos
