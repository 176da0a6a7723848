pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// A list row that slides towards its start side to reveal its actions at its end side: the row's
// face narrows to leave them room, so its content stays in sight beside them (a content laid out
// on `faceWidth` elides its texts rather than slide them away). Each action takes
// `actionFraction` of the row's width; a row without actions
// does not slide. A tap on an action closes the row and emits `triggered(key)`; a tap on the
// row itself, beside the controls its content holds, emits `tapped()` (and closes it when open);
// a tap on one of those controls is the control's alone. Rows of one `group` open one at a time.
// Where no finger swipes (a desktop with a mouse), `actionsButton` puts a button at the row's end
// that opens the actions; the row's content leaves it `buttonRoom`.
Item {
    id: root
    default property alias content: face.data
    // Each action: a slideAction row (SlideAction), or { key, icon (a Material icon name) or svg (a
    // kit icon path), color, background }, which the row reads as one.
    property var actions: []
    readonly property var actionRows: KitRows.slideActions(root.actions)
    readonly property int actionCount: KitRows.lengthOf(root.actions)
    property real actionFraction: 0.18
    property SlideGroup group: null
    property color faceColor: "white"
    property real faceRadius: 0
    property bool actionsButton: false
    readonly property real buttonRoom: root.actionsButton && root.actionCount > 0 ? 44 : 0
    readonly property real paneWidth: root.width * root.actionFraction * root.actionCount
    // How much of the actions shows, from 0 (closed) to paneWidth (open), and the face's width
    // beside them, which the content lays itself out on.
    readonly property real revealed: -slide.x
    readonly property real faceWidth: root.width - root.revealed
    readonly property bool isOpen: root.actionCount > 0 && root.revealed >= root.paneWidth - 1
    signal triggered(string key)
    signal tapped()
    implicitWidth: 375
    implicitHeight: 72
    clip: true

    function open() {
        if (root.actionCount === 0) return
        if (root.group !== null && root.group.openRow !== root) {
            root.group.closeAll()
            root.group.openRow = root
        }
        slide.x = -root.paneWidth
    }
    // A press on this row closes the group's row that is open, if another.
    function closeOthers() {
        if (root.group !== null && root.group.openRow !== null && root.group.openRow !== root) root.group.closeAll()
    }
    function close() {
        slide.x = 0
        if (root.group !== null && root.group.openRow === root) root.group.openRow = null
    }
    onActionCountChanged: if (root.actionCount === 0) root.close()

    Row {
        id: pane
        objectName: "slideActions"
        anchors.right: parent.right
        width: root.paneWidth
        height: parent.height
        visible: root.revealed > 0
        Repeater {
            model: root.actionRows
            delegate: Rectangle {
                id: action
                required property slideAction modelData
                objectName: "slideAction_" + action.modelData.key
                width: root.width * root.actionFraction
                height: pane.height
                color: action.modelData.hasBackground ? action.modelData.background : "transparent"
                MaterialIcon {
                    anchors.centerIn: parent
                    visible: action.modelData.icon.length > 0
                    name: action.modelData.icon
                    size: 24
                    color: action.modelData.hasColor ? action.modelData.color : Theme.text
                }
                SvgIcon {
                    anchors.centerIn: parent
                    visible: action.modelData.svg.length > 0
                    width: 40; height: 40
                    source: action.modelData.svg
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: { root.close(); root.triggered(action.modelData.key) }
                }
            }
        }
    }
    // Where the swipe stands: its x (from -paneWidth to 0) is how far the face gives way.
    Item {
        id: slide
        width: 0
        height: 0
        Behavior on x { enabled: !swipe.active; NumberAnimation { duration: 150 } }
    }
    Rectangle {
        id: face
        width: root.faceWidth
        height: root.height
        color: root.faceColor
        radius: root.faceRadius
        // The row's own tap, under its content: a control of the content (a button, a field)
        // keeps its taps to itself, and only a tap beside the controls is the row's.
        MouseArea {
            id: tapArea
            anchors.fill: parent
            onPressed: root.closeOthers()
            onClicked: {
                if (root.revealed > 0) { root.close(); return }
                root.tapped()
            }
        }
        // The finger's swipe: a handler of the face sees the press under the content's own
        // controls and taps (which stay theirs until the finger moves sideways), closes the
        // group's other open row, and takes the drag from the list around it, which scrolls only
        // up and down.
        DragHandler {
            id: swipe
            // Where the slide stood when the finger took it.
            property real startX: 0
            enabled: root.actionCount > 0
            target: null
            yAxis.enabled: false
            onGrabChanged: function (transition, point) { if (transition === PointerDevice.GrabPassive) root.closeOthers() }
            onTranslationChanged: if (swipe.active) slide.x = Math.max(-root.paneWidth, Math.min(0, swipe.startX + swipe.translation.x))
            onActiveChanged: {
                if (swipe.active) { swipe.startX = slide.x; return }
                if (root.revealed > root.paneWidth / 2) root.open()
                else root.close()
            }
        }
        Item {
            objectName: "slideOpenButton"
            visible: root.buttonRoom > 0 && root.revealed === 0
            z: 2
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 44
            height: 44
            MaterialIcon { anchors.centerIn: parent; name: "chevron_left"; size: 24; color: Theme.hint }
            MouseArea { anchors.fill: parent; onClicked: root.open() }
        }
    }
}
