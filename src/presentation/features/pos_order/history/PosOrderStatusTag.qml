import QtQuick
import Pos.Shell

// The status of an order with its total, in the status's colours.
Rectangle {
    id: tag
    property string label
    property string totalText
    property int tone: Tone.Neutral
    property bool compact: true
    objectName: "statusTag"
    implicitWidth: tagText.implicitWidth + (compact ? 16 : 24)
    implicitHeight: compact ? 28 : 40
    radius: 8
    color: Theme.toneSurface(tag.tone)
    Text {
        id: tagText
        anchors.centerIn: parent
        // A label wider than the tag ("Canceled & refunded" and its total on a phone) takes a
        // smaller size rather than losing its end.
        width: Math.min(implicitWidth, tag.width - 8)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
        text: tag.label.length > 0 ? tag.label + "  " + tag.totalText : tag.totalText
        color: Theme.toneInk(tag.tone)
        font.family: Theme.fontFamily
        font.pixelSize: tag.compact ? Theme.labelMedium : Theme.bodyMedium
        font.weight: Font.Medium
    }
}
