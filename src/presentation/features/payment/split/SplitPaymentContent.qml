pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// The split sheet's body: the unpaid amount and the count of shares, then one row per share
// with its method, amount, "Pay" and remove; grey placeholders while the order loads.
Column {
    id: content
    required property SplitPaymentViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    spacing: 16
    component Panel: Rectangle {
        radius: 12
        color: Theme.surfaceMuted
        height: 76
    }
    component Caption: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
        color: Theme.text
        elide: Text.ElideRight
    }
    component CountButton: Rectangle {
        id: countButton
        property bool minus: false
        signal tapped()
        width: 44; height: 44; radius: 10
        color: countButton.minus ? Theme.controlLine : Theme.primary
        MaterialIcon { anchors.centerIn: parent; name: countButton.minus ? "remove" : "add"; color: countButton.minus ? Theme.text : "white" }
        TapHandler { onTapped: countButton.tapped() }
    }

    // ---- placeholders
    Column {
        visible: content.vm.loading
        width: parent.width
        spacing: 12
        Repeater {
            model: 5
            Rectangle { required property int index; width: content.width; height: index === 0 ? 76 : 56; radius: 10; color: Theme.rowDivider }
        }
    }

    // ---- info box
    Grid {
        id: infoBox
        visible: !content.vm.loading
        width: parent.width
        columns: content.small ? 1 : 2
        spacing: 12
        readonly property real cell: content.small ? width : (width - spacing) / 2
        Panel {
            width: infoBox.cell
            Caption { anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter; right: unpaid.left; rightMargin: 8 } text: content.vm.texts.unpaidAmount }
            Text {
                id: unpaid
                objectName: "splitUnpaid"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: content.vm.unpaidAmount
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLarge
                font.bold: true
                color: Theme.primary
            }
        }
        Panel {
            width: infoBox.cell
            Caption { anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter; right: counter.left; rightMargin: 8 } text: content.vm.texts.totalTimes }
            Row {
                id: counter
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                spacing: 14
                CountButton { objectName: "splitMinus"; minus: true; onTapped: content.vm.sub() }
                Text {
                    objectName: "splitCount"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    horizontalAlignment: Text.AlignHCenter
                    text: content.vm.count
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleLarge
                    font.bold: true
                    color: Theme.text
                }
                CountButton { objectName: "splitPlus"; onTapped: content.vm.add() }
            }
        }
    }

    // ---- the shares
    Item {
        visible: !content.vm.loading
        width: parent.width
        height: 24
        Caption { anchors.left: parent.left; text: content.vm.texts.paymentMethods; font.weight: Font.DemiBold }
        Caption { visible: !content.small; anchors { right: parent.right; rightMargin: 56 + 100 + 24 } text: content.vm.texts.amount; font.weight: Font.DemiBold }
    }
    Repeater {
        model: content.vm.loading ? [] : content.vm.rows
        Rectangle {
            id: share
            required property splitShareRow modelData
            required property int index
            objectName: "splitRow_" + share.index
            // The pay button takes its whole label ("Thanh toán", "Pagar"), within bounds.
            readonly property real payWidth: Math.min(150, Math.max(100, payButton.implicitWidth))
            width: content.width
            height: content.small ? 116 : 68
            radius: 12
            color: "white"
            border.width: 1
            border.color: Theme.controlLine
            enabled: !share.modelData.paid
            DropdownField {
                id: method
                objectName: "splitMethod_" + share.index
                x: 10
                y: content.small ? 8 : (parent.height - height) / 2
                width: content.small ? parent.width - 20 : 240
                isRequired: false
                items: content.vm.methods
                value: share.modelData.method >= 0 ? share.modelData.method : undefined
                hint: share.modelData.name
                onChanged: (value) => content.vm.chooseMethod(share.modelData.id, value)
            }
            Row {
                anchors { right: parent.right; rightMargin: 10; bottom: parent.bottom; bottomMargin: content.small ? 8 : (share.height - 48) / 2 }
                spacing: 8
                Rectangle {
                    objectName: "splitAmount_" + share.index
                    width: content.small ? share.width - 20 - 8 - share.payWidth - 8 - 48 : share.width - 20 - 240 - 3 * 8 - share.payWidth - 48
                    height: 48
                    radius: 10
                    color: Theme.surfaceMuted
                    Row {
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        spacing: 8
                        MaterialIcon { visible: share.modelData.paid; anchors.verticalCenter: parent.verticalCenter; name: "check_circle"; size: 20; color: Theme.hint }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: share.modelData.amount
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleMedium
                            font.weight: Font.DemiBold
                            color: share.modelData.paid ? Theme.hint : Theme.text
                        }
                        Rectangle {
                            visible: !share.modelData.paid && !content.small
                            anchors.verticalCenter: parent.verticalCenter
                            width: editText.implicitWidth + 16; height: 28; radius: 14
                            color: Theme.infoSurface
                            Text { id: editText; anchors.centerIn: parent; text: content.vm.texts.edit; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; color: Theme.primary }
                        }
                    }
                    TapHandler { onTapped: content.vm.openAmount(share.modelData.id) }
                }
                ButtonContainer {
                    id: payButton
                    objectName: "splitPay_" + share.index
                    throttleTag: "splitPay"
                    width: share.payWidth
                    implicitHeight: 48
                    text: content.vm.texts.pay
                    disabled: !share.modelData.payEnabled
                    loading: content.vm.busy
                    onPressed: content.vm.pay(share.modelData.id)
                }
                Rectangle {
                    objectName: "splitRemove_" + share.index
                    width: 48; height: 48; radius: 10
                    color: Theme.dangerSurface
                    opacity: share.modelData.removeEnabled ? 1 : 0.4
                    MaterialIcon { anchors.centerIn: parent; name: "delete"; color: Theme.error }
                    TapHandler { enabled: share.modelData.removeEnabled; onTapped: content.vm.remove(share.modelData.id) }
                }
            }
        }
    }
}
