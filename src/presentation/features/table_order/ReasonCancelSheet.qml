pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.TableOrder
import Pos.Shell
import Pos.Widgets

// The reason of a cancel: up to 200 characters, sent exactly as typed. An empty reason keeps the
// sheet with its message. On small devices the sheet stays after a submit: the screen closes it
// once the cancel went through, so a failed one can be tried again.
BaseBottomSheet {
    id: sheet
    objectName: "reasonSheet"
    required property TableOrderScreenViewModel vm
    title: S.reason
    content: Component {
        Column {
            id: body
            readonly property real inner: sheet.width - 2 * pad
            readonly property real pad: sheet.smallDevice ? 16 : 24
            width: sheet.width
            padding: body.pad
            spacing: 16
            Rectangle {
                width: body.inner
                height: 6 * 24 + 24
                radius: 10
                border.width: 1
                border.color: Theme.divider
                TextEdit {
                    id: field
                    objectName: "reasonField"
                    anchors.fill: parent
                    anchors.margins: 12
                    wrapMode: TextEdit.Wrap
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                    onTextChanged: if (field.text.length > 200) field.remove(200, field.text.length)
                    Text { visible: field.text.length === 0; text: S.reasonHint; color: Theme.hint; font: field.font }
                }
            }
            Item { width: 1; height: sheet.smallDevice ? 24 : 80 }
            ConfirmationButtonGroupWidget {
                width: body.inner
                padding: 0
                onCancel: sheet.close()
                onConfirm: {
                    if (sheet.vm.submitReason(field.text) && !sheet.smallDevice) sheet.close()
                }
            }
        }
    }
}
