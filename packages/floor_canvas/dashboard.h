#pragma once
// The element list of one floor-map canvas and the canvas size its chart last measured, as a list
// model: adding, replacing and removing elements notify per element (rows inserted, data changed,
// rows removed), never by a reset, so a view keeps the element views that did not change and the
// drawing order (a later element is drawn over an earlier one). `changed` is raised after every
// operation, also one that found nothing to change.
#include "floor_canvas/flow_element.h"

#include <QAbstractListModel>
#include <QSizeF>
#include <vector>

namespace pos {

class Dashboard : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
public:
    enum Role { IdRole = Qt::UserRole + 1, XRole, YRole, WidthRole, HeightRole, RotationRole, ChildRole };

    explicit Dashboard(QObject* parent = nullptr);

    const std::vector<FlowElement>& elements() const { return elements_; }
    int count() const { return static_cast<int>(elements_.size()); }

    // Appends the element, scaled to the canvas.
    void addElement(const FlowElement& proportional);
    // Replaces, in place, every element with the scaled element's id; an unknown id adds nothing.
    void updatedElement(const FlowElement& proportional);
    // Removes every element with that id.
    void removeElementById(const QString& id);

    QSizeF canvasSize() const { return canvasSize_; }
    // Written by the chart after it is laid out; the elements already placed keep their pixels.
    void setCanvasSize(const QSizeF& size);

    // Ends the notifications: the view that owned the dashboard is gone.
    void dispose();
    bool isDisposed() const { return disposed_; }

    // The pixel form of a proportional element (a fresh random id when it has none).
    FlowElement buildFlowElement(const FlowElement& proportional) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void changed();
    // The chart measured the canvas (not a change of the elements).
    void canvasSizeChanged();

private:
    void notifyChanged();
    std::vector<FlowElement> elements_;
    QSizeF canvasSize_{0, 0};  // zero until the chart first measures itself
    bool disposed_ = false;
};

}  // namespace pos
