pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.Widgets
import Pos.Shell

// A modal bottom sheet: optional title row (close tile when dismissible), then the content.
// show() opens it; the content closes it with closeWith(result); built-in closes give no result.
// finished(result) reports the outcome (undefined when dismissed).
Popup {
    id: root
    property string title
    property Component titleComponent
    property Component content
    property bool isDismissible: true
    property bool isFullScreen: false
    property bool allowBottomInset: true
    property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    property bool smallDevice: AppHandler.isSmallDevice
    readonly property bool hasTitleRow: title.length > 0 || titleComponent !== null
    readonly property alias contentItemLoader: body
    property var _result
    signal finished(var result)

    parent: T.Overlay.overlay
    modal: true
    dim: true
    padding: 0
    closePolicy: isDismissible ? (Popup.CloseOnPressOutside | Popup.CloseOnEscape) : Popup.NoAutoClose
    readonly property real screenWidth: parent ? parent.width : 1280
    readonly property real screenHeight: parent ? parent.height : 900
    width: KitLayout.bottomSheetWidth(screenWidth, smallDevice, isFullScreen)
    height: smallDevice ? Math.min(screenHeight, Math.max(screenHeight * 0.5, column.implicitHeight))
                        : screenHeight
    x: (screenWidth - width) / 2
    y: screenHeight - height
    // Every press inside the sheet is its own: nothing under it reacts (a press that only
    // handlers watch would otherwise go on to the layer below).
    background: Rectangle {
        color: "white"
        radius: root.smallDevice ? 24 : 0
        // Takes the press that no control above took, so it goes no further down; the controls
        // that only watch a press still see it through.
        TapHandler { gesturePolicy: TapHandler.WithinBounds }
    }

    // Closing, it takes no more taps: the screen beneath has the next one.
    ClosingLayer { layer: root }
    function show() { _result = undefined; open() }
    function closeWith(result: var) { root._result = result; root.close() }
    onClosed: finished(_result)

    contentItem: Column {
        id: column
        spacing: 0
        bottomPadding: root.allowBottomInset && root.keyboardHeight > 0 ? root.keyboardHeight : 16
        Row {
            id: titleRow
            visible: root.hasTitleRow
            width: parent.width
            height: visible ? 80 : 0
            leftPadding: 24
            rightPadding: 24
            spacing: 16
            CloseModalButton {
                objectName: "sheetClose"
                visible: root.isDismissible
                anchors.verticalCenter: parent.verticalCenter
                onTapped: root.close()
            }
            ComponentSlot {
                anchors.verticalCenter: parent.verticalCenter
                width: titleRow.width - 48 - (root.isDismissible ? 64 : 0)
                fillWidth: true
                sourceComponent: root.titleComponent ? root.titleComponent : titleText
            }
        }
        ComponentSlot {
            id: body
            width: parent.width
            fillWidth: true
            fillHeight: true
            height: root.smallDevice ? implicitHeight : root.height - titleRow.height - column.bottomPadding
            sourceComponent: root.content
        }
    }
    Component {
        id: titleText
        Text {
            text: root.title
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.displaySmall
            font.weight: Font.Bold
        }
    }
}
