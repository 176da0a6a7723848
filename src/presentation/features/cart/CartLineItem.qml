import QtQuick
import Pos.Features.Cart
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// One cart line: quantity, name, the parts chosen with it (size, options, linked products, note),
// amount (and the amount before a discount, struck through). A tap on the card opens the line in
// the product sheet. The desktop form has the edit-price mark, the stepper and the remove mark;
// the small-device form shows the quantity as "2x" and slides for "Edit price" and "Delete". A
// time-billed line has no stepper and no edit-price mark but its billed-time editor under it.
Rectangle {
    id: root
    property cartLineRow line
    property bool compact: false
    property bool canDiscount: true
    property bool canEditTime: false
    signal increase()
    signal decrease()
    signal remove()
    // The edit-price mark was tapped (desktop): the line's own price.
    signal priceTapped()
    signal opened()
    signal timePicked(bool isEnd, var day, int hour, int minute)
    readonly property bool billable: root.line.billable
    radius: 12
    color: "white"
    border.width: root.compact ? 0 : 1
    border.color: Theme.divider
    implicitHeight: Math.max(root.compact ? 56 : 100, Math.max(body.implicitHeight, price.implicitHeight) + 24
                             + (root.billable ? timeEditor.height + 12 : 0))

    // A tap that no control took; it lets the small-device slide frame below still take a drag.
    TapHandler { objectName: "lineOpen"; onTapped: root.opened() }

    Rectangle {
        id: badge
        visible: root.compact
        width: 40; height: 40; radius: 8
        anchors { left: parent.left; leftMargin: 12; top: parent.top; topMargin: 12 }
        color: Theme.surfaceMuted
        Text {
            anchors.centerIn: parent
            text: root.line.quantityText
            color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.Bold
        }
    }
    Column {
        id: body
        anchors { left: root.compact ? badge.right : parent.left; leftMargin: 12; right: price.left; rightMargin: 8
                  top: parent.top; topMargin: 12 }
        spacing: 4
        Text {
            visible: root.line.seatText.length > 0
            text: root.line.seatText
            color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; font.bold: true; font.italic: true
        }
        Text {
            objectName: "lineName"
            width: parent.width
            text: root.line.name
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
        }
        ItemParts {
            objectName: "lineParts"
            width: parent.width
            sizeName: root.line.sizeName
            options: root.line.options
            linkedGroups: root.line.linkedGroups
            note: root.line.note
        }
    }
    Column {
        id: price
        anchors { right: parent.right; rightMargin: root.compact ? 12 : 4; top: parent.top; topMargin: root.compact ? 12 : 2 }
        spacing: 2
        Row {
            anchors.right: parent.right
            spacing: 0
            Item {
                objectName: "lineEditPrice"
                visible: !root.compact && !root.billable
                width: 44; height: 44
                opacity: root.canDiscount ? 1 : 0.5
                MaterialIcon { anchors.centerIn: parent; name: "edit"; size: 20; color: Theme.primary }
                MouseArea { objectName: "linePrice"; anchors.fill: parent; enabled: root.canDiscount; onClicked: root.priceTapped() }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    objectName: "lineAmount"
                    anchors.right: parent.right
                    text: root.line.amountText
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                }
                Text {
                    visible: root.line.beforeDiscountText.length > 0
                    anchors.right: parent.right
                    text: root.line.beforeDiscountText
                    font.strikeout: true
                    color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: 13
                }
            }
            Item {
                objectName: "lineRemove"
                visible: !root.compact
                width: 44; height: 44
                MaterialIcon { anchors.centerIn: parent; name: "close"; size: 20; color: Theme.unselected }
                MouseArea { anchors.fill: parent; onClicked: root.remove() }
            }
        }
        Row {
            visible: !root.compact && !root.billable
            anchors.right: parent.right
            rightPadding: 4
            spacing: 8
            StepButton { objectName: "lineMinus"; minus: true; onTapped: root.decrease() }
            Text {
                objectName: "lineQuantity"
                width: 32
                height: 44
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.line.quantity
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold
            }
            StepButton { objectName: "linePlus"; onTapped: root.increase() }
        }
    }
    BillableTimeEditor {
        id: timeEditor
        objectName: "lineTime"
        visible: root.billable
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        usable: root.canEditTime
        startText: root.line.startText.length > 0 ? root.line.startText : "--:--"
        endText: root.line.endText.length > 0 ? root.line.endText : "--:--"
        startValue: root.line.startValue
        endValue: root.line.endValue
        Connections { target: timeEditor; function onPicked(isEnd: bool, day: var, hour: int, minute: int) { root.timePicked(isEnd, day, hour, minute) } }
    }
}
