#include "floor_canvas/flow_chart.h"

#include "floor_canvas/dashboard.h"

#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace pos {

ElementWidget::ElementWidget(QString id, QQuickItem* parent) : QQuickItem(parent), id_(std::move(id)) {
    setTransformOrigin(QQuickItem::Center);
}

void ElementWidget::setContent(QQuickItem* item) {
    content_ = item;
    if (!item) return;
    item->setParentItem(this);
    item->setPosition({0, 0});
    item->setSize(size());
}

void ElementWidget::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (content_) content_->setSize(newGeometry.size());
}

FlowChart::FlowChart(QQuickItem* parent) : QQuickItem(parent) {
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

FlowChart::~FlowChart() {
    for (const auto& c : links_) disconnect(c);
}

void FlowChart::setDashboard(Dashboard* d) {
    if (dashboard_ == d) return;
    for (const auto& c : links_) disconnect(c);
    links_.clear();
    dashboard_ = d;
    if (d) {
        links_.push_back(connect(d, &QAbstractItemModel::rowsInserted, this,
                                 [this](const QModelIndex&, int first, int last) { insertViews(first, last); }));
        links_.push_back(connect(d, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                 [this](const QModelIndex&, int first, int last) { removeViews(first, last); }));
        links_.push_back(connect(d, &QAbstractItemModel::dataChanged, this,
                                 [this](const QModelIndex& a, const QModelIndex& b) { updateViews(a.row(), b.row()); }));
        links_.push_back(connect(d, &QAbstractItemModel::modelReset, this, [this] { rebuild(); }));
    }
    Q_EMIT dashboardChanged();
    reportSize();
    rebuild();
}

void FlowChart::setDelegate(QQmlComponent* c) {
    if (delegate_ == c) return;
    delegate_ = c;
    Q_EMIT delegateChanged();
    rebuild();
}

void FlowChart::componentComplete() {
    QQuickItem::componentComplete();
    reportSize();
    rebuild();
}

void FlowChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    reportSize();
}

void FlowChart::mousePressEvent(QMouseEvent* event) {
    // The empty canvas takes the press so nothing below it reacts, and does nothing with it.
    event->accept();
}

void FlowChart::reportSize() {
    if (dashboard_ && isComponentComplete() && width() > 0 && height() > 0) dashboard_->setCanvasSize(size());
}

void FlowChart::rebuild() {
    for (ElementWidget* v : views_) {
        v->setParentItem(nullptr);
        v->deleteLater();
    }
    views_.clear();
    if (!isComponentComplete() || !dashboard_ || dashboard_->count() == 0) return;
    insertViews(0, dashboard_->count() - 1);
}

ElementWidget* FlowChart::makeView(int row) {
    const FlowElement& e = dashboard_->elements()[row];
    auto* view = new ElementWidget(e.id, this);
    if (delegate_) {
        QQmlContext* context = delegate_->creationContext();
        if (!context) context = qmlContext(this);
        const QVariantMap initial{{QStringLiteral("child"), e.child}, {QStringLiteral("elementId"), e.id}};
        QObject* made = delegate_->createWithInitialProperties(initial, context);
        if (auto* item = qobject_cast<QQuickItem*>(made)) {
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            item->setParent(view);
            view->setContent(item);
            ++created_;
            Q_EMIT delegatesCreatedChanged();
        } else {
            delete made;
        }
    }
    return view;
}

void FlowChart::place(ElementWidget* view, int row) {
    const FlowElement& e = dashboard_->elements()[row];
    view->setPosition(e.position);
    view->setSize(e.size);
    view->setRotation(e.rotation);
}

void FlowChart::insertViews(int first, int last) {
    if (!isComponentComplete() || !dashboard_) return;
    for (int row = first; row <= last; ++row) {
        ElementWidget* view = makeView(row);
        place(view, row);
        views_.insert(views_.begin() + row, view);
    }
    restack();
}

void FlowChart::updateViews(int first, int last) {
    if (!dashboard_) return;
    for (int row = first; row <= last && row < static_cast<int>(views_.size()); ++row) {
        ElementWidget* view = views_[row];
        place(view, row);
        if (QQuickItem* content = view->content()) content->setProperty("child", dashboard_->elements()[row].child);
    }
}

void FlowChart::removeViews(int first, int last) {
    if (first < 0 || last >= static_cast<int>(views_.size())) return;
    for (int row = last; row >= first; --row) {
        ElementWidget* view = views_[row];
        views_.erase(views_.begin() + row);
        view->setParentItem(nullptr);
        view->deleteLater();
    }
}

void FlowChart::restack() {
    // The list order is the drawing order: each view goes above the one before it.
    for (size_t i = 1; i < views_.size(); ++i) views_[i]->stackAfter(views_[i - 1]);
}

}  // namespace pos
