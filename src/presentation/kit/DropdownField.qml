pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Widgets
import Pos.Shell

// One value out of a list (kitOption rows, KitOption, or {label, value} objects read as such), in
// the kit's frame; the arrow opens the menu.
FormContainer {
    id: root
    property string name
    property var items: []
    readonly property var optionRows: KitRows.options(root.items)
    property var value
    property string hint
    signal changed(var value)
    readonly property bool usable: KitRows.lengthOf(root.items) > 0 && root.enabled
    readonly property string valueLabel: KitRows.labelOf(root.items, root.value)
    readonly property alias menu: menu
    hasError: isRequired && fieldState.hasError
    errorText: fieldState.errorText
    onFrameTapped: openMenu()
    FormFieldState { id: fieldState; name: root.name; required: root.isRequired }

    function openMenu() { if (root.usable) menu.open() }
    function choose(v: var) { root.value = v; fieldState.didChange(v); root.changed(v) }
    // A row's tap: the menu goes (its rows stay made, so the row that was tapped outlives its own
    // handler), then the value is taken and reported last, since a list that the report changes
    // may make this field anew.
    function pick(v: var) { menu.close(); root.choose(v) }
    property bool listed: false

    Text {
        width: parent.width
        height: 20
        verticalAlignment: Text.AlignVCenter
        text: root.valueLabel.length > 0 ? root.valueLabel : root.hint
        color: root.valueLabel.length > 0 ? Theme.text : Theme.hint
        font.family: Theme.fontFamily
        font.pixelSize: 14
        elide: Text.ElideRight
        // The kit's picker over a list that makes only the rows in sight, and only once it has
        // been opened: a long list of vendors or places costs nothing until then.
        Popup {
            id: menu
            y: parent.height + 8
            // As wide as the whole field, from its frame's left edge: the rows' words have the
            // room the field has, not only what its arrow leaves.
            width: root.width
            height: Math.min(list.contentHeight, 8 * 48) + topPadding + bottomPadding
            margins: 8
            padding: 4
            onAboutToShow: {
                root.listed = true
                x = -parent.mapToItem(root, 0, 0).x
            }
            background: Rectangle {
                color: "white"
                radius: 12
                border.width: 1
                border.color: Theme.controlLine
            }
            contentItem: ListView {
                id: list
                clip: true
                model: root.listed ? root.optionRows : []
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}
                delegate: KitMenuItem {
                    id: entry
                    required property kitOption modelData
                    objectName: "dropdownChoice_" + entry.modelData.valueText
                    width: list.width
                    text: entry.modelData.label
                    chosen: KitRows.sameValue(entry.modelData.value, root.value)
                    onTriggered: root.pick(entry.modelData.value)
                }
            }
        }
    }
    suffix: SvgIcon {
        source: "assets/icons/arrow_down_fill.svg"
        opacity: root.usable ? 1 : 0.4
        MouseArea { anchors.fill: parent; onClicked: root.openMenu() }
    }
}
