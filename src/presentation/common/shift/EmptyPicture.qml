import QtQuick
import Pos.Widgets

// The empty-list picture of the shift panels.
Rectangle {
    objectName: "emptyPicture"
    width: 96; height: 96; radius: 48
    color: "#F4F5F5"
    MaterialIcon { anchors.centerIn: parent; name: "inbox"; size: 48; color: "#B5BBC1" }
}
