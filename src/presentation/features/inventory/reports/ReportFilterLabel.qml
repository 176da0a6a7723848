import QtQuick
import Pos.Shell

// The accent label above a filter field of the stock reports.
Text {
    color: Theme.primary
    font.family: Theme.fontFamily
    font.pixelSize: 13
    font.weight: Font.DemiBold
    elide: Text.ElideRight
}
