pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// The confirmation of an order merge: which order goes into which, and what the merged order
// keeps (the selected order's discount on the bill and extra fee) and drops (the other's).
BasePopup {
    id: dialog
    objectName: "mergeOrderConfirmDialog"
    property string highlight
    property string applyTitle
    property string notApplyTitle
    readonly property var labels: [S.discountOnBill, S.extraFee]
    isDismissible: false
    hasIconClose: true
    isExtendHorizontal: smallDevice
    component AdjustmentList: Rectangle {
        id: box
        property string heading
        property bool kept: true
        property bool small: false
        property var labels: []
        width: parent ? parent.width : 400
        height: boxColumn.implicitHeight + 24
        radius: 12
        color: Theme.surfaceMuted
        Column {
            id: boxColumn
            x: 12; y: 12
            width: box.width - 24
            spacing: 16
            Text { width: parent.width; text: box.heading; wrapMode: Text.Wrap; maximumLineCount: 2; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium }
            Flow {
                width: parent.width
                spacing: box.small ? 16 : 24
                flow: Flow.LeftToRight
                Repeater {
                    model: box.labels
                    Row {
                        id: entry
                        required property string modelData
                        width: box.small ? boxColumn.width : implicitWidth
                        spacing: 8
                        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; size: box.small ? 32 : 48; name: box.kept ? "check_circle" : "close"; color: box.kept ? Theme.success : Theme.warning }
                        Text { anchors.verticalCenter: parent.verticalCenter; text: entry.modelData; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                    }
                }
            }
        }
    }
    content: Component {
        Column {
            width: dialog.availableWidth
            spacing: 0
            Text { width: parent.width; text: S.confirmMergeOrderTitle; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.DemiBold }
            Item { width: 1; height: 8 }
            Text { objectName: "mergeHighlight"; width: parent.width; text: dialog.highlight; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 2; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: dialog.smallDevice ? 24 : 32; font.weight: Font.Bold }
            Item { width: 1; height: 24 }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100; height: 100; radius: 12
                color: Theme.primarySurface
                MaterialIcon { anchors.centerIn: parent; name: "call_merge"; size: 56; color: Theme.primary }
            }
            Item { width: 1; height: 24 }
            Text { width: parent.width; text: S.descriptionConfirmMerge; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 2; color: Theme.icon; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
            Item { width: 1; height: dialog.smallDevice ? 32 : 48 }
            AdjustmentList { objectName: "mergeKept"; heading: dialog.applyTitle; kept: true; small: dialog.smallDevice; labels: dialog.labels }
            Item { width: 1; height: 12 }
            AdjustmentList { objectName: "mergeDropped"; heading: dialog.notApplyTitle; kept: false; small: dialog.smallDevice; labels: dialog.labels }
            Item { width: 1; height: dialog.smallDevice ? 32 : 48 }
            ConfirmationButtonGroupWidget {
                width: parent.width
                padding: 0
                onCancel: dialog.closeWith(false)
                onConfirm: dialog.closeWith(true)
            }
        }
    }
}
