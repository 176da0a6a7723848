import QtQuick
import Pos.Shell
import Pos.Widgets

// What a list of the section shows in place of its rows when they could not be loaded: a title,
// the list that failed, the reason under it where there is one, and "Re-try", which turns into
// a spinner while the list asks again. Object names: namePrefix + "Error" (the view),
// "ErrorWhat", "ErrorText" and "Retry".
Column {
    id: view
    property string namePrefix
    property string title: S.error
    // Which list could not be loaded, in the screen's language.
    property string what
    // The failure's own words (empty: none shown).
    property string detail
    property bool retrying: false
    property color accent: Theme.primary
    property string icon: "cloud_off"
    signal retryRequested()

    objectName: view.namePrefix + "Error"
    spacing: 8
    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: view.icon; size: 48; color: Theme.negative }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: view.title
        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.DemiBold
    }
    Text {
        objectName: view.namePrefix + "ErrorWhat"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: view.what
        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 14
    }
    Text {
        objectName: view.namePrefix + "ErrorText"
        visible: view.detail.length > 0
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: view.detail
        color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: 13
    }
    Item { width: 1; height: 4 }
    ButtonContainer {
        objectName: view.namePrefix + "Retry"
        anchors.horizontalCenter: parent.horizontalCenter
        height: 44; radius: 8
        backgroundColor: view.accent
        fontSize: 14
        text: S.retry
        loading: view.retrying
        leading: Component { MaterialIcon { name: "refresh"; size: 18; color: "white" } }
        onPressed: view.retryRequested()
    }
}
