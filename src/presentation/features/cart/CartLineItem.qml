import QtQuick
import Pos.Shell
import Pos.Widgets

// One cart line: quantity, name, choices and note, amount (and the amount before a discount,
// struck through). The desktop form has the stepper and the remove mark; the small-device form
// shows the quantity as "2x" and is removed by sliding.
Rectangle {
    id: root
    property var line: ({})
    property bool compact: false
    signal increase()
    signal decrease()
    signal remove()
    // The amount was tapped: the line's own price.
    signal priceTapped()
    radius: 12
    color: "white"
    border.width: root.compact ? 0 : 1
    border.color: "#E9EAEC"
    implicitHeight: Math.max(root.compact ? 56 : 100, body.implicitHeight + 24)

    Rectangle {
        id: badge
        visible: root.compact
        width: 40; height: 40; radius: 8
        anchors { left: parent.left; leftMargin: 12; top: parent.top; topMargin: 12 }
        color: "#F4F5F5"
        Text {
            anchors.centerIn: parent
            text: root.line.quantityText || ""
            color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: 16; font.weight: Font.Bold
        }
    }
    Column {
        id: body
        anchors { left: root.compact ? badge.right : parent.left; leftMargin: 12; right: price.left; rightMargin: 8
                  top: parent.top; topMargin: 12 }
        spacing: 4
        Text {
            visible: (root.line.seatText || "").length > 0
            text: root.line.seatText || ""
            color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; font.bold: true; font.italic: true
        }
        Text {
            objectName: "lineName"
            width: parent.width
            text: root.line.name || ""
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
        }
        Text {
            visible: (root.line.details || "").length > 0
            width: parent.width
            text: root.line.details || ""
            wrapMode: Text.Wrap
            color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
        }
        Text {
            visible: (root.line.note || "").length > 0
            width: parent.width
            text: root.line.note || ""
            wrapMode: Text.Wrap
            color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.italic: true
        }
        Row {
            visible: !root.compact && !root.line.billable
            spacing: 8
            topPadding: 4
            StepButton { objectName: "lineMinus"; minus: true; onTapped: root.decrease() }
            Text {
                objectName: "lineQuantity"
                width: 32
                height: 40
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.line.quantity !== undefined ? root.line.quantity : ""
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold
            }
            StepButton { objectName: "linePlus"; onTapped: root.increase() }
        }
    }
    Column {
        id: price
        anchors { right: remove.left; rightMargin: root.compact ? 12 : 0; top: parent.top; topMargin: 12 }
        spacing: 2
        Text {
            objectName: "lineAmount"
            anchors.right: parent.right
            text: root.line.amountText || ""
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
        }
        Text {
            visible: (root.line.beforeDiscountText || "").length > 0
            anchors.right: parent.right
            text: root.line.beforeDiscountText || ""
            font.strikeout: true
            color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: 13
        }
    }
    MouseArea {
        objectName: "linePrice"
        visible: !root.line.billable
        anchors { right: price.right; top: parent.top; bottom: parent.bottom }
        width: Math.max(price.width, 64)
        onClicked: root.priceTapped()
    }
    Item {
        id: remove
        objectName: "lineRemove"
        visible: !root.compact
        width: root.compact ? 0 : 44; height: 44
        anchors { right: parent.right; top: parent.top; topMargin: 2 }
        MaterialIcon { anchors.centerIn: parent; name: "close"; size: 20; color: "#A7ADB2" }
        MouseArea { anchors.fill: parent; onClicked: root.remove() }
    }
}
