import QtQuick
import Pos.Shell
import Pos.Widgets

// The day heading and the paging footer of the history list. Kept in a file without bound
// components: Qt 6.4's list view cannot make a section heading or a footer from a bound
// component ("Component is not ready") and then shows none at all. The list sets the footer's
// status and whether it shows.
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
            // Small devices (a narrow list) get the larger text.
            font.pixelSize: ListView.view && ListView.view.width < 600 ? Theme.titleMedium : Theme.titleSmall
            font.weight: Font.DemiBold
        }
    }
    readonly property Component footer: Component {
        LoadMoreFooter {
            objectName: "loadMoreFooter"
            width: ListView.view ? ListView.view.width : 0
            visible: false
            height: visible ? 48 : 8
        }
    }
}
