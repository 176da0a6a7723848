#pragma once
// The nested navigator of the shift-management area: its route table ("/" the home, "/history"
// the clock-in and clock-out history, "/cash-count" the cash count; any other name is the
// error page) and the stack of its pages, which the area's QML stack view follows. The stack
// starts as "/" alone and never pops that.
//
// A cash count opened while a cash count is on top replaces it (never two on top of each other);
// any other page stays below. The action given with a cash count runs once when that page is
// finished: popped, or replaced by a fresh one. Nothing runs when the whole area goes.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

namespace pos {

class ShiftNavigate : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shift-management view model makes its navigator")
    Q_PROPERTY(QStringList stack READ stack NOTIFY stackChanged FINAL)
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged FINAL)
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged FINAL)
    Q_PROPERTY(QString current READ current NOTIFY stackChanged FINAL)
public:
    explicit ShiftNavigate(QObject* parent = nullptr);
    ~ShiftNavigate() override;

    static const QString kHome;       // "/"
    static const QString kHistory;    // "/history"
    static const QString kCashCount;  // "/cash-count"
    // The page a route name shows: "home", "history", "cashCount", or "error" for a name the table
    // does not hold.
    static QString pageOf(const QString& name);
    Q_INVOKABLE QString pageFor(const QString& name) const { return pageOf(name); }

    QStringList stack() const;
    int depth() const { return static_cast<int>(entries_.size()); }
    bool canPop() const { return entries_.size() > 1; }
    QString current() const { return entries_.back().name; }

    // Opens the cash count; `onFinished` runs once that page is finished.
    void pushCashCount(std::function<void()> onFinished);
    Q_INVOKABLE void pushHistory();
    // Any name (the table's pages, or the error page of an unknown name).
    Q_INVOKABLE void pushNamed(const QString& name);
    // The page on top goes, back to the one below; false on the first page.
    Q_INVOKABLE bool pop();

Q_SIGNALS:
    void stackChanged();
    // The stack view's steps: `name` goes on top, after the `replacing` pages on top went.
    void pushed(const QString& name, int replacing);
    void popped();

private:
    struct Entry {
        QString name;
        std::function<void()> onFinished;
    };
    void push(Entry entry, int replacing);

    std::vector<Entry> entries_;
};

}  // namespace pos
