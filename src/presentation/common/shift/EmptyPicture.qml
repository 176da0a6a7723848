import QtQuick
import Pos.Widgets
import Pos.Shell

// The empty-list picture of the shift panels.
Rectangle {
    objectName: "emptyPicture"
    width: 96; height: 96; radius: 48
    color: Theme.surfaceMuted
    MaterialIcon { anchors.centerIn: parent; name: "inbox"; size: 48; color: Theme.emptyIcon }
}
