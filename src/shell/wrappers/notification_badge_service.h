#pragma once
// The count of waiting online orders on the application's icon. Callers keep to one rule: a
// count below 1 hides the badge, any other count shows it.
#include <QCoroTask>
#include <QString>
#include <functional>

namespace pos {

class NotificationBadgeService {
public:
    virtual ~NotificationBadgeService() = default;
    virtual QCoro::Task<> showOnlineOrderCount(int count) = 0;
    virtual QCoro::Task<> hideOnlineOrderCount() = 0;
};

// Desktop: an overlay icon on the taskbar entry ("assets/icos/circle_N.ico", "circle_9_plus.ico"
// above 9). The platform call sits behind a setter (an empty path removes the overlay); where the
// desktop offers no overlay the default setter puts the icon on the window instead. Failures are
// caught and logged like every wrapper's, so an unawaited call never ends in the error hook.
class NotificationBadgeWindowServiceImpl final : public NotificationBadgeService {
public:
    using OverlaySetter = std::function<void(const QString& iconPath)>;
    explicit NotificationBadgeWindowServiceImpl(OverlaySetter setter = {});

    QCoro::Task<> showOnlineOrderCount(int count) override;
    QCoro::Task<> hideOnlineOrderCount() override;

    // The asset for a count (empty for a count below 1).
    static QString iconFor(int count);
    const QString& currentOverlay() const { return current_; }

private:
    void apply(const QString& path);
    OverlaySetter setter_;
    QString current_;
};

}  // namespace pos
