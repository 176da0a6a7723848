pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell

// The legend of the six kinds of a movement's ends: a dot of each kind's colour and its name.
Flow {
    id: root
    spacing: 16
    TransTypeDescription { id: table }
    Repeater {
        model: table.legend
        delegate: Row {
            id: entry
            required property inventoryLegendEntry modelData
            objectName: "legend_" + entry.modelData.key
            spacing: 6
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 10; height: 10; radius: 5
                color: Theme.toneInk(entry.modelData.tone)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: entry.modelData.text
                color: Theme.noteText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
            }
        }
    }
}
