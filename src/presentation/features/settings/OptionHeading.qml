import QtQuick
import Pos.Features.Settings
import Pos.Shell

// The heading of an option, with the red required mark when asked.
Text {
    property bool required: false
    property string title
    property bool small: AppHandler.isSmallDevice
    width: parent ? parent.width : 300
    textFormat: Text.StyledText
    text: title + (required ? "<font color=\"" + Theme.danger + "\"> *</font>" : "")
    elide: Text.ElideRight
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: small ? Theme.titleMedium : Theme.titleLarge
    font.weight: Font.DemiBold
}
