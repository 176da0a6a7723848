import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.Widgets
import Pos.Shell

// A centred modal popup (radius 24). show() opens it, closeWith(result) closes it with a value;
// the barrier (when dismissible) and the close tile close it without one.
Popup {
    id: root
    property Component content
    property bool isDismissible: true
    property bool hasIconClose: true
    property bool isExtendHorizontal: false
    property real radius: 24
    property real boxWidth: -1     // < 0: by device class
    property real contentPadding: smallDevice ? 16 : 24
    property bool smallDevice: AppHandler.isSmallDevice
    readonly property bool showsClose: isDismissible && hasIconClose
    readonly property alias contentItemLoader: body
    property var _result
    signal finished(var result)

    parent: T.Overlay.overlay
    modal: true
    dim: true
    closePolicy: isDismissible ? (Popup.CloseOnPressOutside | Popup.CloseOnEscape) : Popup.NoAutoClose
    readonly property real screenWidth: parent ? parent.width : 1280
    readonly property real screenHeight: parent ? parent.height : 900
    readonly property real sideInset: isExtendHorizontal ? 16 : 40
    padding: contentPadding
    width: Math.min(screenWidth - 2 * sideInset,
                    (boxWidth >= 0 ? boxWidth : KitLayout.popupWidth(screenWidth, smallDevice)) + 2 * padding)
    height: Math.min(screenHeight - 48, body.implicitHeight + 2 * padding)
    x: (screenWidth - width) / 2
    y: (screenHeight - height) / 2
    // Every press inside the popup is its own: nothing under it reacts (a press that only
    // handlers watch would otherwise go on to the layer below).
    background: Rectangle {
        color: "white"
        radius: root.radius
        // Takes the press that no control above took, so it goes no further down; the controls
        // that only watch a press still see it through.
        TapHandler { gesturePolicy: TapHandler.WithinBounds }
    }

    // Closing, it takes no more taps: the screen beneath has the next one.
    ClosingLayer { layer: root }
    function show() { _result = undefined; open() }
    function closeWith(result: var) { root._result = result; root.close() }
    onClosed: finished(_result)

    contentItem: Item {
        ComponentSlot { id: body; width: parent.width; fillWidth: true; sourceComponent: root.content }
        Rectangle {
            objectName: "popupClose"
            visible: root.showsClose
            width: 48; height: 48; radius: 12
            color: "white"
            x: root.smallDevice ? parent.width + root.padding - width / 2 : parent.width + root.padding + 12
            y: root.smallDevice ? -root.padding - height / 2 : -root.padding
            SvgIcon { anchors.centerIn: parent; source: "assets/icons/bottom_sheet_close.svg" }
            MouseArea { anchors.fill: parent; onClicked: root.close() }
        }
    }
}
