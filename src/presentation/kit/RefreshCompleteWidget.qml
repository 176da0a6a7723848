import QtQuick
import Pos.Shell

// The text of a finished pull-to-refresh.
Row {
    spacing: 8
    SvgIcon { width: 16; height: 16; anchors.verticalCenter: parent.verticalCenter; source: "assets/icons/ic_done.svg"; color: Theme.textSecondary }
    Text { anchors.verticalCenter: parent.verticalCenter; text: S.refreshComplete; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
}
