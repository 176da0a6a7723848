pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// The signature sheet's body: the tip editor, the pad with its undo, the cardholder agreement,
// and "Close" (the receipt is still printed) or "Confirm" once something is drawn.
// Given the height it may take (`availableHeight`), the pad fills what the other rows leave;
// without one it keeps its own height. On a wide screen the rows keep a readable width, centred.
Column {
    id: sheet
    required property PaymentScreenViewModel vm
    property real availableHeight: 0
    readonly property real padMinimum: 220
    readonly property real fullWidth: (parent ? parent.width : 600) - 32
    x: 16 + (fullWidth - width) / 2
    width: Math.min(fullWidth, 760)
    spacing: 16
    bottomPadding: 16
    AdjustTipEditor { id: tipRow; width: parent.width; vm: sheet.vm.signatureTip }
    Rectangle {
        width: parent.width
        height: sheet.availableHeight > 0
                ? Math.max(sheet.padMinimum, sheet.availableHeight - tipRow.height - agreement.height
                           - buttons.height - 3 * sheet.spacing - sheet.bottomPadding)
                : sheet.padMinimum
        radius: 12
        color: "white"
        border.color: Theme.outlineStrong
        border.width: 1
        SignaturePad {
            id: pad
            objectName: "signaturePad"
            anchors { fill: parent; margins: 2 }
        }
        // The line to sign on, with "Sign Here" just above it while nothing is drawn.
        Rectangle {
            id: signLine
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 28 }
            height: 2
            color: Theme.text
        }
        Text {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: signLine.top; bottomMargin: 8 }
            visible: pad.empty
            text: sheet.vm.texts.signHere
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge
            color: Theme.hint
        }
        Rectangle {
            objectName: "signatureUndo"
            anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
            width: 44; height: 44; radius: 8
            color: "white"
            border.width: 1
            border.color: Theme.outlineStrong
            visible: !pad.empty
            MaterialIcon { anchors.centerIn: parent; name: "undo"; color: Theme.text }
            TapHandler { onTapped: pad.undo() }
        }
    }
    Text {
        id: agreement
        objectName: "signatureAgreement"
        width: parent.width
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.StyledText
        readonly property var pieces: sheet.vm.signatureAgreementPieces
        text: agreement.pieces.length === 3
              ? agreement.pieces[0] + "<font color=\"" + Theme.primary + "\">" + agreement.pieces[1] + "</font>" + agreement.pieces[2]
              : ""
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
        color: Theme.hint
    }
    ConfirmationButtonGroupWidget {
        id: buttons
        objectName: "signatureButtons"
        width: parent.width
        padding: 0
        cancelText: sheet.vm.texts.close
        confirmText: sheet.vm.texts.confirm
        isDisableConfirm: pad.empty
        onCancel: sheet.vm.closeSignature()
        onConfirm: sheet.vm.sign(pad.toBase64Png())
    }
}
