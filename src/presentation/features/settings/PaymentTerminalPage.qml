pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// The card-payment terminal this POS works with; the pick is saved with "Save change".
Item {
    id: root
    objectName: "paymentTerminalPage"
    property bool mobile: false
    PaymentTerminalViewModel { id: vm }
    Component.onCompleted: vm.load()
    Column {
        id: top
        width: parent.width
        spacing: 8
        Text {
            visible: !root.mobile
            width: parent.width
            text: S.paymentTerminal
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 28
            font.weight: Font.Bold
        }
        Text {
            objectName: "terminalChooseHint"
            visible: vm.needsChoice
            width: parent.width
            wrapMode: Text.Wrap
            text: S.paymentTerminalChoose
            color: Theme.primary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
        }
    }
    // The empty state.
    MaterialIcon {
        visible: vm.rows.length === 0
        anchors.centerIn: parent
        name: "inbox"
        size: 96
        color: Theme.inactiveIcon
    }
    ListView {
        anchors { left: parent.left; right: parent.right; top: top.bottom; topMargin: 12; bottom: save.top; bottomMargin: 12 }
        clip: true
        model: vm.rows
        delegate: Item {
            id: row
            required property settingPaymentTerminal modelData
            objectName: "terminal_" + row.modelData.serial
            width: ListView.view.width
            height: 64
            MaterialIcon { id: icon; name: "account_balance_wallet"; size: 28; anchors.verticalCenter: parent.verticalCenter }
            Column {
                anchors { left: icon.right; leftMargin: 12; right: radio.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                Text { width: parent.width; text: row.modelData.name; elide: Text.ElideRight; maximumLineCount: 1; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
                Text { width: parent.width; text: row.modelData.sn; elide: Text.ElideRight; maximumLineCount: 1; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall }
            }
            Item {
                id: radio
                objectName: "terminalRadio_" + row.modelData.serial
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 48; height: 48
                Rectangle {
                    anchors.centerIn: parent
                    width: 24; height: 24; radius: 12
                    border.width: 2; border.color: row.modelData.picked ? Theme.primary : Theme.controlBorder
                    Rectangle { anchors.centerIn: parent; width: 12; height: 12; radius: 6; color: Theme.primary; visible: row.modelData.picked }
                }
                MouseArea { anchors.fill: parent; onClicked: vm.choose(row.modelData.serial) }
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        }
    }
    ButtonContainer {
        id: save
        objectName: "terminalSave"
        visible: vm.showSave
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: visible ? implicitHeight : 0
        text: S.saveChange
        onPressed: vm.save()
    }
}
