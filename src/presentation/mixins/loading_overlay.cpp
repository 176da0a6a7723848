#include "presentation/mixins/loading_overlay.h"

#include "shell/services/qml_instance.h"

namespace pos {

LoadingOverlay& LoadingOverlay::instance() {
    static LoadingOverlay overlay(nullptr);
    return overlay;
}

void LoadingOverlay::show() {
    if (visible_) return;
    visible_ = true;
    Q_EMIT visibleChanged();
}

void LoadingOverlay::hide() {
    if (!visible_) return;
    visible_ = false;
    Q_EMIT visibleChanged();
}

LoadingOverlay* LoadingOverlay::create(QQmlEngine* engine, QJSEngine*) {
    return qml::singleton<LoadingOverlay>(engine, "LoadingOverlay", &instance());
}

}  // namespace pos
