import QtQuick
import Pos.App
import Pos.Shell

// What the main window holds: the page stack and the layers above it. It fills whichever window
// it is made in: the main window of its own (Main.qml), or the start window the terminal opened
// with, which it then takes over, so the start needs one window and one graphics context.
Item {
    id: root
    objectName: "rootView"
    anchors.fill: parent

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
