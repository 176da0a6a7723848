#pragma once
// The view of a dashboard: a clipped item that places one ElementWidget per element, in list
// order, and tells the dashboard its own size after every layout. It follows the dashboard's
// per-element notifications: an inserted element gets a new view, a changed one has its view
// moved and its delegate's `child` replaced, a removed one loses its view; the views of the other
// elements stay as they are. Taps on the empty canvas are taken and do nothing.
#include <QPointer>
#include <QQuickItem>
#include <vector>

class QQmlComponent;

namespace pos {

class Dashboard;
class ElementWidget;

class FlowChart : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(pos::Dashboard* dashboard READ dashboard WRITE setDashboard NOTIFY dashboardChanged FINAL)
    // Made once per element view, with the required properties `child` (the element's child)
    // and `elementId`.
    Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged FINAL)
    // How many delegates this chart has made (a view that is only updated makes none).
    Q_PROPERTY(int delegatesCreated READ delegatesCreated NOTIFY delegatesCreatedChanged FINAL)
public:
    explicit FlowChart(QQuickItem* parent = nullptr);
    ~FlowChart() override;

    Dashboard* dashboard() const { return dashboard_; }
    void setDashboard(Dashboard* d);
    QQmlComponent* delegate() const { return delegate_; }
    void setDelegate(QQmlComponent* c);
    int delegatesCreated() const { return created_; }

    // The element views in drawing order.
    const std::vector<ElementWidget*>& elementViews() const { return views_; }

Q_SIGNALS:
    void dashboardChanged();
    void delegateChanged();
    void delegatesCreatedChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void rebuild();
    void insertViews(int first, int last);
    void updateViews(int first, int last);
    void removeViews(int first, int last);
    ElementWidget* makeView(int row);
    void place(ElementWidget* view, int row);
    void restack();
    void reportSize();

    QPointer<Dashboard> dashboard_;
    QPointer<QQmlComponent> delegate_;
    std::vector<ElementWidget*> views_;
    std::vector<QMetaObject::Connection> links_;
    int created_ = 0;
};

// The view of one element: a box of the element's size whose unrotated top-left corner is at the
// element's position, turned by its rotation about its centre, holding the delegate made for it.
class ElementWidget : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString elementId READ elementId CONSTANT FINAL)
public:
    ElementWidget(QString id, QQuickItem* parent);
    QString elementId() const { return id_; }
    QQuickItem* content() const { return content_; }
    void setContent(QQuickItem* item);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QString id_;
    QQuickItem* content_ = nullptr;
};

}  // namespace pos
