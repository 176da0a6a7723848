pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.Widgets
import Pos.Shell

// A searchable list sheet: title, close icon, "Find by name" field and the rows (kitOption rows,
// KitOption; rows without a value are bold headings). A row closes the sheet with its value.
Popup {
    id: root
    property string title
    property var items: []
    readonly property alias filter: filterModel
    readonly property alias searchField: search
    property var _result
    signal finished(var result)
    parent: T.Overlay.overlay
    modal: true
    dim: true
    padding: 0
    readonly property real screenWidth: parent ? parent.width : 1280
    readonly property real screenHeight: parent ? parent.height : 900
    width: screenWidth
    height: filterModel.sheetHeight(screenHeight) + keyboardHeight
    property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    x: 0
    y: screenHeight - height
    background: Rectangle { color: "white"; radius: 12 }
    ChoiceFilterModel { id: filterModel; items: root.items }
    function show() { _result = undefined; search.text = ""; filterModel.apply(""); open() }
    function closeWith(result: var) { root._result = result; root.close() }
    onClosed: finished(_result)

    contentItem: Column {
        Item {
            width: parent.width; height: 56
            Text {
                x: 16; width: parent.width - 72; anchors.verticalCenter: parent.verticalCenter
                text: root.title; elide: Text.ElideRight
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 20; font.weight: Font.Bold
            }
            SvgIcon {
                objectName: "geoClose"
                anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter
                source: "assets/icons/ic_close.svg"
                MouseArea { anchors.fill: parent; anchors.margins: -12; onClicked: root.close() }
            }
        }
        CustomTextFormField {
            id: search
            x: 16
            width: parent.width - 32
            height: 54
            searchIcon: true
            hintText: S.findByName
            onChanged: (t) => filterModel.query = t
        }
        ListView {
            id: list
            width: parent.width
            height: root.height - root.keyboardHeight - 56 - 54
            clip: true
            model: filterModel.shown
            delegate: Item {
                id: row
                required property kitOption modelData
                required property int index
                width: list.width; height: 56
                Text {
                    x: 16; width: parent.width - 32; anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.label; elide: Text.ElideRight
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                    font.weight: row.modelData.heading ? Font.Bold : Font.Normal
                }
                Separator { width: parent.width; anchors.bottom: parent.bottom }
                MouseArea { anchors.fill: parent; onClicked: root.closeWith(filterModel.valueAt(row.index)) }
            }
        }
    }
}
