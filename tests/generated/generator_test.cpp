// The build step that turns the message files into C++: what it accepts from a translation file
// and what it leaves out (with a warning) so that the message shows English.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace pos::test {
namespace {

class Generator : public ::testing::Test {
protected:
    void SetUp() override {
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("messages"));
        write("en.json", R"({
  "cancel": {"kind": "plain", "text": "Cancel"},
  "braces": {"kind": "plain", "text": "Use {{x}}"},
  "second": {"kind": "plain", "text": "Second"},
  "third": {"kind": "plain", "text": "Third"},
  "fourth": {"kind": "plain", "text": "Fourth"},
  "printerTable": {"kind": "args", "args": [{"name": "table", "type": "text"}], "text": "Table: {table}"},
  "countItem": {"kind": "plural", "args": [{"name": "count", "type": "int"}], "choice": "count",
                "text": {"zero": "0 item", "one": "1 item", "other": "{count} items"}},
  "yearValue": {"kind": "plural", "args": [{"name": "count", "type": "int"}], "choice": "count",
                "text": {"zero": "0 year", "one": "1 year", "other": "{count} years"}}
})");
        write("vi.json", "{}");
    }

    void write(const char* name, const QByteArray& text) {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("messages/") + QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Runs the generator; returns its exit code, with stderr and the tables source kept.
    int run() {
        QProcess p;
        p.start(python, {QStringLiteral(POS_SOURCE_DIR "/src/generated/gen_messages.py"), QStringLiteral("--messages"),
                         QDir(dir.path()).filePath(QStringLiteral("messages")), QStringLiteral("--out"),
                         QDir(dir.path()).filePath(QStringLiteral("out"))});
        if (!p.waitForFinished(60000)) return -1;
        errors = QString::fromUtf8(p.readAllStandardError());
        QFile t(QDir(dir.path()).filePath(QStringLiteral("out/message_tables.cpp")));
        tables = t.open(QIODevice::ReadOnly) ? QString::fromUtf8(t.readAll()) : QString();
        QFile h(QDir(dir.path()).filePath(QStringLiteral("out/s.h")));
        header = h.open(QIODevice::ReadOnly) ? QString::fromUtf8(h.readAll()) : QString();
        return p.exitCode();
    }

    QString python;
    QTemporaryDir dir;
    QString errors, tables, header;
};

TEST_F(Generator, UsableTranslationsBecomeTableEntries) {
    write("es.json", R"({"cancel": "Cancelar", "printerTable": "Mesa: {table}",
                        "countItem": {"one": "1 artículo", "other": "{count} artículos"}})");
    ASSERT_EQ(run(), 0) << errors.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
    EXPECT_TRUE(tables.contains(QStringLiteral("u\"Cancelar\"")));
    EXPECT_TRUE(tables.contains(QStringLiteral("u\"Mesa: {0}\"")));         // names become positions
    EXPECT_TRUE(tables.contains(QStringLiteral("u\"1 art\\u00EDculo\"")));  // non-ASCII escaped
    EXPECT_TRUE(tables.contains(QStringLiteral("u\"Use {x}\"")));           // plain text unescaped
    EXPECT_TRUE(header.contains(QStringLiteral("QString countItem(int count) const;")));
    EXPECT_TRUE(header.contains(QStringLiteral("QString printerTable(const QString& table) const;")));
}

TEST_F(Generator, UnusableTranslationsAreLeftOutWithAWarning) {
    write("es.json", R"({
  "nope": "x",
  "printerTable": "Mesa {mesa}",
  "cancel": "Can{cel",
  "second": "Can}cel",
  "third": {"other": "x"},
  "countItem": {"one": "uno"},
  "yearValue": {"single": "uno", "other": "x"},
  "fourth": "Cuarto"
})");
    ASSERT_EQ(run(), 0) << errors.toStdString();
    const char* warnings[] = {"nope: no such key",
                              "unknown placeholder {mesa}",
                              "cancel: unclosed",
                              "second: lone",
                              "third: a text is expected",
                              "countItem: the forms need",
                              "unknown plural form 'single'"};
    for (const char* w : warnings) EXPECT_TRUE(errors.contains(QLatin1String(w))) << w << " not in: " << errors.toStdString();
    EXPECT_TRUE(tables.contains(QStringLiteral("{\"es\", esEntries, 1}")));  // only "fourth" is kept
    EXPECT_TRUE(tables.contains(QStringLiteral("u\"Cuarto\"")));
}

TEST_F(Generator, AFaultyCatalogueStopsTheBuild) {
    write("es.json", "{}");
    write("en.json", R"({"printerTable": {"kind": "args", "args": [{"name": "table", "type": "text"}], "text": "T {x}"}})");
    EXPECT_NE(run(), 0);
    EXPECT_TRUE(errors.contains(QStringLiteral("unknown placeholder"))) << errors.toStdString();
}

}  // namespace
}  // namespace pos::test
