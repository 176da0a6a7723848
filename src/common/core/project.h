#pragma once
// The brand of the build and the platform class. Both are fixed at build time; tests may
// override them to run the other brands' and platforms' branches on this machine.
#include <QString>

namespace pos {

enum class Brand { vantorel, ombrix, peltara, drevik };

struct Project {
    // The compiled project name ("vantorel", "ombrix", "peltara" or "drevik"). Each flag is
    // true only for its own brand; the build refuses any other name.
    static QString projectName();
    static bool isVantorel();
    static bool isOmbrix();
    static bool isPeltara();
    static bool isDrevik();

    static void overrideForTests(const QString& projectName);
    static void resetOverride();
};

// Platform flags (build-time defaults: this build is a Linux desktop build, so all are false).
struct Platform {
    static bool isWindow();
    static bool isAndroid();
    static bool isIos();
    static bool isDesktop() { return !isAndroid() && !isIos(); }
    static bool isHandheld() { return isAndroid() || isIos(); }

    struct Flags {
        bool window = false, android = false, ios = false;
    };
    static void overrideForTests(Flags flags);
    static void resetOverride();
};

}  // namespace pos
