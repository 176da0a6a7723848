#include "presentation/features/shift_management/common/shift_navigate.h"

namespace pos {

const QString ShiftNavigate::kHome = QStringLiteral("/");
const QString ShiftNavigate::kHistory = QStringLiteral("/history");
const QString ShiftNavigate::kCashCount = QStringLiteral("/cash-count");

ShiftNavigate::ShiftNavigate(QObject* parent) : QObject(parent) { entries_.push_back({kHome, {}}); }

// The area goes with its pages: their actions do not run.
ShiftNavigate::~ShiftNavigate() = default;

QString ShiftNavigate::pageOf(const QString& name) {
    if (name == kHome) return QStringLiteral("home");
    if (name == kHistory) return QStringLiteral("history");
    if (name == kCashCount) return QStringLiteral("cashCount");
    return QStringLiteral("error");
}

QStringList ShiftNavigate::stack() const {
    QStringList names;
    for (const Entry& e : entries_) names.push_back(e.name);
    return names;
}

void ShiftNavigate::push(Entry entry, int replacing) {
    std::vector<std::function<void()>> finished;
    for (int i = 0; i < replacing; ++i) {
        finished.push_back(std::move(entries_.back().onFinished));
        entries_.pop_back();
    }
    const QString name = entry.name;
    entries_.push_back(std::move(entry));
    Q_EMIT stackChanged();
    Q_EMIT pushed(name, replacing);
    for (auto& f : finished)
        if (f) f();
}

void ShiftNavigate::pushCashCount(std::function<void()> onFinished) {
    int replacing = 0;
    for (auto it = entries_.rbegin(); it != entries_.rend() && it->name == kCashCount; ++it) ++replacing;
    push({kCashCount, std::move(onFinished)}, replacing);
}

void ShiftNavigate::pushHistory() { push({kHistory, {}}, 0); }

void ShiftNavigate::pushNamed(const QString& name) { push({name, {}}, 0); }

bool ShiftNavigate::pop() {
    if (!canPop()) return false;
    std::function<void()> finished = std::move(entries_.back().onFinished);
    entries_.pop_back();
    Q_EMIT stackChanged();
    Q_EMIT popped();
    if (finished) finished();
    return true;
}

}  // namespace pos
