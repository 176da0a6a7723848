import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell

// The batch-close button of a shift header: the close-batch icon in white on blue, with "Close
// all batches" on the desktop or alone on small devices. The desktop one shows itself only for a
// shop with a finix method and a user who may close batches; the small-device header places its
// own by its own test. A tap while a batch close runs does nothing.
ShiftIconButton {
    id: root
    objectName: "batchCloseButton"
    required property BatchCloseController controller
    property bool iconOnly: false
    visible: iconOnly || controller.desktopVisible
    icon: "credit_score"
    text: iconOnly ? "" : S.closeAllBatch
    faceColor: Theme.batchClose
    disabled: controller.busy
    onPressed: controller.tap()
}
