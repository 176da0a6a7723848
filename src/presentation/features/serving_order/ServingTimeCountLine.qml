import QtQuick
import Pos.Widgets
import Pos.Shell

// The elapsed time (only when the line has one) and the item count, grey, on one line each;
// wraps when the two do not fit side by side.
Flow {
    id: line
    property string time
    property bool showTime: true
    property string count
    spacing: 16
    Row {
        visible: line.showTime
        spacing: 8
        MaterialIcon { name: "schedule"; size: 18; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "servingTime"
            anchors.verticalCenter: parent.verticalCenter
            text: line.time
            elide: Text.ElideRight
            color: Theme.textSecondary; font.pixelSize: 14
        }
    }
    Row {
        spacing: 8
        MaterialIcon { name: "restaurant"; size: 18; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: "servingCount"
            anchors.verticalCenter: parent.verticalCenter
            text: line.count
            elide: Text.ElideRight
            color: Theme.textSecondary; font.pixelSize: 14
        }
    }
}
