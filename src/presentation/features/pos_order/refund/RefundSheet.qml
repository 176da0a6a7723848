pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// The refund steps on tablets and desktops, in a sheet of their own over the order detail or the
// list. Closes with true after a refund went through.
BaseBottomSheet {
    id: sheet
    objectName: "refundSheet"
    required property RefundViewModel vm
    isFullScreen: true
    allowBottomInset: false
    isDismissible: false
    Connections {
        target: sheet.vm
        function onFinished(refresh: bool) { sheet.closeWith(refresh) }
    }
    content: Component {
        RefundFlow {
            width: sheet.width
            height: sheet.height - 16
            vm: sheet.vm
        }
    }
}
