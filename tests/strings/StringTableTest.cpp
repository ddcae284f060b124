/*
 * Checks the string tables through CStringRSCHelper's language setting and GetString: each test
 * picks a language code, looks up an id and compares the answer with a quoted text or with the
 * English answer for the same id. The language is a setting on a shared singleton, so the
 * fixture's In helper sets it before every lookup and TearDown puts it back to 0. Codes 100 and
 * 103 answer from their own tables, while 101, 104, 0 and the other codes tried give English. The
 * ids form a first block and later extra, spoken and screen ranges, and ids outside all of them
 * give an empty string.
 */
#include "TestSupport.h"

#include "strings/CStringRSCHelper.h"
#include "strings/StringTables.h"

#include <gtest/gtest.h>

namespace
{
class StringTableTest : public ::testing::Test
{
protected:
    // The language outlives the test on the singleton; resetting it to 0 keeps one test's language
    // from changing what the next test reads.
    void TearDown() override { CStringRSCHelper::Instance().SetLanguage(0); }

    // The order matters because GetString reads whichever language is current, so the language is
    // set first; for example, In(100, 31) gives the Korean save question.
    static QString In(int language, int id)
    {
        CStringRSCHelper::Instance().SetLanguage(language);
        return GetString(id);
    }
};

// Id 31 is the probe. Codes 100 and 103 have their own text, while 101, 104, 0 and the unrelated
// codes 7, 102 and -100 all land on the English sentence.
TEST_F(StringTableTest, EachLanguageAnswersFromItsTableAndOthersShowEnglish)
{
    struct Case
    {
        int language;
        const char* text;
    };
    const Case cases[] = {
        {100, "템플릿을 저장하시겠습니까?"},    {103, "テンプレートを保存しますか？"},
        {101, "Do you want to save Template?"}, {104, "Do you want to save Template?"},
        {0, "Do you want to save Template?"},   {7, "Do you want to save Template?"},
        {102, "Do you want to save Template?"}, {-100, "Do you want to save Template?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(In(c.language, 31), QString::fromUtf8(c.text)) << c.language;
}

// Ids 0 and -1 lie before the first id, and 59, 100, 134 and 1000 lie in gaps or past the ranges;
// every language gives an empty string rather than a neighbouring text.
TEST_F(StringTableTest, IdsOutsideTheTableAreEmptyInEveryLanguage)
{
    for (const int language : {0, 100, 101, 103, 104})
    {
        for (const int id : {0, 59, 100, -1, 134, 1000})
            EXPECT_TRUE(In(language, id).isEmpty()) << language << " id " << id;
    }
}

TEST_F(StringTableTest, EveryTableHasATextForEveryId)
{
    // Entry i of each table holds id i + 1, which is why the message adds one.
    for (const auto* table : {kEnglishTexts, kKoreanTexts, kJapaneseTexts, kCode104Texts})
    {
        for (int i = 0; i < kStringCount; ++i)
            EXPECT_FALSE(QString::fromUtf16(table[i]).isEmpty()) << "id " << i + 1;
    }
    // Code 104 has its own table, yet it must match the English answers exactly, id by id.
    for (int id = 1; id <= kStringCount; ++id)
        EXPECT_EQ(In(104, id), In(101, id)) << "code 104 is English word for word, id " << id;
}

// For each later id, codes 104 and 0 must fall back to English, and codes 100 and 103 must differ
// from English, which shows they really are translated.
TEST_F(StringTableTest, TheLaterTextsAreTranslatedAndFallBackToEnglish)
{
    for (int i = 0; i < kExtraStringCount; ++i)
    {
        const int id = kExtraFirstId + i;
        for (const auto* table : {kEnglishExtraTexts, kKoreanExtraTexts, kJapaneseExtraTexts})
            EXPECT_FALSE(QString::fromUtf16(table[i]).isEmpty()) << "id " << id;
        EXPECT_EQ(In(104, id), In(101, id)) << "id " << id;
        EXPECT_EQ(In(0, id), In(101, id)) << "id " << id;
        EXPECT_NE(In(100, id), In(101, id)) << "id " << id;
        EXPECT_NE(In(103, id), In(101, id)) << "id " << id;
    }
    // Two spot checks inside the later range, so a shifted table index would show up as a wrong
    // text rather than only as a missing one.
    EXPECT_EQ(In(101, 102), QStringLiteral("&Undo\tCtrl+Z"));
    EXPECT_EQ(In(100, 104), QStringLiteral("저장"));
}

// The comparison is exact, so the trailing spaces in ids 48, 51 and 53, the tab before each
// shortcut and the parenthesised mnemonics must all be kept.
TEST_F(StringTableTest, TextsAreQuotedExactly)
{
    struct Case
    {
        int language;
        int id;
        const char* text;
    };
    const Case cases[] = {
        {101, 1, "New Template"},
        {101, 26, "Do you want to delete the selected %s?"},
        {101, 38, "&New\tCtrl+N"},
        {100, 39, "열기(&O)...\tCtrl+O"},
        {103, 40, "保存(&S)\tCtrl+S"},
        {103, 48, "アスペクト比      "},
        {103, 51, "テキストを追加      "},
        {103, 53, "保存したテンプレートはありません。 "},
        {100, 32, "같은 이름의 파일이 이미 있습니다? 덮어쓰시겠습니까"},
        {103, 58, "Panelora"},
        {100, 57, "Panelora 에디터"},
        {101, 56, "Lan&guage"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(In(c.language, c.id), QString::fromUtf8(c.text)) << c.language << "/" << c.id;
}

TEST_F(StringTableTest, MenuCaptionsInKorean)
{
    const char* captions[] = {"파일(&F)", "편집(&E)", "보기(&V)", "도움말(&H)"};
    // Ids 34 to 37 are the four menu captions in order; each keeps its mnemonic in the "(&X)"
    // form.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(In(100, 34 + i), QString::fromUtf8(captions[i]));
}

TEST_F(StringTableTest, TheSpokenTextsAreTranslatedAndEndWhereTheirTableEnds)
{
    for (int i = 0; i < kSpokenStringCount; ++i)
    {
        const int id = kSpokenFirstId + i;
        for (const auto* table : {kEnglishSpokenTexts, kKoreanSpokenTexts, kJapaneseSpokenTexts})
            EXPECT_FALSE(QString::fromUtf16(table[i]).isEmpty()) << "id " << id;
        EXPECT_EQ(In(104, id), In(101, id)) << "id " << id;
        EXPECT_EQ(In(0, id), In(101, id)) << "id " << id;
        EXPECT_NE(In(100, id), In(101, id)) << "id " << id;
        EXPECT_NE(In(103, id), In(101, id)) << "id " << id;
    }
    // The id just past the spoken range must be empty in every language, so that range ends where
    // its tables end.
    for (const int language : {0, 100, 101, 103, 104})
        EXPECT_TRUE(In(language, kSpokenFirstId + kSpokenStringCount).isEmpty()) << language;
    // The layer description keeps its five places in every language.
    for (const int language : {100, 101, 103})
    {
        // Five chained arg calls fill the description's five places in order. Every value must
        // then appear and no '%' may be left, so a translation that dropped or misnumbered a place
        // fails here.
        const QString described = In(language, 159).arg("K").arg(1).arg(2).arg(3).arg(4);
        for (const char* part : {"K", "1", "2", "3", "4"})
            EXPECT_TRUE(described.contains(QLatin1String(part))) << language << " " << part;
        EXPECT_FALSE(described.contains(u'%')) << language;
    }
    EXPECT_EQ(In(101, 150), QStringLiteral("Start Screen"));
    EXPECT_EQ(In(100, 153), QString::fromUtf8("보이기"));
    EXPECT_EQ(In(103, 157), QString::fromUtf8("閉じる"));
}
TEST_F(StringTableTest, TheScreenTextsAreTranslatedAndEndWhereTheirTableEnds)
{
    for (int i = 0; i < kScreenStringCount; ++i)
    {
        const int id = kScreenFirstId + i;
        for (const auto* table : {kEnglishScreenTexts, kKoreanScreenTexts, kJapaneseScreenTexts})
            EXPECT_FALSE(QString::fromUtf16(table[i]).isEmpty()) << "id " << id;
        EXPECT_EQ(In(104, id), In(101, id)) << "id " << id;
        EXPECT_EQ(In(0, id), In(101, id)) << "id " << id;
        EXPECT_NE(In(100, id), In(101, id)) << "id " << id;
        EXPECT_NE(In(103, id), In(101, id)) << "id " << id;
    }
    for (const int language : {0, 100, 101, 103, 104})
    {
        // As with the spoken texts, the first id past the screen range is empty.
        EXPECT_TRUE(In(language, kScreenFirstId + kScreenStringCount).isEmpty()) << language;
        // The size notice keeps both of its places.
        const QString notice = In(language, 176).arg(111).arg(22222);
        EXPECT_TRUE(notice.contains(u"111") && notice.contains(u"22222")) << language;
        EXPECT_FALSE(notice.contains(u'%')) << language;
    }
    // The menu captions keep their mnemonic and their ellipsis, as the File menu's others do.
    for (const int language : {100, 101, 103})
    {
        // Ids 170 and 171 are File menu captions, so each needs an '&' mnemonic and a closing
        // "..." in all three translated languages.
        for (const int id : {170, 171})
        {
            EXPECT_TRUE(In(language, id).contains(u'&')) << language << " " << id;
            EXPECT_TRUE(In(language, id).endsWith(u"...")) << language << " " << id;
        }
    }
    EXPECT_EQ(In(101, 172), QStringLiteral("Screen Size"));
    EXPECT_EQ(In(100, 172), QString::fromUtf8("화면 크기"));
    EXPECT_EQ(In(103, 172), QString::fromUtf8("画面サイズ"));
}
} // namespace
