pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The foot of a sale's column on tablets and desktops: optional chips, the extra-fee and discount
// cells, then the second button and the main one with the item count and the total.
Column {
    id: panel
    property real totalAmount: 0
    property int itemQuantity: 0
    property real extraFee: 0
    property real discountAmount: 0
    property bool hideAdvanceInfo: false
    property bool showCustomer: false
    property bool showNote: false
    property bool showInfo: false
    property string customerName
    property string mainLabel: S.placeToTable
    property bool mainDisabled: false
    property string secondLabel: S.clearOrder
    property color secondTextColor: Theme.warning
    property color secondColor: Theme.primarySurface
    property bool secondDisabled: false
    // The object names of the total and the place of a host that is looked up by them.
    property string totalObjectName: "summaryTotal"
    signal mainTapped()
    signal secondTapped()
    signal extraFeeTapped()
    signal discountTapped()
    signal customerTapped()
    signal customerRemoved()
    signal noteTapped()
    signal infoTapped()
    OrderSummary { id: figures; totalAmount: panel.totalAmount; itemQuantity: panel.itemQuantity; extraFee: panel.extraFee; discountAmount: panel.discountAmount }
    spacing: 8
    // A cell is a finger tall (44 px); an amount with no room beside its label takes a line of its
    // own under it, and one wider than the cell shrinks rather than being cut.
    component Cell: Item {
        id: cell
        property string icon
        property string label
        property string amount
        property bool labelShown: true
        property color amountColor: Theme.textSecondary
        signal tapped()
        readonly property bool stacked: lead.implicitWidth + 8 + amountText.implicitWidth > cell.width
        height: cell.stacked ? Math.max(44, lead.implicitHeight + amountText.implicitHeight + 6) : 44
        Row {
            id: lead
            y: cell.stacked ? 2 : (cell.height - lead.implicitHeight) / 2
            spacing: 6
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: cell.icon; size: 20; color: Theme.text }
            Text { visible: cell.labelShown; anchors.verticalCenter: parent.verticalCenter; text: cell.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 16; color: Theme.textSecondary }
        }
        Text {
            id: amountText
            objectName: cell.objectName + "Amount"
            width: Math.min(implicitWidth, cell.width)
            x: cell.width - width
            y: cell.stacked ? lead.y + lead.implicitHeight + 2 : (cell.height - height) / 2
            text: cell.amount; color: cell.amountColor
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
        }
        MouseArea { anchors.fill: parent; onClicked: cell.tapped() }
    }
    OrderChips {
        anchors.right: parent.right
        showCustomer: panel.showCustomer
        showNote: panel.showNote
        showInfo: panel.showInfo
        customerName: panel.customerName
        onCustomerTapped: panel.customerTapped()
        onCustomerRemoved: panel.customerRemoved()
        onNoteTapped: panel.noteTapped()
        onInfoTapped: panel.infoTapped()
    }
    Rectangle {
        width: panel.width
        height: card.implicitHeight + 32
        color: "white"
        radius: 16
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 16; color: "white" }
        Column {
            id: card
            x: 16; y: 16
            width: parent.width - 32
            spacing: 24
            Row {
                visible: !panel.hideAdvanceInfo
                width: card.width
                spacing: 12
                Cell { objectName: "summaryExtraFee"; width: (card.width - 25) / 2; icon: "add_card"; label: S.extraFee; amount: figures.extraFeeText
                    labelShown: figures.extraFeeLabelShown; onTapped: panel.extraFeeTapped() }
                Rectangle { width: 1; height: 28; y: (parent.height - height) / 2; color: Theme.divider }
                Cell { objectName: "summaryDiscount"; width: (card.width - 25) / 2; icon: "sell"; label: S.discount; amount: figures.discountText
                    labelShown: figures.discountLabelShown; amountColor: Theme.success; onTapped: panel.discountTapped() }
            }
            Row {
                width: card.width
                spacing: 16
                ButtonContainer {
                    id: second
                    objectName: "summarySecond"
                    width: (card.width - 16) * 0.34
                    height: 64
                    text: panel.secondLabel
                    textColor: panel.secondDisabled ? Theme.icon : panel.secondTextColor
                    backgroundColor: panel.secondColor
                    disabled: panel.secondDisabled
                    fontSize: Theme.bodyLarge
                    padding: 8
                    throttleTag: "summarySecond"
                    onPressed: panel.secondTapped()
                    // A long label ("Borrar pedido") takes a second line rather than an ellipsis.
                    titleComponent: Component {
                        Text {
                            objectName: "summarySecondLabel"
                            width: second.width - 2 * second.padding
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: second.text
                            color: second.disabled ? Theme.disabledText : second.textColor
                            font.family: Theme.fontFamily
                            font.pixelSize: second.fontSize
                            font.weight: Font.DemiBold
                        }
                    }
                }
                Rectangle {
                    id: main
                    objectName: "summaryMain"
                    readonly property color ink: panel.mainDisabled ? Theme.icon : "white"
                    width: card.width - 16 - (card.width - 16) * 0.34
                    height: 64
                    radius: 12
                    color: panel.mainDisabled ? Theme.divider : Theme.primary
                    Rectangle {
                        id: bag
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        width: 48; height: 48; radius: 8
                        color: panel.mainDisabled ? Theme.unselected : "white"
                        MaterialIcon { anchors.centerIn: parent; name: "shopping_bag"; size: 24; color: panel.mainDisabled ? Theme.border : Theme.primary }
                    }
                    Column {
                        id: amounts
                        anchors { left: bag.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
                        width: (parent.width - bag.width - 24) * 0.5
                        Text { objectName: "summaryCount"; width: parent.width; elide: Text.ElideRight; text: figures.countText; color: main.ink; font.family: Theme.fontFamily; font.pixelSize: 12 }
                        // A long total (dong, or a long button label beside it) takes a smaller font before it is cut.
                        Text { objectName: panel.totalObjectName; width: parent.width; elide: Text.ElideRight; text: figures.totalText; color: main.ink; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.Bold
                            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12 }
                    }
                    // The label wraps, then takes a smaller size, before it loses its end.
                    Text {
                        objectName: "summaryMainLabel"
                        anchors { left: amounts.right; leftMargin: 4; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        height: parent.height - 8
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 10
                        elide: Text.ElideRight
                        text: panel.mainLabel
                        color: main.ink; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Bold
                    }
                    MouseArea { anchors.fill: parent; enabled: !panel.mainDisabled; onClicked: panel.mainTapped() }
                }
            }
        }
    }
}
