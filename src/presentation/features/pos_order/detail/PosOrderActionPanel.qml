pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// The action panel at the foot of the order detail: the buttons of the order's status in their
// rows (a disabled one keeps its place in grey), or the reason of a canceled or recalled order.
Rectangle {
    id: root
    required property PosOrderDetailViewModel vm
    property bool small: false
    objectName: "orderActionPanel"
    visible: root.vm.hasOrder && (root.vm.buttons.length > 0 || root.vm.reasonText.length > 0)
    implicitHeight: visible ? content.implicitHeight + 24 : (root.small ? 8 : 0)
    color: "white"

    function faceOf(look: string, enabled: bool): color {
        if (!enabled) return Theme.divider
        if (look === "danger") return Theme.primarySurface
        if (look === "primary") return Theme.primary
        if (look === "soft") return Theme.primarySurface
        return Theme.surfaceMuted
    }
    function inkOf(look: string, enabled: bool): color {
        if (!enabled) return Theme.unselected
        if (look === "danger") return Theme.warning
        if (look === "primary") return "white"
        if (look === "soft") return Theme.primary
        return Theme.text
    }

    Column {
        id: content
        x: 16; y: 12
        width: root.width - 32
        spacing: 8
        Rectangle {
            objectName: "reasonBox"
            visible: root.vm.reasonText.length > 0
            width: parent.width
            height: 120
            radius: 8
            border.width: 1
            border.color: Theme.divider
            Flickable {
                anchors.fill: parent
                anchors.margins: 12
                contentHeight: reason.implicitHeight
                clip: true
                Text { id: reason; width: parent.width; wrapMode: Text.Wrap; text: root.vm.reasonText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
            }
        }
        Repeater {
            // The two rows of buttons, by number.
            model: 2
            Row {
                id: buttonRow
                required property int index
                readonly property var rowButtons: root.vm.buttons.filter(function (b) { return b.row === buttonRow.index })
                visible: buttonRow.rowButtons.length > 0
                width: content.width
                spacing: 8
                Repeater {
                    model: buttonRow.rowButtons
                    Rectangle {
                        id: button
                        required property orderActionRow modelData
                        objectName: "action_" + button.modelData.key
                        width: (buttonRow.width - 8 * (buttonRow.rowButtons.length - 1)) / buttonRow.rowButtons.length
                        height: root.small ? Math.max(44, AppConstants.kIconButtonSmallSize) : AppConstants.kIconButtonSize
                        radius: 12
                        color: root.faceOf(button.modelData.look, button.modelData.enabled)
                        // The print icon only where the whole label fits beside it ("Re - Print (3)"
                        // in a phone's row of three goes without it).
                        readonly property bool iconRoom: button.modelData.key === "print"
                                                         && Math.ceil(labelMetrics.advanceWidth) + 28 <= button.width - 20
                        TextMetrics { id: labelMetrics; text: button.modelData.label; font: label.font }
                        Row {
                            anchors.centerIn: parent
                            spacing: 8
                            MaterialIcon {
                                visible: button.iconRoom
                                anchors.verticalCenter: parent.verticalCenter
                                name: "print"; size: 20
                                color: label.color
                            }
                            Text {
                                id: label
                                objectName: "actionLabel"
                                anchors.verticalCenter: parent.verticalCenter
                                // The icon's room only beside the print icon; a long label
                                // ("Dividir pedido" in a phone's row of three) takes a smaller font.
                                // Measured apart from the label, whose width follows from it.
                                width: Math.min(Math.ceil(labelMetrics.advanceWidth), button.width - (button.iconRoom ? 48 : 16))
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 12
                                elide: Text.ElideRight
                                text: button.modelData.label
                                color: button.modelData.key === "print" && button.modelData.label.indexOf("(") >= 0
                                       ? Theme.primary : root.inkOf(button.modelData.look, button.modelData.enabled)
                                font.family: Theme.fontFamily
                                font.pixelSize: root.small ? Theme.bodyLarge : Theme.titleSmall
                                font.weight: Font.DemiBold
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            enabled: button.modelData.enabled
                            onClicked: root.vm.act(button.modelData.key)
                        }
                    }
                }
            }
        }
    }
}
