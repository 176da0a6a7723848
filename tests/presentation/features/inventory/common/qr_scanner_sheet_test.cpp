// The camera scanner: pictures of QR and Code 128 symbols (made with ZXing's writer, written to
// PNG files) shown by an image source in place of the camera and decoded by the scanner module;
// the decode pace, the repeat guard on the test clock, blank codes, two codes in one picture, a
// fresh count on reopening, no camera; the sheet on screen fed a still picture on both canvases in
// English, Spanish and Vietnamese.
#include "presentation/features/inventory/common/qr_scanner_sheet_model.h"

#include "fakes/fake_clock.h"
#include "fakes/image_frame_source.h"
#include "generated/s.h"
#include "shell/wrappers/scanner/camera_barcode_scanner.h"
#include "shell/wrappers/scanner/scanner_module_api.h"
#include "support/barcode_pictures.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace pos::inventory {
namespace {

// The pictures every test shows, written once.
class ScannerPictures {
public:
    ScannerPictures() {
        using test::BarcodeKind;
        qrA = test::writePng(test::barcodePicture(BarcodeKind::qr, QStringLiteral("SKU-A")), dir.path(), QStringLiteral("qr_a"));
        qrB = test::writePng(test::barcodePicture(BarcodeKind::qr, QStringLiteral("SKU-B")), dir.path(), QStringLiteral("qr_b"));
        codeA = test::writePng(test::barcodePicture(BarcodeKind::code128, QStringLiteral("CF-001"), 360, 120), dir.path(),
                               QStringLiteral("code128_a"));
        both = test::writePng(test::sideBySide({test::barcodePicture(BarcodeKind::qr, QStringLiteral("SKU-A")),
                                                test::barcodePicture(BarcodeKind::code128, QStringLiteral("CF-001"), 360, 120)}),
                              dir.path(), QStringLiteral("qr_and_code128"));
        blank = test::writePng(test::sideBySide({}), dir.path(), QStringLiteral("blank"));
    }
    QTemporaryDir dir;
    QString qrA, qrB, codeA, both, blank;
};

ScannerPictures& pictures() {
    static ScannerPictures p;
    return p;
}

class ScannerModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(pictures().qrA.isEmpty());
        model = std::make_unique<QrScannerSheetModel>();
        model->setOnDetected([this](const QString& code) { accepted << code; });
    }
    // Opens the model's camera (a new image source).
    void open() {
        model->setActive(true);
        ASSERT_NE(sources.current(), nullptr);
    }
    // Shows the file as the camera's next frame, `afterMs` after the one before.
    void show(const QString& file, qint64 afterMs = 0) {
        clock->advanceMs(afterMs);
        ASSERT_TRUE(sources.current()->showFile(file));
    }

    test::ScopedFakeClock clock;
    test::ImageFrameSources sources;
    std::unique_ptr<QrScannerSheetModel> model;
    QStringList accepted;
};

TEST_F(ScannerModelTest, TheModuleDecodesQrAndCode128FromPicturesOnTheFirstOpening) {
    open();
    EXPECT_TRUE(scannerModuleLoaded());
    ASSERT_NE(scannerModule(), nullptr);
    show(pictures().qrA);
    show(pictures().codeA, 1000);
    EXPECT_EQ(accepted, (QStringList{QStringLiteral("SKU-A"), QStringLiteral("CF-001")}));
    EXPECT_EQ(model->scanCount(), 2);
    EXPECT_FALSE(model->cameraUnavailable());
    EXPECT_FALSE(model->frame().isNull());
}

TEST_F(ScannerModelTest, PicturesAreDecodedAtMostEvery150Ms) {
    open();
    show(pictures().qrA);
    show(pictures().qrB, 100);  // too soon: shown, not decoded
    EXPECT_EQ(accepted, QStringList{QStringLiteral("SKU-A")});
    show(pictures().qrB, 50);
    EXPECT_EQ(accepted, (QStringList{QStringLiteral("SKU-A"), QStringLiteral("SKU-B")}));
    // A large frame is decoded from a grey copy no longer than 800 px.
    const QImage large = CameraBarcodeScanner::decodablePicture(QImage(1920, 1080, QImage::Format_RGB32));
    EXPECT_EQ(large.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(large.size(), QSize(800, 450));
}

struct GuardCase {
    const char* name;
    std::vector<std::pair<qint64, const char*>> seen;  // ms after the one before, code
    QStringList accepted;
};

TEST_F(ScannerModelTest, TheSameCodeWithin900MsOfItsAcceptanceIsIgnored) {
    const std::vector<GuardCase> cases{
        {"again after 0.5 s", {{0, "A"}, {500, "A"}}, {"A"}},
        {"again after 1 s", {{0, "A"}, {1000, "A"}}, {"A", "A"}},
        {"at 0.9 s exactly", {{0, "A"}, {900, "A"}}, {"A", "A"}},
        {"held in front: every 900 ms from its acceptance", {{0, "A"}, {600, "A"}, {300, "A"}, {600, "A"}}, {"A", "A"}},
        {"A, B, A within 900 ms", {{0, "A"}, {200, "B"}, {200, "A"}}, {"A", "B", "A"}},
        {"blanks trimmed", {{0, " A "}, {100, "A"}}, {"A"}},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<QrScannerSheetModel>();
        accepted.clear();
        model->setOnDetected([this](const QString& code) { accepted << code; });
        for (const auto& [afterMs, code] : c.seen) {
            clock->advanceMs(afterMs);
            model->onDetect({QString::fromLatin1(code)});
        }
        EXPECT_EQ(accepted, c.accepted);
        EXPECT_EQ(model->scanCount(), c.accepted.size());
    }
}

TEST_F(ScannerModelTest, ADetectionOfBlankCodesChangesNothingAndTheFirstRealCodeIsTaken) {
    QSignalSpy counted(model.get(), &QrScannerSheetModel::scanCountChanged);
    model->onDetect({});
    model->onDetect({QString(), QStringLiteral("   ")});
    EXPECT_TRUE(accepted.isEmpty());
    EXPECT_EQ(model->scanCount(), 0);
    EXPECT_EQ(counted.count(), 0);
    model->onDetect({QStringLiteral(" "), QStringLiteral("B"), QStringLiteral("C")});
    EXPECT_EQ(accepted, QStringList{QStringLiteral("B")});
    // A picture without any code is no detection.
    open();
    show(pictures().blank, 1000);
    EXPECT_EQ(model->scanCount(), 1);
}

TEST_F(ScannerModelTest, TwoCodesInOnePictureGiveOneDetectionOfBothTakingTheFirst) {
    QList<QStringList> detections;
    CameraBarcodeScanner scanner([&](const QStringList& texts) { detections << texts; }, {});
    scanner.start();
    ASSERT_NE(sources.current(), nullptr);
    ASSERT_TRUE(sources.current()->showFile(pictures().both));
    ASSERT_EQ(detections.size(), 1);
    EXPECT_EQ(detections[0].size(), 2);
    EXPECT_TRUE(detections[0].contains(QStringLiteral("SKU-A")));
    EXPECT_TRUE(detections[0].contains(QStringLiteral("CF-001")));

    open();
    show(pictures().both);
    ASSERT_EQ(accepted.size(), 1);
    EXPECT_EQ(accepted[0], detections[0][0]);
    EXPECT_EQ(model->scanCount(), 1);
}

TEST_F(ScannerModelTest, ReopeningStartsTheCountAfreshAndTakesTheLastCodeAtOnce) {
    open();
    show(pictures().qrA);
    EXPECT_EQ(model->scanCount(), 1);
    model->setActive(false);
    EXPECT_EQ(sources.current(), nullptr) << "closing ends the camera";
    // Each opening makes its own model.
    model = std::make_unique<QrScannerSheetModel>();
    model->setOnDetected([this](const QString& code) { accepted << code; });
    open();
    EXPECT_EQ(model->scanCount(), 0);
    show(pictures().qrA, 100);
    EXPECT_EQ(accepted, (QStringList{QStringLiteral("SKU-A"), QStringLiteral("SKU-A")}));
    EXPECT_EQ(model->scanCount(), 1);
}

TEST_F(ScannerModelTest, NoCameraOrRefusedAccessIsShownAsUnavailable) {
    sources.refuseCamera(true);
    EXPECT_FALSE(model->cameraUnavailable()) << "closed";
    open();
    EXPECT_TRUE(model->cameraUnavailable());
    EXPECT_FALSE(model->cameraStarting());
    EXPECT_FALSE(sources.current()->showFile(pictures().qrA));
    EXPECT_TRUE(accepted.isEmpty());
}

constexpr const char* kScannerSheetHost = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    id: host
    property var codes: []
    property alias sheet: scanner
    QrScannerSheet {
        id: scanner
        onDetected: function (code) { host.codes = host.codes.concat([code]) }
    }
}
)";

class ScannerSheetScreenTest : public ::testing::Test, protected test::ScreenHost {
protected:
    void TearDown() override {
        closeScreenHost();
        S::load(QStringLiteral("en_US"));
    }
    void open(const test::Canvas& c, const char* language) {
        S::load(QString::fromLatin1(language));
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadString(QString::fromLatin1(kScannerSheetHost), c.size)) << ui->errors().toStdString();
        host = ui->window()->contentItem()->childItems().value(0);
        ASSERT_NE(host, nullptr);
        QObject* sheet = host->property("sheet").value<QObject*>();
        ASSERT_NE(sheet, nullptr);
        QMetaObject::invokeMethod(sheet, "show");
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("qrScannerCamera")) != nullptr; }));
        ASSERT_TRUE(ui->settle());
    }
    QString statusText() {
        QQuickItem* item = ui->findVisible(QStringLiteral("qrScannerStatusText"));
        return item ? item->property("text").toString() : QString();
    }
    QObject* host = nullptr;
    test::ImageFrameSources sources;
};

TEST_F(ScannerSheetScreenTest, WithoutACameraOnlyTheNoticeShows) {
    sources.refuseCamera(true);
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        open(c, "vi_VN");
        EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("qrScannerNoCamera")) != nullptr; }));
        EXPECT_EQ(ui->findVisible(QStringLiteral("qrScannerStatus")), nullptr) << "no ticked hint to point a camera";
        EXPECT_EQ(ui->findVisible(QStringLiteral("qrScannerGuide")), nullptr);
    }
}

TEST_F(ScannerSheetScreenTest, AStillPictureIsShownAndItsCodeCountedUntilTheSheetCloses) {
    const std::pair<const char*, const char*> languages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};
    for (const auto& c : test::kCanvases) {
        for (const auto& [language, tag] : languages) {
            SCOPED_TRACE(std::string(c.name) + " " + language);
            test::ScopedFakeClock clock;
            open(c, language);
            EXPECT_EQ(statusText(), S::current().invQrScannerHint());
            ASSERT_NE(sources.current(), nullptr);
            ASSERT_TRUE(sources.current()->showFile(pictures().qrA));
            EXPECT_EQ(host->property("codes").toStringList(), QStringList{QStringLiteral("SKU-A")});
            EXPECT_EQ(statusText(), S::current().invQrScannerProcessed(1));
            EXPECT_NE(ui->findVisible(QStringLiteral("qrScannerGuide")), nullptr);
            EXPECT_EQ(ui->findVisible(QStringLiteral("qrScannerNoCamera")), nullptr);
            EXPECT_FALSE(ui->screenshot(QStringLiteral("qr_scanner_sheet_%1_%2").arg(QLatin1String(c.name), QLatin1String(tag))).isEmpty());
            QTest::qWait(320);
            ASSERT_TRUE(ui->click(QStringLiteral("qrScannerClose")));
            EXPECT_TRUE(ui->waitFor([&] { return sources.current() == nullptr; })) << "the camera stops with the sheet";
        }
    }
}

TEST_F(ScannerSheetScreenTest, WithoutACameraTheSheetSaysSo) {
    sources.refuseCamera(true);
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        open(c, "en_US");
        EXPECT_NE(ui->findVisible(QStringLiteral("qrScannerNoCamera")), nullptr);
        EXPECT_EQ(ui->findVisible(QStringLiteral("qrScannerGuide")), nullptr);
        EXPECT_FALSE(ui->screenshot(QStringLiteral("qr_scanner_sheet_no_camera_%1").arg(QLatin1String(c.name))).isEmpty());
    }
}

}  // namespace
}  // namespace pos::inventory
