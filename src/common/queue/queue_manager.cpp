#include "common/queue/queue_manager.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QUuid>
#include <algorithm>

namespace pos {

QueueManager& QueueManager::instance() {
    static QueueManager manager;
    return manager;
}

void QueueManager::add(Task task, std::optional<QString> id) {
    if (id) {
        auto it = std::find_if(queues_.begin(), queues_.end(), [&](const auto& q) { return q->id == *id; });
        if (it != queues_.end()) {
            (*it)->waiting.push_back(std::move(task));
            return;
        }
    }
    auto queue = std::make_shared<Queue>();
    queue->id = id.value_or(QUuid::createUuid().toString(QUuid::WithoutBraces));
    queue->waiting.push_back(std::move(task));
    queues_.push_back(queue);
    spawn(drain(queue), QStringLiteral("queue ") + queue->id);
}

QCoro::Task<> QueueManager::drain(std::shared_ptr<Queue> queue) {
    queue->running = true;
    while (!queue->waiting.empty() && !queue->disposed) {
        Task task = std::move(queue->waiting.front());
        queue->waiting.pop_front();
        try {
            co_await task();
        } catch (...) {
            logger(lcApp()).e(QStringLiteral("Queue task failed (key %1)").arg(queue->id), std::current_exception());
        }
    }
    queue->running = false;
    // Removed the moment it drains: a task added under this key from now on makes a new queue,
    // so nothing joins a queue that is about to go away.
    std::erase(queues_, queue);
}

std::vector<QString> QueueManager::queueIds() const {
    std::vector<QString> ids;
    for (const auto& q : queues_) ids.push_back(q->id);
    return ids;
}

bool QueueManager::hasQueue(const QString& id) const {
    return std::any_of(queues_.begin(), queues_.end(), [&](const auto& q) { return q->id == id; });
}

int QueueManager::pendingCount(const QString& id) const {
    for (const auto& q : queues_)
        if (q->id == id) return int(q->waiting.size()) + (q->running ? 1 : 0);
    return 0;
}

void QueueManager::disposeAll() {
    for (const auto& q : queues_) {
        q->disposed = true;
        if (!q->waiting.empty())
            logger(lcApp()).w(QStringLiteral("Queue %1 disposed with %2 waiting task(s)").arg(q->id).arg(q->waiting.size()));
        q->waiting.clear();
    }
    auto idle = [](const auto& q) { return !q->running; };
    std::erase_if(queues_, idle);
}

}  // namespace pos
