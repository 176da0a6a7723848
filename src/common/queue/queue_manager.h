#pragma once
// Per-key task queues: tasks added under one key run strictly one after another in the order
// they were added; tasks of different keys (or without a key) run side by side. The printer
// state holder keys print jobs by printer so one printer never gets two jobs interleaved.
#include <QCoroTask>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class QueueManager {
public:
    using Task = std::function<QCoro::Task<>()>;

    static QueueManager& instance();

    // Starts the task at once when its key is idle (it runs up to its first wait before add
    // returns), else appends it. The caller learns nothing of the result; a failure is logged
    // once with its key and reported to the asynchronous error hook.
    void add(Task task, std::optional<QString> id = std::nullopt);

    // Live queues (one per busy key), in order of creation.
    std::vector<QString> queueIds() const;
    bool hasQueue(const QString& id) const;
    int pendingCount(const QString& id) const;  // running + waiting tasks of a key

    // Cancels every waiting task (tests and shutdown); running ones finish.
    void disposeAll();

private:
    struct Queue {
        QString id;
        std::deque<Task> waiting;
        bool running = false;
        bool disposed = false;
    };
    QCoro::Task<> drain(std::shared_ptr<Queue> queue);
    std::vector<std::shared_ptr<Queue>> queues_;
};

}  // namespace pos
