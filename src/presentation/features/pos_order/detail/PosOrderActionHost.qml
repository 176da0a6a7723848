pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// What the action panel opens beyond itself: the refund steps (a sheet on tablets, pages over
// the whole `pages` item on small devices), the reason sheet of a cancel, and the receipt choice
// with its wait notice. Put it in the item the pages should cover, sized to it.
Item {
    id: host
    required property PosOrderDetailViewModel detail
    readonly property RefundViewModel refund: refundVm
    z: 100

    RefundViewModel {
        id: refundVm
        toasts: Toasts
        detail: host.detail
        smallDevice: host.detail.smallDevice
        onFinished: function (refresh) { host.detail.refundClosed(refresh) }
    }
    Component { id: refundSheet; RefundSheet {} }
    Component { id: reasonSheet; CancelReasonSheet {} }

    Connections {
        target: host.detail
        function onRefundReady(wholeOrder) {
            refundVm.open(wholeOrder)
            if (refundVm.smallDevice) return
            const s = refundSheet.createObject(host, { vm: refundVm })
            s.finished.connect(function () { s.destroy() })
            s.show()
        }
        function onAskCancelReason() {
            const s = reasonSheet.createObject(host)
            s.submitted.connect(function (reason) { host.detail.cancelWithReason(reason) })
            s.finished.connect(function () { s.destroy() })
            s.show()
        }
    }

    // Small devices: the steps as pages over the detail (or the list).
    RefundFlow {
        anchors.fill: parent
        visible: refundVm.smallDevice && refundVm.isOpen
        vm: refundVm
    }

    // How the customer gets the receipt (Ombrix), and the notice while it goes out.
    ReceiptChoiceSheet { vm: host.detail.receipt }
    PrintTimerPopup {
        id: waitNotice
        readonly property bool wanted: host.detail.receiptWaiting
        onWantedChanged: if (waitNotice.wanted) waitNotice.show(); else waitNotice.done()
    }
}
