pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// How the refund goes back: each payment's share (fixed when one payment or everything is
// refunded), or all of it in cash; the reason; then Refund.
Item {
    id: root
    required property RefundViewModel vm
    property real pad: 24
    readonly property bool small: root.vm.smallDevice

    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: refund.top; bottomMargin: 16 }
        contentHeight: body.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            x: root.pad
            width: root.width - 2 * root.pad
            spacing: 16
            Column {
                objectName: "refundShares"
                width: parent.width
                spacing: 16
                visible: root.vm.showList
                opacity: root.vm.cashTicked ? 0.5 : 1
                enabled: !root.vm.cashTicked
                // One row a payment, made once per count: rows made again at each typed key
                // would take the focus from the field being typed in.
                Repeater {
                    model: root.vm.shares.length
                    Column {
                        id: share
                        required property int index
                        readonly property refundShareRow modelData: root.vm.shares[share.index]
                        objectName: "refundShare_" + share.modelData.id
                        width: body.width
                        spacing: 8
                        Rectangle {
                            visible: root.vm.fixedList
                            width: parent.width
                            height: 64
                            radius: 12
                            color: Theme.surfaceMuted
                            Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: share.modelData.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
                            Text { objectName: "fixedShare"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: share.modelData.fixedText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                        }
                        Text { visible: !root.vm.fixedList; text: share.modelData.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Medium }
                        MoneyInputField {
                            id: shareField
                            objectName: "shareField"
                            visible: !root.vm.fixedList
                            width: parent.width
                            text: share.modelData.fieldText
                            suffix: root.vm.currencySymbol
                            hint: S.refundInputAmountHint
                            inError: share.modelData.inError
                            Connections {
                                target: shareField
                                function onEdited(text: string) { root.vm.typeShare(share.modelData.id, text) }
                            }
                        }
                        Text {
                            objectName: "shareCaption"
                            visible: !root.vm.fixedList
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: share.modelData.caption
                            color: share.modelData.inError ? Theme.warning : Theme.textSecondary
                            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                        }
                    }
                }
            }
            Row {
                visible: root.vm.showList && root.vm.showCash
                width: parent.width
                spacing: 12
                Rectangle { width: (parent.width - orText.width - 24) / 2; height: 1; color: Theme.border; anchors.verticalCenter: parent.verticalCenter }
                Text { id: orText; text: S.or_; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                Rectangle { width: (parent.width - orText.width - 24) / 2; height: 1; color: Theme.border; anchors.verticalCenter: parent.verticalCenter }
            }
            Rectangle {
                objectName: "refundAllCash"
                visible: root.vm.showCash
                width: parent.width
                height: 64
                radius: 12
                color: Theme.surfaceMuted
                MouseArea { anchors.fill: parent; onClicked: root.vm.setCash(!root.vm.cashTicked) }
                CheckBoxWidget { id: cashTick; x: 16; anchors.verticalCenter: parent.verticalCenter; value: root.vm.cashTicked; Connections { target: cashTick; function onChanged(on: bool) { root.vm.setCash(on) } } }
                Text { anchors.left: cashTick.right; anchors.leftMargin: 12; anchors.verticalCenter: parent.verticalCenter; text: S.refundAllByCash; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
                Text { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; text: root.vm.cashText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
            }
            Text { text: S.refundReason; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
            Column {
                objectName: "refundReasons"
                width: parent.width
                spacing: root.small ? 16 : 12
                Repeater {
                    model: root.vm.reasons
                    Item {
                        id: reason
                        required property refundReasonRow modelData
                        objectName: "refundReason_" + reason.modelData.id
                        width: body.width
                        height: 44
                        MouseArea { anchors.fill: parent; onClicked: root.vm.pickReason(reason.modelData.id) }
                        CheckBoxWidget { id: reasonTick; anchors.verticalCenter: parent.verticalCenter; value: reason.modelData.selected; onChanged: root.vm.pickReason(reason.modelData.id) }
                        Text {
                            anchors { left: reasonTick.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: reason.modelData.text
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: root.small ? Theme.bodyLarge : Theme.titleMedium
                        }
                    }
                }
            }
            // The reason of one's own: one line at first, growing to at most six, then scrolling
            // within; "done" on the keyboard ends it (a reason has no line breaks).
            Rectangle {
                id: otherBox
                objectName: "refundOtherBox"
                readonly property real lineHeight: Math.ceil(otherMetrics.lineSpacing)
                visible: root.vm.otherSelected
                width: parent.width
                height: Math.min(Math.max(otherField.contentHeight, otherBox.lineHeight), 6 * otherBox.lineHeight) + 24
                radius: 10
                border.width: 1
                border.color: otherField.activeFocus ? Theme.primary : Theme.border
                FontMetrics { id: otherMetrics; font: otherField.font }
                Flickable {
                    id: otherFlick
                    anchors { fill: parent; margins: 12 }
                    contentWidth: width
                    contentHeight: otherField.contentHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    function follow(r: rect) {
                        if (r.y < otherFlick.contentY) otherFlick.contentY = r.y
                        else if (r.y + r.height > otherFlick.contentY + otherFlick.height)
                            otherFlick.contentY = r.y + r.height - otherFlick.height
                    }
                    TextEdit {
                        id: otherField
                        objectName: "refundOtherReason"
                        width: otherFlick.width
                        wrapMode: TextEdit.Wrap
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge
                        onCursorRectangleChanged: otherFlick.follow(otherField.cursorRectangle)
                        Keys.onReturnPressed: otherField.focus = false
                        Keys.onEnterPressed: otherField.focus = false
                        // At most 200 characters, on one paragraph, as the reason is kept.
                        onTextChanged: {
                            if (/[\r\n\u2029]/.test(otherField.text)) {
                                otherField.text = otherField.text.replace(/[\r\n\u2029]+/g, " ")
                                otherField.cursorPosition = otherField.length
                                return
                            }
                            if (otherField.length > 200) {
                                otherField.remove(200, otherField.length)
                                return
                            }
                            if (root.vm.otherSelected) root.vm.typeReason(otherField.text)
                        }
                        onVisibleChanged: if (otherField.visible) { otherField.text = ""; otherField.forceActiveFocus() }
                        Text { anchors.fill: parent; visible: otherField.text.length === 0; text: S.reasonHint; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                    }
                }
            }
        }
    }

    ButtonContainer {
        id: refund
        objectName: "refundSubmit"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.pad }
        height: root.small ? Math.max(44, AppConstants.kIconButtonSmallSize) : AppConstants.kIconButtonSize
        text: S.refund
        disabled: !root.vm.canRefund
        loading: root.vm.busy
        onPressed: root.vm.submit()
    }
}
