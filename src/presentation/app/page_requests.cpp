#include "presentation/app/page_requests.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "shell/routes/app_navigate.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <functional>

namespace pos {

// Makes a page in the window's frames, in the holder and at its size before its bindings first
// run (so the page is laid out once, for the size it is shown at), and tells once it is over.
class AheadIncubator final : public QQmlIncubator {
public:
    AheadIncubator(QQuickItem* holder, std::function<void()> over)
        : QQmlIncubator(QQmlIncubator::Asynchronous), holder_(holder), over_(std::move(over)) {
        clock_.start();
    }
    qint64 elapsedMs() const { return clock_.elapsed(); }

protected:
    void setInitialState(QObject* object) override {
        auto* item = qobject_cast<QQuickItem*>(object);
        if (!item || !holder_) return;
        item->setParent(holder_);
        item->setParentItem(holder_);
        item->setSize(holder_->size());
    }
    void statusChanged(Status status) override {
        if (status == QQmlIncubator::Ready || status == QQmlIncubator::Error) over_();
    }

private:
    QPointer<QQuickItem> holder_;
    std::function<void()> over_;
    QElapsedTimer clock_;
};

PageRequests::PageRequests(QObject* parent) : QObject(parent) {}
PageRequests::~PageRequests() = default;

QObject* PageRequests::navigator() const { return navigator_.data(); }

void PageRequests::setNavigator(QObject* navigator) {
    auto* n = qobject_cast<Navigator*>(navigator);
    if (n == navigator_) return;
    if (navigator_) disconnect(navigator_, nullptr, this, nullptr);
    navigator_ = n;
    if (n) {
        const auto ahead = [this](int id) { return navigator_ && navigator_->madeAhead(id); };
        connect(n, &Navigator::pushRequested, this,
                [this, ahead](int id, const QString& url, const QVariantMap& properties, const QString& transition) {
                    take({Kind::push, url, properties, transition, 0, ahead(id)});
                });
        connect(n, &Navigator::replaceTopRequested, this,
                [this, ahead](int id, const QString& url, const QVariantMap& properties, const QString& transition) {
                    take({Kind::replaceTop, url, properties, transition, 0, ahead(id)});
                });
        connect(n, &Navigator::resetRequested, this,
                [this, ahead](int id, const QString& url, const QVariantMap& properties, const QString& transition) {
                    take({Kind::reset, url, properties, transition, 0, ahead(id)});
                });
        connect(n, &Navigator::popRequested, this,
                [this](int toDepth, const QString& transition) { take({Kind::pop, {}, {}, transition, toDepth, false}); });
    }
    Q_EMIT navigatorChanged();
}

void PageRequests::setHolder(QQuickItem* holder) {
    if (holder == holder_) return;
    holder_ = holder;
    Q_EMIT holderChanged();
}

void PageRequests::take(Request r) {
    // Behind a page being made, every request waits its turn.
    if (making_ || !waiting_.empty()) {
        waiting_.push_back(std::move(r));
        return;
    }
    carryOut(std::move(r));
}

void PageRequests::carryOut(Request r) {
    if (r.ahead && holder_ && qmlEngine(holder_) && qmlContext(holder_))
        makeAhead(std::move(r));
    else
        send(r, nullptr);
}

void PageRequests::makeAhead(Request r) {
    QQmlEngine* engine = qmlEngine(holder_);
    madeFor_ = std::move(r);
    component_ = std::make_unique<QQmlComponent>(engine);
    making_ = std::make_unique<AheadIncubator>(holder_, [this] {
        // Told from inside the incubation: the page goes out on the next turn.
        QMetaObject::invokeMethod(this, [this] { made(); }, Qt::QueuedConnection);
    });
    making_->setInitialProperties(madeFor_.properties);
    Q_EMIT makingChanged();
    const auto create = [this] {
        if (!component_->isReady()) {
            logger(lcUi()).e(QStringLiteral("page %1 could not be made ahead: %2").arg(madeFor_.url, component_->errorString()));
            QMetaObject::invokeMethod(this, [this] { made(); }, Qt::QueuedConnection);
            return;
        }
        component_->create(*making_, qmlContext(holder_));
    };
    component_->loadUrl(QUrl(madeFor_.url), QQmlComponent::Asynchronous);
    if (component_->isLoading())
        connect(component_.get(), &QQmlComponent::statusChanged, this, [this, create](QQmlComponent::Status s) {
            if (s == QQmlComponent::Loading) return;
            disconnect(component_.get(), &QQmlComponent::statusChanged, this, nullptr);
            create();
        });
    else
        create();
}

void PageRequests::made() {
    if (!making_) return;
    const Request r = std::move(madeFor_);
    QQuickItem* page = nullptr;
    if (making_->isReady()) {
        page = qobject_cast<QQuickItem*>(making_->object());
        if (!page) delete making_->object();
        logger(lcUi()).i(QStringLiteral("Pages: %1 made ahead in %2 ms").arg(r.url).arg(making_->elapsedMs()));
    } else if (making_->isError()) {
        QStringList errors;
        for (const QQmlError& e : making_->errors()) errors << e.toString();
        logger(lcUi()).e(QStringLiteral("page %1 could not be made ahead: %2").arg(r.url, errors.join(QLatin1String("; "))));
    }
    making_.reset();
    component_.reset();
    Q_EMIT makingChanged();
    // A page that could not be made ahead is made by the stack, which says why it fails.
    if (page) adopt(page);
    send(r, page);
    while (!making_ && !waiting_.empty()) {
        Request next = std::move(waiting_.front());
        waiting_.pop_front();
        carryOut(std::move(next));
    }
}

void PageRequests::send(const Request& r, QQuickItem* page) {
    switch (r.kind) {
    case Kind::push: Q_EMIT push(r.url, page, r.properties, r.transition); break;
    case Kind::replaceTop: Q_EMIT replaceTop(r.url, page, r.properties, r.transition); break;
    case Kind::reset: Q_EMIT reset(r.url, page, r.properties, r.transition); break;
    case Kind::pop: Q_EMIT popTo(r.toDepth, r.transition); break;
    }
}

void PageRequests::adopt(QQuickItem* page) {
    // The stack keeps the size a page had when it came (it sized this one ahead), so the page
    // follows the stack itself; back in the holder, it has left the stack and goes.
    const QPointer<QQuickItem> holder = holder_;
    connect(page, &QQuickItem::parentChanged, page, [page, holder](QQuickItem* parent) {
        if (!parent) return;
        if (parent == holder) {
            page->deleteLater();
            return;
        }
        page->setSize(parent->size());
        connect(parent, &QQuickItem::widthChanged, page, [page, parent] { page->setWidth(parent->width()); });
        connect(parent, &QQuickItem::heightChanged, page, [page, parent] { page->setHeight(parent->height()); });
    });
}

}  // namespace pos
