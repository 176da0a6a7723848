pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The active cart beside the catalogue: its lines with their choices and totals.
Rectangle {
    id: panel
    property HomeViewModel screen
    radius: 16
    color: "white"

    Text {
        id: title
        anchors { left: parent.left; top: parent.top; margins: 16 }
        text: S.order
        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
    }
    ListView {
        id: lines
        objectName: "cartLines"
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: totals.top; margins: 16 }
        clip: true
        spacing: 8
        model: panel.screen ? panel.screen.cartLines : []
        delegate: Rectangle {
            id: line
            required property var modelData
            required property int index
            objectName: "cartLine_" + line.index
            width: lines.width
            height: Math.max(56, lineColumn.implicitHeight + 16)
            radius: 12
            color: "#F4F5F5"
            Column {
                id: lineColumn
                anchors { left: parent.left; right: amount.left; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 8 }
                spacing: 2
                Text {
                    width: parent.width
                    text: line.modelData.quantity + " x " + line.modelData.name
                    elide: Text.ElideRight
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                }
                Text {
                    visible: line.modelData.details.length > 0
                    width: parent.width
                    text: line.modelData.details
                    wrapMode: Text.Wrap
                    color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                }
            }
            Text {
                id: amount
                objectName: "cartLineTotal"
                anchors { right: remove.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                text: line.modelData.totalText
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
            }
            Item {
                id: remove
                objectName: "cartLineRemove"
                width: 44; height: 44
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                MaterialIcon { anchors.centerIn: parent; name: "delete"; size: 20; color: "#A7ADB2" }
                MouseArea { anchors.fill: parent; onClicked: panel.screen.removeCartLine(line.modelData.uuid) }
            }
        }
    }
    Column {
        id: totals
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        spacing: 6
        component Amount: Item {
            id: amountRow
            property string label
            property string value
            property bool strong: false
            width: parent ? parent.width : 100
            height: 28
            Text { text: amountRow.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: amountRow.strong ? Theme.titleLarge : Theme.bodyLarge; font.weight: amountRow.strong ? Font.Bold : Font.Normal }
            Text { objectName: amountRow.objectName + "Value"; anchors.right: parent.right; text: amountRow.value; color: amountRow.strong ? Theme.primary : Theme.text; font.family: Theme.fontFamily; font.pixelSize: amountRow.strong ? Theme.titleLarge : Theme.bodyLarge; font.weight: amountRow.strong ? Font.Bold : Font.Normal }
        }
        Amount { objectName: "cartSubTotal"; label: S.subTotal; value: panel.screen ? panel.screen.cartSubTotalText : "" }
        Amount { objectName: "cartTax"; label: S.tax; value: panel.screen ? panel.screen.cartTaxText : "" }
        Rectangle { width: parent.width; height: 1; color: "#E9EAEC" }
        Amount { objectName: "cartTotal"; label: S.total; value: panel.screen ? panel.screen.cartTotalText : ""; strong: true }
    }
}
