pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The camera scanner sheet: a live camera picture with an aiming guide, and a strip counting the
// codes taken since the sheet opened. It opens at 0.82 of the screen height and its header drags
// it between 0.55 and 0.94; it stays open across any number of codes and closes with its close
// button or the usual dismissal. detected(code) reports each accepted code (the model's repeat
// guard has already let it through). show() opens it; finished() tells when it has closed.
BaseBottomSheet {
    id: sheet
    objectName: "qrScannerSheet"
    signal detected(string code)
    property real heightFactor: 0.82
    readonly property real minHeightFactor: 0.55
    readonly property real maxHeightFactor: 0.94
    // The sheet's model, for owners that take codes in C++.
    readonly property alias scanner: model
    readonly property real margin: 16

    allowBottomInset: false
    height: sheet.screenHeight * sheet.heightFactor

    QrScannerSheetModel {
        id: model
        active: sheet.visible
        onDetected: function (code) { sheet.detected(code) }
    }

    content: Component {
        Flickable {
            id: scroller
            objectName: "qrScannerScroller"
            implicitHeight: sheet.height - 16
            height: sheet.height - 16
            contentHeight: column.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: column
                x: sheet.margin
                width: scroller.width - 2 * sheet.margin
                spacing: 12
                Item {
                    id: header
                    objectName: "qrScannerHeader"
                    width: column.width
                    height: Math.max(64, titles.height + 16)
                    // Dragging the header resizes the sheet within its bounds.
                    DragHandler {
                        id: resize
                        target: null
                        yAxis.enabled: true
                        xAxis.enabled: false
                        property real startFactor: sheet.heightFactor
                        onActiveChanged: if (resize.active) resize.startFactor = sheet.heightFactor
                        onTranslationChanged: {
                            if (!resize.active || sheet.screenHeight <= 0) return
                            var wanted = resize.startFactor - resize.translation.y / sheet.screenHeight
                            sheet.heightFactor = Math.max(sheet.minHeightFactor, Math.min(sheet.maxHeightFactor, wanted))
                        }
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        width: 40; height: 4; radius: 2
                        color: Theme.border
                    }
                    Column {
                        id: titles
                        anchors.verticalCenter: parent.verticalCenter
                        width: header.width - close.width - 12
                        spacing: 2
                        Text {
                            width: titles.width
                            text: S.invQrScannerTitle
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleLarge
                            font.weight: Font.Bold
                        }
                        Text {
                            width: titles.width
                            text: S.invQrScannerSubtitle
                            wrapMode: Text.Wrap
                            color: Theme.hint
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelMedium
                        }
                    }
                    CloseModalButton {
                        id: close
                        objectName: "qrScannerClose"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        onTapped: sheet.close()
                    }
                }
                Rectangle {
                    id: camera
                    objectName: "qrScannerCamera"
                    // Square, and on a wide sheet no taller than the room left by the header and
                    // the status strip, so both stay in sight.
                    width: Math.max(200, Math.min(column.width, sheet.height - 16 - header.height - strip.height - 3 * column.spacing - 24))
                    height: camera.width
                    anchors.horizontalCenter: parent.horizontalCenter
                    radius: 16
                    color: Theme.textStrong
                    clip: true
                    CameraPreview {
                        objectName: "qrScannerPreview"
                        anchors.fill: parent
                        scanner: model
                    }
                    Rectangle {
                        objectName: "qrScannerGuide"
                        visible: !model.cameraUnavailable
                        anchors.centerIn: parent
                        width: 210; height: 210
                        radius: 12
                        color: "transparent"
                        border.color: "white"
                        border.width: 3
                    }
                    KitSpinner {
                        visible: model.cameraStarting
                        anchors.centerIn: parent
                    }
                    Column {
                        objectName: "qrScannerNoCamera"
                        visible: model.cameraUnavailable
                        anchors.centerIn: parent
                        width: camera.width - 48
                        spacing: 12
                        MaterialIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "no_photography"
                            size: 48
                            color: "white"
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: S.invQrScannerNoCamera
                            color: "white"
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: camera.radius
                        color: "transparent"
                        border.color: Theme.scanAccent
                        border.width: 3
                    }
                }
                Rectangle {
                    id: strip
                    objectName: "qrScannerStatus"
                    // Without a camera there is nothing to point: the notice above says why.
                    visible: !model.cameraUnavailable
                    width: column.width
                    height: Math.max(48, statusText.height + 20)
                    radius: 12
                    color: Theme.scanSurface
                    Row {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        MaterialIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "check_circle"
                            size: 22
                            color: Theme.scanAccent
                        }
                        Text {
                            id: statusText
                            objectName: "qrScannerStatusText"
                            anchors.verticalCenter: parent.verticalCenter
                            width: strip.width - 54
                            wrapMode: Text.Wrap
                            text: model.statusText
                            color: Theme.scanAccentDeep
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            font.weight: Font.Bold
                        }
                    }
                }
                Item { width: 1; height: 8 }
            }
        }
    }
}
