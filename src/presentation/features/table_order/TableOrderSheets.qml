pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.TableOrder
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// The sheets, dialogs and the merge-order layer the table-order screens open when the view
// model asks: the cancel reason, the table chooser, the confirmation of a move or a table merge,
// the merge-order candidates with their confirmation, (small devices) the action sheet, and the
// receipt choice of the provisional bill with its wait notice (Ombrix).
Item {
    id: sheets
    required property TableOrderScreenViewModel vm
    property BaseBottomSheet reasonSheet: null
    property BaseBottomSheet chooser: null
    property BaseBottomSheet actionSheet: null
    z: 10

    function openSheet(component, props) {
        const s = component.createObject(sheets, props)
        s.finished.connect(function () { s.destroy() })
        s.show()
        return s
    }
    function openActionSheet() { sheets.actionSheet = sheets.openSheet(actionComponent, { vm: sheets.vm }) }

    Component { id: reasonComponent; ReasonCancelSheet {} }
    Component {
        id: chooserComponent
        ChooseTableBottomSheet {
            id: chooserSheet
            required property TableOrderScreenViewModel vm
            Connections { target: chooserSheet; function onTableChosen(tableId: string) { chooserSheet.vm.tableChosen(tableId) } }
        }
    }
    Component { id: confirmComponent; TableConfirmActionDialog {} }
    Component { id: mergeConfirmComponent; MergeOrderConfirmDialog {} }
    Component { id: actionComponent; TableOrderActionsSheet {} }

    MergeOrderLayer {
        id: mergeLayer
        anchors.fill: parent
        visible: false
        vm: sheets.vm
        onBack: mergeLayer.visible = false
    }

    ReceiptChoiceSheet { vm: sheets.vm.receipt }
    PrintTimerPopup {
        id: waitNotice
        readonly property bool wanted: sheets.vm.receiptWaiting
        onWantedChanged: if (waitNotice.wanted) waitNotice.show(); else waitNotice.done()
    }

    Connections {
        target: sheets.vm
        function onOpenReasonSheet() { sheets.reasonSheet = sheets.openSheet(reasonComponent, { vm: sheets.vm }) }
        function onCloseReasonSheet() { if (sheets.reasonSheet) sheets.reasonSheet.close() }
        function onOpenChooseTable(disableId) { sheets.chooser = sheets.openSheet(chooserComponent, { vm: sheets.vm, disableId: disableId }) }
        function onCloseChooseTable() { if (sheets.chooser) sheets.chooser.close() }
        function onOpenConfirmAction(title, highlight, icon, description) {
            const d = sheets.openSheet(confirmComponent, { title: title, highlight: highlight, icon: icon, description: description })
            d.finished.connect(function (result) { sheets.vm.confirmClosed(result === true) })
        }
        function onOpenMergeScreen() { mergeLayer.visible = true }
        function onCloseMergeScreen() { mergeLayer.visible = false }
        function onOpenMergeConfirm(highlight, applyTitle, notApplyTitle) {
            const d = sheets.openSheet(mergeConfirmComponent, { highlight: highlight, applyTitle: applyTitle, notApplyTitle: notApplyTitle })
            d.finished.connect(function (result) { sheets.vm.mergeConfirmClosed(result === true) })
        }
        function onCloseActionSheet() { if (sheets.actionSheet) sheets.actionSheet.close() }
    }
}
