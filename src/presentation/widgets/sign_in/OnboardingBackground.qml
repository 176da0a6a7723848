import QtQuick
import Pos.Shared
// The sign-in screens' background.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#FFF3EC" }
        GradientStop { position: 1.0; color: "#FB9A62" }
    }
    // A tap outside a field closes the keyboard.
    MouseArea { anchors.fill: parent; onClicked: parent.forceActiveFocus() }
}
