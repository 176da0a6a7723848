import QtQuick
import Pos.Widgets
import Pos.Shell

// The served/ordered counter of a row: one tap serves one more unit. Taps are swallowed while
// its request runs (a spinner shows) and once the row is served.
Rectangle {
    id: counter
    property string figures
    property bool served: false
    property bool loading: false
    signal serve()
    width: 48; height: 48; radius: 12
    color: counter.served ? "white" : Theme.primary
    Text {
        anchors.centerIn: parent
        visible: !counter.loading
        text: counter.figures
        color: counter.served ? Theme.text : "white"
        font.pixelSize: 15; font.weight: Font.Bold
    }
    KitSpinner { anchors.centerIn: parent; visible: counter.loading; width: 14; height: 14; color: "white" }
    MouseArea {
        anchors.fill: parent
        enabled: !counter.loading && !counter.served
        onClicked: counter.serve()
    }
}
