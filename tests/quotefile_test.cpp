// The customer's file: its bytes, its round trip, and every kind of damaged
// file refused with a message naming what is wrong.
#include "quotefile.h"

#include <gtest/gtest.h>

#include "testfiles.h"

namespace torvika {
namespace {

using namespace Qt::StringLiterals;

// Directory of the fixture files, given by the TORVIKA_FIXTURES macro.
const std::filesystem::path fixtures = TORVIKA_FIXTURES;

// 298,000 yen with a 30,000 bonus addition at 12.5 % in 24 payments,
// bonuses in July and December, for a named customer.
SavedQuote chosenmonths() {
    // Must match quote-chosenmonths.torvika byte for byte when written; a change here needs the
    // same change in that fixture.
    SavedQuote q;
    q.texts = {"298000", "50000", "30000", "12.5", "24", "250000", "400000"};
    q.settings = {0, 2};
    // Contract 2026-12-13, first payment one month on, pay day 27, bonuses in months 7 and 12; the
    // damage cases below find these values in the fixture text.
    q.terms = {{2026, 12, 13}, 1, 27, BonusRule::chosenmonths, {7, 12}};
    q.fields = {u"山田 太郎"_s,
                u"冷蔵庫 NR-500"_s,
                u"みどり電機 駅前店"_s,
                u"佐藤"_s,
                30,
                {u"配送料込み"_s, u"設置は 12月20日"_s},
                true};
    // Seventeen result texts, kept as formatted with thousands separators.
    q.results = {"298,000", "50,000", "248,000", "33,573",  "331,573",  "281,573",
                 "7,473",   "6,700",  "4",       "30,000",  "23",       "13.538",
                 "140,787", "11,732", "3",       "316,667", "3,800,000"};
    // A +09:00 offset, which the fixture holds as 10:15:30+09:00.
    q.saved = QDateTime::fromString(u"2026-12-13T10:15:30+09:00"_s, Qt::ISODate);
    return q;
}

std::variant<SavedQuote, QString> readbytes(const std::string& bytes) {
    // readquotefile returns either the quote or a message saying what is wrong.
    return readquotefile(QByteArray::fromStdString(bytes));
}

TEST(QuoteFile, SavesTheFixtureBytesAndReadsThemBack) {
    const std::string expected = readfile(fixtures / "quote-chosenmonths.torvika");
    // Stops the test if reading the fixture gave no bytes.
    ASSERT_FALSE(expected.empty());
    // The writer must reproduce the fixture exactly, layout included.
    EXPECT_EQ(quotefilebytes(chosenmonths()).toStdString(), expected);
    const auto read = readbytes(expected);
    // On failure, the reader's message is printed.
    ASSERT_TRUE(std::holds_alternative<SavedQuote>(read)) << std::get<QString>(read).toStdString();
    EXPECT_TRUE(std::get<SavedQuote>(read) == chosenmonths());
}

// A quote to save and read back, with rule naming what the case exercises in failure output.
struct RoundTrip {
    const char* rule;
    SavedQuote quote;
};

class QuoteFileRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(QuoteFileRoundTrip, ReadsBackTheQuoteSaved) {
    const SavedQuote& quote = GetParam().quote;
    const auto read = readquotefile(quotefilebytes(quote));
    ASSERT_TRUE(std::holds_alternative<SavedQuote>(read))
        << GetParam().rule << ": " << std::get<QString>(read).toStdString();
    EXPECT_TRUE(std::get<SavedQuote>(read) == quote) << GetParam().rule;
}

// Copies the fixture quote and applies one change, so each case differs from it in one respect.
SavedQuote with(auto change) {
    SavedQuote q = chosenmonths();
    change(q);
    return q;
}

INSTANTIATE_TEST_SUITE_P(
    Quotes, QuoteFileRoundTrip,
    testing::Values(
        RoundTrip{"6回ごと, contract at the end of February, paid from a year later",
                  with([](SavedQuote& q) {
                      // A leap-day contract, a first payment twelve months on, and pay day 31.
                      q.terms = {{2028, 2, 29}, 12, 31, BonusRule::everysixth, {7, 12}};
                  })},
        RoundTrip{"with a 比較表 of two plans, one under other settings and 6回ごと",
                  with([](SavedQuote& q) {
                      // The first compared plan repeats the quote's own inputs; the second has
                      // empty texts and its own settings and terms.
                      q.compare = {{q.texts, q.settings, q.terms},
                                   {{"298000", "0", "", "9.9", "36", "", ""},
                                    {1, 0},
                                    {{2026, 12, 13}, 2, 10, BonusRule::everysixth, {7, 12}}}};
                  })},
        RoundTrip{"指定月 with one month only", with([](SavedQuote& q) {
                      // nomonth in the second place leaves a single bonus month.
                      q.terms.bonusmonths = {8, nomonth};
                  })},
        RoundTrip{"texts the lenient reader reads oddly stay as typed", with([](SavedQuote& q) {
                      // Full-width digits, a hex prefix, an exponent, a percent sign, a unit,
                      // negative zero and a lone tab must all come back unchanged as text.
                      q.texts = {"１,５００", "&H10", " 1e3", "12.5%", "２４回", "-0", "\t"};
                  })},
        RoundTrip{"an add-on plan rounded up, saved in UTC, no customer", with([](SavedQuote& q) {
                      q.settings = {1, 1};
                      // An empty QuoteFields saves no customer.
                      q.fields = {};
                      q.saved = QDateTime::fromString(u"2027-01-02T03:04:05Z"_s, Qt::ISODate);
                  })}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A hand-edited settings file may hold any value; the file keeps the
// methods the figures followed.
TEST(QuoteFile, KeepsOddSettingsAsTheMethodsTheyStandFor) {
    const auto read = readquotefile(quotefilebytes(with([](SavedQuote& q) {
        q.settings = {7, -3};
    })));
    ASSERT_TRUE(std::holds_alternative<SavedQuote>(read));
    // Settings {7, -3} come back as {1, 0}.
    EXPECT_EQ(std::get<SavedQuote>(read).settings, (Settings{1, 0}));
}

// A later version's additions are ignored.
TEST(QuoteFile, IgnoresKeysItDoesNotKnow) {
    std::string bytes = readfile(fixtures / "quote-chosenmonths.torvika");
    // Replacing zero characters inserts text: an unknown top-level key before fields, and an
    // unknown key inside terms before payday. The quote read must still equal the fixture's.
    bytes.replace(bytes.find("\"fields\""), 0, "\"signature\": [1, 2],\n    ");
    bytes.replace(bytes.find("\"payday\""), 0, "\"holiday\": \"next\",\n        ");
    const auto read = readbytes(bytes);
    ASSERT_TRUE(std::holds_alternative<SavedQuote>(read)) << std::get<QString>(read).toStdString();
    EXPECT_TRUE(std::get<SavedQuote>(read) == chosenmonths());
}

// The time of saving in UTC, as the program writes it and as other tools do.
TEST(QuoteFile, TakesATimeInUtcEitherWay) {
    for (const char* utc : {"Z", "+00:00"}) {
        std::string bytes = readfile(fixtures / "quote-chosenmonths.torvika");
        // The 14 characters 10:15:30+09:00 become 01:15:30 in UTC, the same instant, so saved
        // compares equal.
        bytes.replace(bytes.find("10:15:30+09:00"), 14, std::string("01:15:30") + utc);
        const auto read = readbytes(bytes);
        ASSERT_TRUE(std::holds_alternative<SavedQuote>(read))
            << utc << ": " << std::get<QString>(read).toStdString();
        EXPECT_EQ(std::get<SavedQuote>(read).saved, chosenmonths().saved) << utc;
    }
}

TEST(QuoteFile, TakesAFileOfExactlyOneMebibyte) {
    std::string bytes = readfile(fixtures / "quote-chosenmonths.torvika");
    // Padding with spaces to exactly maxquotefilesize keeps the JSON valid; the damage cases show
    // one byte more is refused.
    bytes.resize(maxquotefilesize, ' ');
    EXPECT_TRUE(std::holds_alternative<SavedQuote>(readbytes(bytes)));
}

// A named change to the fixture bytes, and the exact message the reader must give for it.
struct Damage {
    const char* kind;
    std::function<void(std::string&)> damage;
    QString message;
};

// Only the first occurrence is replaced; a text that is not found records a fatal failure with the
// text shown.
void replace(std::string& bytes, const std::string& from, const std::string& to) {
    const auto at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
}

auto replaced(std::string from, std::string to) {
    // Copies from and to into the lambda, which outlives the call that made it.
    return [from, to](std::string& bytes) { replace(bytes, from, to); };
}

class DamagedQuoteFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedQuoteFile, IsRefusedWithWhatIsWrong) {
    // Each case damages a fresh copy of the fixture.
    std::string bytes = readfile(fixtures / "quote-chosenmonths.torvika");
    GetParam().damage(bytes);
    const auto read = readbytes(bytes);
    ASSERT_TRUE(std::holds_alternative<QString>(read)) << GetParam().kind;
    // Compared as std::string, so that gtest prints both texts on a mismatch.
    EXPECT_EQ(std::get<QString>(read).toStdString(), GetParam().message.toStdString())
        << GetParam().kind;
}

// The JSON message gives the offset 100 for a file cut to 100 bytes and 0 for an empty one.
// Replacements rely on the fixture's exact spacing, such as the bonus months split over two lines,
// and replace fails when a text is missing. U+2029 and U+FDD0 in 備考 count as line breaks. The
// ranges enforced are pay day 1～31, months to first 1～12, validity 0～365, at most 4 compared plans
// and 5 remark lines.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedQuoteFile,
    testing::Values(
        Damage{"larger than 1 MiB", [](std::string& b) { b.resize(maxquotefilesize + 1, ' '); },
               u"ファイルが大きすぎます（見積ファイルは 1 MiB まで）"_s},
        Damage{"not UTF-8", replaced("山田", "\x8eR\x93\x63"),
               u"文字コードが UTF-8 ではありません"_s},
        Damage{"truncated", [](std::string& b) { b.resize(100); },
               u"ファイルが途中で切れているか、JSON の形式ではありません（100 バイト目）"_s},
        Damage{"empty", [](std::string& b) { b.clear(); },
               u"ファイルが途中で切れているか、JSON の形式ではありません（0 バイト目）"_s},
        Damage{"another program's JSON", replaced("torvika-quote", "torvika-settings"),
               u"Torvika の見積ファイルではありません"_s},
        Damage{"a list, not an object", [](std::string& b) { b = "[1, 2]"; },
               u"Torvika の見積ファイルではありません"_s},
        Damage{
            "a newer version", replaced("\"version\": 1", "\"version\": 2"),
            u"新しい版の Torvika で保存された見積ファイルです（版 2。この版で開けるのは版 1 まで）"_s},
        Damage{"no version", replaced("\"version\": 1", "\"versio\": 1"),
               u"項目「version」がありません"_s},
        Damage{"a missing field", replaced("\"payday\"", "\"pay_day\""),
               u"項目「terms.payday」がありません"_s},
        Damage{"a missing section", replaced("\"results\"", "\"result\""),
               u"項目「results」がありません"_s},
        Damage{"a number where a text belongs",
               replaced("\"price\": \"298000\"", "\"price\": 298000"),
               u"項目「inputs.price」は文字列でなければなりません"_s},
        Damage{"a text where a whole number belongs",
               replaced("\"payday\": 27", "\"payday\": \"27\""),
               u"項目「terms.payday」は整数でなければなりません"_s},
        Damage{"a fraction where a whole number belongs",
               replaced("\"validdays\": 30", "\"validdays\": 30.5"),
               u"項目「fields.validdays」は整数でなければなりません"_s},
        Damage{"a text where true or false belongs",
               replaced("\"showincome\": true", "\"showincome\": \"yes\""),
               u"項目「fields.showincome」は true か false でなければなりません"_s},
        Damage{"pay day 0", replaced("\"payday\": 27", "\"payday\": 0"),
               u"項目「terms.payday」の値 0 は範囲外です（1～31）"_s},
        Damage{"the first payment 13 months on",
               replaced("\"monthstofirst\": 1", "\"monthstofirst\": 13"),
               u"項目「terms.monthstofirst」の値 13 は範囲外です（1～12）"_s},
        Damage{"bonus month 13", replaced("7,\n            12", "13,\n            12"),
               u"項目「terms.bonusmonths[0]」の値 13 は範囲外です（1～12）"_s},
        Damage{
            "one bonus month only", replaced("7,\n            12", "7"),
            u"項目「terms.bonusmonths」は 2 つの月（2 つ目は 0 でなし）の配列でなければなりません"_s},
        Damage{
            "an unknown bonus rule", replaced("chosenmonths", "everymonth"),
            u"項目「terms.bonusrule」の値「everymonth」は使えません（everysixth、chosenmonths のどれか）"_s},
        Damage{
            "an unknown rounding", replaced("halfup", "ceiling"),
            u"項目「settings.rounding」の値「ceiling」は使えません（truncate、roundup、halfup のどれか）"_s},
        Damage{
            "a contract date that is no day", replaced("2026-12-13\"", "2026-02-30\""),
            u"項目「terms.contract」の日付「2026-02-30」は読めません（1900～9999 を 2026-12-13 の形で）"_s},
        Damage{"a 比較表 that is no list",
               replaced("\"fields\"", "\"compare\": {},\n    \"fields\""),
               u"項目「compare」は配列でなければなりません"_s},
        Damage{"five compared plans",
               replaced("\"fields\"", "\"compare\": [1, 2, 3, 4, 5],\n    \"fields\""),
               u"項目「compare」は 4 件までです"_s},
        Damage{"a compared plan without its inputs",
               replaced("\"fields\"", "\"compare\": [{}],\n    \"fields\""),
               u"項目「compare[0].inputs」がありません"_s},
        Damage{"validity beyond a year", replaced("\"validdays\": 30", "\"validdays\": 366"),
               u"項目「fields.validdays」の値 366 は範囲外です（0～365）"_s},
        Damage{"a name on two lines", replaced("山田 太郎", "山田\\n太郎"),
               u"項目「fields.customer」は改行を含められません"_s},
        Damage{"a line of 備考 broken by a paragraph separator",
               replaced("配送料込み", "配送料\\u2029込み"),
               u"項目「fields.remarks[0]」は改行を含められません"_s},
        Damage{"a line of 備考 broken by a frame's edge",
               replaced("配送料込み", "配送料\\ufdd0込み"),
               u"項目「fields.remarks[0]」は改行を含められません"_s},
        Damage{"six lines of 備考",
               replaced("\"配送料込み\",", "\"1\", \"2\", \"3\", \"4\", \"配送料込み\","),
               u"項目「fields.remarks」は 5 行までです"_s},
        Damage{"half a surrogate pair", replaced("佐藤", "\\ud800"),
               u"項目「fields.staff」に文字として読めないものがあります"_s},
        Damage{
            "a time that is none", replaced("10:15:30+09:00", "25:15:30+09:00"),
            u"項目「saved」の日時「2026-12-13T25:15:30+09:00」は読めません（2026-12-13T10:15:30+09:00 の形で）"_s}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(QuoteFileName, IsTheCustomersNameAndTheDay) {
    const QDate day(2026, 12, 13);
    // Characters not allowed in file names become _, leading dots and spaces (the ideographic
    // space too) are dropped, and a name left empty becomes 見積. So "/" gives "_" followed by
    // _20261213.
    const struct {
        QString customer, name;
    } cases[] = {
        {u"山田 太郎"_s, u"山田 太郎_20261213.torvika"_s},
        {u""_s, u"見積_20261213.torvika"_s},
        {u"  "_s, u"見積_20261213.torvika"_s},
        {u"A/B\\C:D*E?\"F<G>H|"_s, u"A_B_C_D_E__F_G_H__20261213.torvika"_s},
        {u"..hidden"_s, u"hidden_20261213.torvika"_s},
        {u". ."_s, u"見積_20261213.torvika"_s},
        {u"..　山田"_s, u"山田_20261213.torvika"_s},
        {u"/"_s, u"__20261213.torvika"_s},
    };
    // The customer is printed with any failure to show which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(quotefilename(c.customer, day), c.name) << c.customer.toStdString();
}

// 100 Japanese characters take 300 bytes, more than a file name holds.
TEST(QuoteFileName, FitsTheLongestNameInAFileName) {
    // Of the 100 あ, only 79 are kept: 79 × 3 = 237 bytes, plus 9 for _20261213 and 8 for .torvika,
    // is 254, whereas 80 would make 257.
    const QString name = quotefilename(QString(100, QChar(0x3042)), QDate(2026, 12, 13));
    EXPECT_LE(name.toUtf8().size(), 255);
    EXPECT_TRUE(name.startsWith(QString(79, QChar(0x3042)) + u"_20261213"_s)) << name.toStdString();
}

}  // namespace
}  // namespace torvika
