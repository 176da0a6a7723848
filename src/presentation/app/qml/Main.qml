import QtQuick
import Pos.App
import QtQuick.Window
import QtQuick.Controls.Basic
import Pos.Shell

// The main window. Its StackView only mirrors the C++ root navigator (RootNavigator): every
// navigation goes through AppNavigate, so state holders and hooks navigate without a page.
ApplicationWindow {
    id: root
    objectName: "mainWindow"
    // The small-device canvas (375 wide) when the layout switch says so.
    width: AppHandler.isSmallDevice ? 375 : 1280
    height: 900
    minimumWidth: AppHandler.isSmallDevice ? 375 : 1280
    minimumHeight: 900
    visible: false  // shown, centred and focused by the root view once ready
    title: ""
    color: Theme.background
    font.family: Theme.fontFamily

    // Design canvas: 1280 × 900 (375 × 900 on small devices).
    readonly property real designWidth: AppHandler.isSmallDevice ? 375 : 1280
    readonly property real designHeight: 900
    readonly property real widthFactor: width / designWidth
    readonly property real radiusFactor: Math.min(widthFactor, height / designHeight)

    PageStack {
        id: stack
        anchors.fill: parent
    }

    // The layers above the routes are made piece by piece after the first frame (the window's
    // incubation spreads them over the frames), so the first frame draws the splash alone.
    Loader {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        z: 10
        asynchronous: true
        sourceComponent: Component { OfflineBanner {} }
    }

    // Above every route, sheet and popup.
    Loader { asynchronous: true; sourceComponent: Component { LoadingOverlayView {} } }

    // The PIN entries (under the loading overlay, which covers them while a PIN is checked) and
    // the confirmation and notice dialogs (above it).
    Loader { anchors.fill: parent; asynchronous: true; source: "qrc:/qt/qml/Pos/Shared/widgets/dialogs/DialogOverlay.qml" }

    // The prints that did not come out, listed until each is printed or dismissed.
    Loader { asynchronous: true; sourceComponent: Component { FailedPrintsPanel {} } }

    // Toasts, drawn in the window's overlay above every sheet, dialog and popup.
    Loader {
        anchors { right: parent.right; top: parent.top; margins: 16 }
        asynchronous: true
        sourceComponent: Component { ToastOverlay {} }
    }
}
