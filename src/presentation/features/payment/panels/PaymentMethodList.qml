pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// The shop's payment methods; a tap chooses the payment's method.
Rectangle {
    id: list
    objectName: "paymentMethodList"
    required property PaymentMethodListViewModel vm
    property bool shrinkWrap: false
    property color itemColor: Theme.surfaceMuted
    property real cornerRadius: AppHandler.isSmallDevice ? 0 : 16
    color: "white"
    radius: list.cornerRadius
    implicitHeight: list.shrinkWrap ? content.implicitHeight + 32 : 400

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 10
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: list.vm.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge
            font.bold: true
            color: Theme.text
        }
        Text {
            objectName: "paymentMethodEmpty"
            visible: list.vm.empty
            width: parent.width
            wrapMode: Text.WordWrap
            text: list.vm.emptyText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge
            color: Theme.error
        }
        Repeater {
            model: list.vm.methods
            delegate: Rectangle {
                id: item
                required property paymentMethodChip modelData
                required property int index
                objectName: "paymentMethod_" + item.index
                readonly property real iconBox: AppHandler.isSmallDevice ? 56 : 64
                width: content.width
                height: item.iconBox + 16
                radius: 10
                color: list.itemColor
                border.width: item.modelData.selected ? 1.5 : 0
                border.color: Theme.primary
                Rectangle {
                    id: iconTile
                    anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    width: item.iconBox; height: item.iconBox; radius: 8
                    color: Theme.controlLine
                    SvgIcon { objectName: "paymentMethodIcon_" + item.index; anchors.centerIn: parent; width: 32; height: 32; source: item.modelData.icon }
                }
                Text {
                    objectName: "paymentMethodName_" + item.index
                    anchors { left: iconTile.right; leftMargin: 12; right: mark.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    text: item.modelData.name
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    color: Theme.text
                }
                MaterialIcon {
                    id: mark
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    name: item.modelData.selected ? "check_circle" : ""
                    color: Theme.primary
                }
                TapHandler { onTapped: list.vm.select(item.index) }
            }
        }
    }
}
