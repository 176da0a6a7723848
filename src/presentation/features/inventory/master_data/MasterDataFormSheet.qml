pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets

// The sheet frame of the warehouse, vendor and unit forms: a grab handle, the bold title, the
// form's fields (they scroll) and the full-width save button under them, kept inside the sheet;
// the button shows a spinner and takes no taps while a save runs, and is left out for a form that
// only shows (a synced warehouse). Checks show only after a save.
BaseBottomSheet {
    id: sheet
    property string formTitle
    property Component fields: null
    property bool showSave: true
    property bool saving: false
    property string saveText
    property string namePrefix: "masterData"
    signal saveRequested()
    isFullScreen: false

    content: Component {
        Item {
            id: frame
            width: sheet.width
            implicitHeight: scroller.implicitHeight + footer.height
            Flickable {
                id: scroller
                width: frame.width
                implicitHeight: Math.min(column.implicitHeight, sheet.screenHeight * 0.85 - footer.height)
                height: AppHandler.isSmallDevice ? implicitHeight : Math.min(column.implicitHeight, frame.height - footer.height)
                contentHeight: column.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: column
                    width: scroller.width
                    leftPadding: 24
                    rightPadding: 24
                    topPadding: 12
                    bottomPadding: 8
                    spacing: 16
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 40; height: 4; radius: 2
                        color: Theme.border
                    }
                    Text {
                        objectName: sheet.namePrefix + "FormTitle"
                        width: column.width - 48
                        text: sheet.formTitle
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleLarge
                        font.weight: Font.Bold
                    }
                    ComponentSlot {
                        width: column.width - 48
                        fillWidth: true
                        sourceComponent: sheet.fields
                    }
                }
            }
            Item {
                id: footer
                anchors.top: scroller.bottom
                width: frame.width
                height: sheet.showSave ? 72 : 8
                ButtonContainer {
                    objectName: sheet.namePrefix + "SaveButton"
                    visible: sheet.showSave
                    x: 24
                    y: 12
                    width: footer.width - 48
                    height: 48
                    backgroundColor: Theme.primary
                    text: sheet.saveText
                    loading: sheet.saving
                    disabled: sheet.saving
                    onPressed: sheet.saveRequested()
                }
            }
        }
    }
}
