import QtQuick
import Pos.Shell

// A 1-unit horizontal divider.
Rectangle { implicitHeight: 1; implicitWidth: 100; color: Theme.surfaceMuted }
