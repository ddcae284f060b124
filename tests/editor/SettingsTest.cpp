/*
 * Checks how the editor's settings are read and written through QSettings INI stores in a user
 * scope and a machine-wide scope. Tests write raw values with `Put` or raw bytes with
 * `WriteUserFile`, then call the settings functions and compare against the defaults and fallbacks
 * they are expected to give. Only the language falls back to the machine-wide value. Damaged,
 * out-of-range or unwritable stores must give defaults instead of failing.
 */
#include "TestSupport.h"

#include "editor/DataFolders.h"
#include "editor/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <optional>

namespace
{
class SettingsTest : public ::testing::Test
{
protected:
    // Every test starts from empty stores, so values from an earlier test cannot leak into the
    // reads.
    void SetUp() override { ClearSettings(); }

    // Writes through the same INI store the settings functions read. The sync flushes the value to
    // disk before the code under test opens its own QSettings.
    static void Put(QSettings::Scope scope, const QString& name, const QVariant& value)
    {
        QSettings store(QSettings::IniFormat, scope, QStringLiteral("BRIGHTWELL"),
                        QStringLiteral("PANELORA"));
        store.setValue(name, value);
        store.sync();
    }

    // Overwrites the user store's file with raw bytes, creating its folder first if needed, to
    // test reads of a file that is not valid INI.
    static void WriteUserFile(const QByteArray& bytes)
    {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("BRIGHTWELL"),
                        QStringLiteral("PANELORA"));
        const QString path = store.fileName();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

TEST_F(SettingsTest, LanguageFallsBackToTheMachineWideValue)
{
    struct Case
    {
        std::optional<int> user;
        std::optional<int> machine;
        int expected;
    };
    // A user value of 0 counts as unset: {0, 103} falls back to 103, while {101, 100} keeps the
    // user's 101. With neither value present the result is 0.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0}, {std::nullopt, 100, 100}, {0, 103, 103}, {101, 100, 101},
        {104, std::nullopt, 104},        {0, std::nullopt, 0},
    };
    for (const Case& c : cases)
    {
        ClearSettings();
        if (c.user)
            Put(QSettings::UserScope, QStringLiteral("LANG"), *c.user);
        if (c.machine)
            Put(QSettings::SystemScope, QStringLiteral("LANG"), *c.machine);
        EXPECT_EQ(ReadLanguageSetting(), c.expected)
            << "user " << c.user.value_or(-1) << " machine " << c.machine.value_or(-1);
    }
}

TEST_F(SettingsTest, ChoosingALanguageStoresItForTheUserOnly)
{
    Put(QSettings::SystemScope, QStringLiteral("LANG"), 100);
    ASSERT_EQ(ReadLanguageSetting(), 100);
    // Writing changes only the user store. The machine value of 100 is still there afterwards and
    // is only hidden by the user's 101.
    WriteLanguageSetting(101);
    EXPECT_EQ(ReadLanguageSetting(), 101);
    const QSettings machine(QSettings::IniFormat, QSettings::SystemScope,
                            QStringLiteral("BRIGHTWELL"), QStringLiteral("PANELORA"));
    EXPECT_EQ(machine.value(QStringLiteral("LANG")).toInt(), 100);
}

TEST_F(SettingsTest, OnlyLanguageLooksAtTheMachineWideStore)
{
    // Both machine-wide values are ignored: the layer alpha stays at its default of 50 and the
    // browse folder stays at the template folder.
    Put(QSettings::SystemScope, QStringLiteral("LayerAlpha"), 10);
    Put(QSettings::SystemScope, QStringLiteral("RecentBrowse"), QDir::tempPath());
    EXPECT_EQ(ReadLayerAlpha(), 50);
    EXPECT_EQ(ReadRecentBrowse(), GetTemplateFolder());
}

TEST_F(SettingsTest, NumbersRoundTripAndDamagedValuesGiveTheDefault)
{
    struct Case
    {
        QVariant stored;
        std::uint32_t expected;
    };
    // Reads go through 32 unsigned bits. A stored -1 comes back as 4294967295, surrounding spaces
    // are trimmed, and any text that is not wholly a number gives the default 77. So does
    // 4294967296, which is one past the largest value.
    const Case cases[] = {
        {QVariant(), 77},
        {QVariant(0), 0},
        {QVariant(4294967295u), 4294967295u},
        {QVariant(-1), 4294967295u},
        {QVariant(QStringLiteral(" 42 ")), 42},
        {QVariant(QStringLiteral("abc")), 77},
        {QVariant(QStringLiteral("12abc")), 77},
        {QVariant(QStringLiteral("4294967296")), 77}, // does not fit in 4 bytes
        {QVariant(QStringList{QStringLiteral("1"), QStringLiteral("2")}), 77},
    };
    for (const Case& c : cases)
    {
        ClearSettings();
        if (c.stored.isValid())
            Put(QSettings::UserScope, QStringLiteral("Number"), c.stored);
        EXPECT_EQ(ReadRegDword(SettingsScope::CurrentUser, QStringLiteral("Number"), 77),
                  c.expected)
            << c.stored.toString().toStdString();
    }
    // 4000000000 is above the largest signed 32-bit value, so this shows the write keeps all 32
    // bits unsigned.
    WriteRegDword(QStringLiteral("Number"), 4000000000u);
    EXPECT_EQ(ReadRegDword(SettingsScope::CurrentUser, QStringLiteral("Number"), 77), 4000000000u);
}

TEST_F(SettingsTest, LayerAlphaOutsideZeroToHundredIsIgnored)
{
    struct Case
    {
        int stored;
        int expected;
    };
    // Only 0 to 100 is kept. A stored -1 becomes 4294967295 through the cast, which is out of
    // range and gives the default 50, as 101 does.
    for (const Case& c : {Case{0, 0}, Case{100, 100}, Case{35, 35}, Case{101, 50}, Case{-1, 50}})
    {
        WriteRegDword(QStringLiteral("LayerAlpha"), static_cast<std::uint32_t>(c.stored));
        EXPECT_EQ(ReadLayerAlpha(), c.expected) << c.stored;
    }
}

TEST_F(SettingsTest, AGarbledStoreGivesTheDefaults)
{
    // Whatever the INI parser makes of these bytes, none of the three reads may take a value from
    // them. Each must give its default.
    WriteUserFile(QByteArray("\x00\xff\xfe[[[LANG\n=\x01\x02LayerAlpha==\n\xc3(", 28));
    EXPECT_EQ(ReadLanguageSetting(), 0);
    EXPECT_EQ(ReadLayerAlpha(), 50);
    EXPECT_EQ(ReadRecentBrowse(), GetTemplateFolder());
}

TEST_F(SettingsTest, RecentBrowseMustNameAnExistingFolder)
{
    const QString kept = TestHome() + QStringLiteral("/browse kept");
    const QString deleted = TestHome() + QStringLiteral("/browse deleted");
    const QString file = TestHome() + QStringLiteral("/browse file.tmplt");
    QDir().mkpath(kept);
    // This folder is created and then removed, so the stored path names a folder that no longer
    // exists.
    QDir().mkpath(deleted);
    QFile(file).open(QIODevice::WriteOnly);
    QDir(deleted).removeRecursively();

    struct Case
    {
        std::optional<QString> stored;
        QString expected;
    };
    // Missing, empty, deleted and file paths all fall back to the template folder. Only a folder
    // that exists is returned.
    const Case cases[] = {
        {std::nullopt, GetTemplateFolder()}, {QString(), GetTemplateFolder()}, {kept, kept},
        {deleted, GetTemplateFolder()},      {file, GetTemplateFolder()},
    };
    for (const Case& c : cases)
    {
        ClearSettings();
        if (c.stored)
            WriteRecentBrowse(*c.stored);
        EXPECT_EQ(ReadRecentBrowse(), c.expected) << c.stored.value_or("(none)").toStdString();
    }
}

TEST_F(SettingsTest, TextsHaveNoLengthLimitAndEndAtTheirFirstNul)
{
    QString longFolder = TestHome();
    // Five parts of 60 letters each, plus non-ASCII characters, make a path of over 300
    // characters. This shows no fixed-length buffer cuts the text.
    for (int i = 0; i < 5; ++i)
        longFolder += QStringLiteral("/") + QString(60, QChar(u'a' + i));
    longFolder += QStringLiteral("/템플릿 ✓");
    ASSERT_TRUE(QDir().mkpath(longFolder));
    WriteRecentBrowse(longFolder);
    EXPECT_EQ(ReadRecentBrowse(), longFolder);

    // A text with an embedded NUL reads back only up to it, and a missing name reads as an empty
    // string.
    WriteRegString(QStringLiteral("Text"),
                   QStringLiteral("before") + QChar(0) + QStringLiteral("after"));
    EXPECT_EQ(ReadRegString(QStringLiteral("Text")), QStringLiteral("before"));
    EXPECT_EQ(ReadRegString(QStringLiteral("Missing")), QString());
}

TEST_F(SettingsTest, AStoreThatCannotBeWrittenIsIgnored)
{
    const QString blocker = TestHome() + QStringLiteral("/not a folder");
    QFile(blocker).open(QIODevice::WriteOnly);
    // The user store's path now runs through a regular file, so no folder can be made there and
    // every write fails.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker + QStringLiteral("/x"));

    WriteLanguageSetting(100);
    WriteRecentBrowse(TestHome());
    // The failed writes leave nothing behind, so the reads give the defaults rather than the
    // values just written.
    EXPECT_EQ(ReadLanguageSetting(), 0);
    EXPECT_EQ(ReadRecentBrowse(), GetTemplateFolder());

    // The user scope is pointed back under the test home so later tests do not inherit the blocked
    // path.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       TestHome() + QStringLiteral("/.config"));
}
} // namespace
