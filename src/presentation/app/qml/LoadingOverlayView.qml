import QtQuick
import Pos.App
import Pos.Shared

// The global loading overlay: dims everything with black at 30 % and shows the spinner; shown
// and hidden without animation. It swallows input while shown.
Rectangle {
    objectName: "loadingOverlay"
    anchors.fill: parent
    visible: LoadingOverlay.visible
    color: "#4D000000"
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons; onWheel: (w) => w.accepted = true }
    FoldingCube { anchors.centerIn: parent; size: 24; color: "white" }
}
