import QtQuick
import Pos.Shell

// The day heading of the history list. Kept in a file without bound components: Qt 6.4's list
// view cannot make a section heading from a bound component ("Component is not ready") and then
// shows no headings at all. Small devices (a narrow list) get the larger text.
QtObject {
    readonly property Component heading: Component {
        Text {
            required property string section
            objectName: "dayHeading"
            width: ListView.view ? ListView.view.width : 0
            height: 40
            verticalAlignment: Text.AlignVCenter
            text: section
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: ListView.view && ListView.view.width < 600 ? Theme.titleMedium : Theme.titleSmall
            font.weight: Font.DemiBold
        }
    }
}
