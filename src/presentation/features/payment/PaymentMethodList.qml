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
    property color itemColor: "#F3F6F8"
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
            color: Theme.hint
        }
        Repeater {
            model: list.vm.methods
            delegate: Rectangle {
                id: item
                required property var modelData
                required property int index
                objectName: "paymentMethod_" + item.index
                width: content.width
                height: 56
                radius: 10
                color: list.itemColor
                border.width: item.modelData.selected ? 2 : 0
                border.color: Theme.primary
                Text {
                    anchors { left: parent.left; leftMargin: 16; right: mark.left; verticalCenter: parent.verticalCenter }
                    text: item.modelData.name
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    color: Theme.text
                }
                MaterialIcon {
                    id: mark
                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                    name: item.modelData.selected ? "check_circle" : ""
                    color: Theme.primary
                }
                TapHandler { onTapped: list.vm.select(item.index) }
            }
        }
    }
}
