import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.App
import Pos.Shared
import Pos.Shell

// The global loading overlay: dims everything with black at 30 % and shows the spinner; shown
// and hidden without animation. It is drawn in the window's overlay above every route, sheet and
// popup (dialogs and toasts stay above it) and takes every press, release, wheel turn and key
// while shown, so nothing under it acts or closes; what had the keyboard gets it back once it
// hides. This item only holds it and takes no room.
Item {
    Popup {
        id: layer
        parent: T.Overlay.overlay
        z: Theme.loadingLayer
        visible: LoadingOverlay.visible
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.NoAutoClose
        enter: null
        exit: null
        background: null
        property Item keyboardOwner: null
        onAboutToShow: layer.keyboardOwner = layer.parent ? layer.parent.Window.activeFocusItem : null
        onClosed: {
            if (layer.keyboardOwner && layer.keyboardOwner.visible) layer.keyboardOwner.forceActiveFocus()
            layer.keyboardOwner = null
        }
        contentItem: Rectangle {
            objectName: "loadingOverlay"
            color: Theme.scrimLight
            focus: true
            Keys.onPressed: (event) => event.accepted = true
            Keys.onReleased: (event) => event.accepted = true
            MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons; onWheel: (w) => w.accepted = true }
            FoldingCube { anchors.centerIn: parent; size: 24; color: "white" }
        }
    }
}
