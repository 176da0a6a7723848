pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell

// "My Orders" / "All": a segmented control whose orange indicator slides under the chosen label
// once the labels are laid out; it follows the list's filter whenever that changes.
Rectangle {
    id: root
    property var labels: [S.myOrders, S.all]
    property int initialIndex: 0
    property bool small: false
    property int selectedIndex: root.initialIndex
    signal changed(int index)
    onInitialIndexChanged: root.selectedIndex = root.initialIndex
    objectName: "myOrderToggle"
    implicitWidth: row.implicitWidth + 2
    implicitHeight: 44
    radius: 10
    color: Theme.surfaceMuted
    border.width: 1
    border.color: Theme.border
    readonly property Item selectedLabel: labelRepeater.count > root.selectedIndex ? labelRepeater.itemAt(root.selectedIndex) : null
    Rectangle {
        objectName: "myOrderIndicator"
        visible: root.selectedLabel !== null && root.selectedLabel.width > 0
        y: 1
        height: root.height - 2
        x: root.selectedLabel ? root.selectedLabel.x + 1 : 0
        width: root.selectedLabel ? root.selectedLabel.width : 0
        radius: 9
        color: Theme.primary
        Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
    }
    Row {
        id: row
        x: 1
        height: root.height
        Repeater {
            id: labelRepeater
            model: root.labels
            Item {
                id: cell
                required property string modelData
                required property int index
                objectName: "myOrder_" + cell.index
                height: row.height
                width: text.implicitWidth + (root.small ? 24 : 32)
                Text {
                    id: text
                    anchors.centerIn: parent
                    text: cell.modelData
                    color: cell.index === root.selectedIndex ? "white" : Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: root.small ? 14 : Theme.bodyLarge
                    font.weight: Font.Medium
                    Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (cell.index === root.selectedIndex) return
                        root.selectedIndex = cell.index
                        root.changed(cell.index)
                    }
                }
            }
        }
    }
}
