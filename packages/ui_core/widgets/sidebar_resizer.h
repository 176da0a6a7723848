#pragma once
// The width of the resizable side panel: dragged in logical pixels, held in design units,
// clamped to [minWidth, maxWidth]. Not stored: a new sidebar starts at the initial width.
#include <QObject>

namespace pos {

class SidebarResizer : public QObject {
    Q_OBJECT
    Q_PROPERTY(double minWidth READ minWidth WRITE setMinWidth NOTIFY changed FINAL)
    Q_PROPERTY(double maxWidth READ maxWidth WRITE setMaxWidth NOTIFY changed FINAL)
    Q_PROPERTY(double initialWidth READ initialWidth WRITE setInitialWidth NOTIFY changed FINAL)
    Q_PROPERTY(double widthFactor READ widthFactor WRITE setWidthFactor NOTIFY changed FINAL)
    Q_PROPERTY(double currentWidth READ currentWidth NOTIFY changed FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY changed FINAL)
    Q_PROPERTY(bool hovering READ hovering WRITE setHovering NOTIFY changed FINAL)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed FINAL)
public:
    using QObject::QObject;
    double minWidth() const { return min_; }
    void setMinWidth(double v);
    double maxWidth() const { return max_; }
    void setMaxWidth(double v);
    double initialWidth() const { return initial_; }
    // Also resets the current width (the start-up step of a new sidebar).
    void setInitialWidth(double v);
    double widthFactor() const { return factor_; }
    void setWidthFactor(double v);
    double currentWidth() const { return current_; }
    bool dragging() const { return dragging_; }
    bool hovering() const { return hovering_; }
    void setHovering(bool v);
    bool highlighted() const { return hovering_ || dragging_; }

    Q_INVOKABLE void beginDrag();
    // Movement in logical pixels since the previous update; right widens.
    Q_INVOKABLE void dragBy(double dx);
    Q_INVOKABLE void endDrag();

Q_SIGNALS:
    void changed();

private:
    double min_ = 200, max_ = 500, initial_ = 300, factor_ = 1, current_ = 300;
    bool dragging_ = false, hovering_ = false;
};

}  // namespace pos
