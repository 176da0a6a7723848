#include "ui_core/widgets/sidebar_resizer.h"

#include <algorithm>

namespace pos {

void SidebarResizer::setMinWidth(double v) {
    min_ = v;
    current_ = std::clamp(current_, min_, std::max(min_, max_));
    Q_EMIT changed();
}

void SidebarResizer::setMaxWidth(double v) {
    max_ = v;
    current_ = std::clamp(current_, min_, std::max(min_, max_));
    Q_EMIT changed();
}

void SidebarResizer::setInitialWidth(double v) {
    initial_ = v;
    current_ = std::clamp(v, min_, std::max(min_, max_));
    Q_EMIT changed();
}

void SidebarResizer::setWidthFactor(double v) {
    if (v <= 0) return;
    factor_ = v;
    Q_EMIT changed();
}

void SidebarResizer::setHovering(bool v) {
    if (v == hovering_) return;
    hovering_ = v;
    Q_EMIT changed();
}

void SidebarResizer::beginDrag() {
    dragging_ = true;
    Q_EMIT changed();
}

void SidebarResizer::dragBy(double dx) {
    current_ = std::clamp(current_ + dx / factor_, min_, std::max(min_, max_));
    Q_EMIT changed();
}

void SidebarResizer::endDrag() {
    dragging_ = false;
    Q_EMIT changed();
}

}  // namespace pos
