// The deck writer: an untouched save gives the deck back byte for byte, a change touches its own line
// only, hidden groups mark exactly their lines, units are held primary, and every failure leaves the
// deck and the form as they were.
#include "zoqsed/core/deck_writer.h"

#include <gtest/gtest.h>

#include <QDir>

#include "../../test_support.h"
#include "../zoqsed_fixtures.h"
#include "common/core/deck_text_file.h"
#include "zoqsed/core/form_changes.h"
#include "zoqsed/core/form_layout.h"

namespace zoqedit {
namespace ZOQ_UNITY_ID {

using namespace zoqedit::testing;
using zoqedit::test_support::readBytes;

// Every kind of item, a hidden group that holds a radio list, two pages, in the writer's own form.
const QStringList kDeck = {
    "*ZOQSED",                                    // 1
    "*|*Heat pump example",                       // 2
    "*|*Notes|free text",                         // 3
    "STEP= 5.0000000000000E-01",                  // 4
    "*|Timestep|h|s|0|3600|0.01|1.00|0",          // 5
    "MONTH= 2",                                   // 6
    "*|<Month|months.lst|1|2|0",                  // 7
    "ASSIGN weather.dat 10",                      // 8
    "*|?Weather file|0",                          // 9
    "*|(Mode|Operating mode",                     // 10
    "*|With storage|Storage",                     // 11
    "*|Without storage|_Storage//checked",        // 12
    "*|)",                                        // 13
    "*|#*|[Storage|Storage tank",                 // 14
    "*|#VOL= 2.0000000000000E+00",                // 15
    "*|#*|Volume|m3|l|0|1000|0|10|0",             // 16
    "*|#*|(Kind|Tank kind",                       // 17
    "*|#*|Small|",                                // 18
    "*|#*|Large|//checked",                       // 19
    "*|#*|)",                                     // 20
    "*|#HGT= 1.5000000000000E+00",                // 21
    "*|#*|Height|m|ft|0|3.28|0|5|0",              // 22
    "*|#*|]",                                     // 23
    "*|<PICTURE> plan.bmp LEFT",                  // 24
    "*|<TABWINDOW NAME=\"Loads\">",               // 25
    "LOAD= 1.0000000000000E+01",                  // 26
    "*|Load|kW|Btu/h|0|3412|0|100.0|0",           // 27
    "*|</TABWINDOW>",                             // 28
    "END",                                        // 29
};
// Indices into the form's items, in the order the items appear in kDeck. List ends, group ends and
// page tags make no item, so the 29 lines give 12 items. An item added to the deck needs its name
// at the same place here.
enum { kText, kNotes, kStep, kMonth, kWeather, kMode, kStorage, kVolume, kKind, kHeight, kPlan, kLoad };

// Each test gets its own object, so a deck, its backup and its side files do not carry over from
// one test to the next.
class DeckWriterTest : public ::testing::Test {
 protected:
  // The side files kDeck refers to. The list file begins with its number of entries, followed by a
  // shown name and a written value per line. The picture file holds a single letter, so its size
  // is given to the fake images instead.
  void SetUp() override {
    folder.write("months.lst", {"3", "January,1", "February,2", "March,3"});
    folder.write("weather.dat", {"x"});
    folder.write("plan.bmp", {"x"});
    images.sizes["plan.bmp"] = QSize(100, 50);
  }
  // Writes the lines as a deck, remembers its bytes and reads it back as a form. A failed read is
  // reported with its first message and yields an empty form, since a gtest ASSERT cannot be used
  // in a function that returns a value. Opening the same name again writes the deck anew.
  FormModel open(const QStringList& lines, int unitSystem = 1, const QString& name = "case.zqd") {
    deck = folder.write(name, lines);
    original = readBytes(deck);
    FormReading r = ReadMarkupDeck(deck, fakeOptions(metrics, images, unitSystem));
    EXPECT_TRUE(r.form) << (r.messages.empty() ? "" : r.messages.front().message.toStdString());
    return r.form ? *r.form : FormModel{};
  }
  QStringList deckLines() {
    QStringList lines;
    readTextLines(deck, lines);
    return lines;
  }
  // The lines that differ from the deck as it was written first.
  std::map<int, QString> changedLines(const QStringList& before) {
    // Keyed by line number counted from 1, to match the numbers beside kDeck. A change in the
    // number of lines is reported on its own, and the comparison then stops at the shorter list.
    std::map<int, QString> changed;
    const QStringList now = deckLines();
    EXPECT_EQ(now.size(), before.size());
    for (qsizetype i = 0; i < std::min(now.size(), before.size()); ++i)
      if (now[i] != before[i]) changed[int(i) + 1] = now[i];
    return changed;
  }

  DeckFolder folder;
  FakeMetrics metrics;
  FakeImages images;
  QString deck;
  // The bytes of the deck as open wrote it, kept to compare line ends too, which deckLines does
  // not show.
  QByteArray original;
};

TEST_F(DeckWriterTest, AnUntouchedSaveGivesTheDeckBackByteForByte) {
  FormModel form = open(kDeck);
  ASSERT_EQ(form.items.size(), 12u);
  // "Without storage" is checked and names the group with an underscore, so Storage starts hidden.
  EXPECT_FALSE(form.items[kStorage].theGroup->visible);
  const DeckSave save = WriteDeck(form, deck, 1);
  ASSERT_TRUE(save.ok) << save.message.toStdString();
  EXPECT_TRUE(save.kept.empty());
  EXPECT_EQ(readBytes(deck), original);
  // The backup is made even when the save changes nothing.
  EXPECT_EQ(readBytes(folder.path("case.BAK")), original);
}

TEST_F(DeckWriterTest, AChangedValueChangesItsLineOnly) {
  FormModel form = open(kDeck);
  form.items[kStep].InputBox->text = "0.25";
  // Set by hand, as the test changes the text directly. DCKChanged goes by this mark for a value
  // field.
  form.items[kStep].InputBox->Modified = true;
  EXPECT_TRUE(DCKChanged(form));
  ASSERT_TRUE(WriteDeck(form, deck, 1).ok);
  // A value is written with 13 decimals and an exponent, so 0.25 becomes 2.5000000000000E-01.
  EXPECT_EQ(changedLines(kDeck), (std::map<int, QString>{{4, "STEP= 2.5000000000000E-01"}}));
  EXPECT_EQ(readBytes(folder.path("case.BAK")), original);
  EXPECT_FALSE(DCKChanged(form));
  // A second save must start from what the first one wrote. If the form still expected the old
  // STEP line, the new one would count as changed by others.
  const QByteArray saved = readBytes(deck);
  ASSERT_TRUE(WriteDeck(form, deck, 1).ok);
  EXPECT_EQ(readBytes(deck), saved);
  EXPECT_TRUE(saved.endsWith("END\r\n"));
}

TEST_F(DeckWriterTest, OtherFieldsWriteTheirLines) {
  FormModel form = open(kDeck);
  form.items[kNotes].InputBox->text = "other text";
  // The index counts from 0 and picks the list's third entry, "March,3"; the 3 behind the comma is
  // what gets written. None of the three fields is marked as modified here, so the save does not
  // depend on the marks.
  form.items[kMonth].FileInput->ItemIndex = 2;  // March
  form.items[kWeather].OpenFile->FileName = "\"my weather.dat\"";
  ASSERT_TRUE(WriteDeck(form, deck, 1).ok);
  EXPECT_EQ(changedLines(kDeck), (std::map<int, QString>{{3, "*|*Notes|other text"},
                                                         {6, "MONTH= 3"},
                                                         {8, "ASSIGN \"my weather.dat\" 10"}}));
}

TEST_F(DeckWriterTest, ShowingTheGroupClearsExactlyItsMarksAndMovesTheCheckedMark) {
  FormModel form = open(kDeck);
  ClickChoice(form, kMode, 0, 0);  // "With storage" shows Storage
  EXPECT_TRUE(DCKChanged(form));
  ASSERT_TRUE(WriteDeck(form, deck, 1).ok);
  std::map<int, QString> expected = {{11, "*|With storage|Storage//checked"}, {12, "*|Without storage|_Storage"}};
  // Dropping the first three characters takes off the hidden mark: "*|#*|Small|" becomes
  // "*|Small|" and "*|#VOL= ..." becomes a live statement. The range runs from the group's opening
  // line to its closing one.
  for (int line = 14; line <= 23; ++line) expected[line] = kDeck[line - 1].mid(3);
  EXPECT_EQ(changedLines(kDeck), expected);
  EXPECT_TRUE(deckLines()[18].endsWith("Large|//checked"));  // the inner list keeps its own choice

  ClickChoice(form, kMode, 1, 0);
  ASSERT_TRUE(WriteDeck(form, deck, 1).ok);
  // Hiding the group again puts back the same marks and the same checked button, so nothing of the
  // round trip remains in the file.
  EXPECT_EQ(readBytes(deck), original);
}

TEST_F(DeckWriterTest, UnitSwitchesKeepEveryDigitAndAnEditIsWrittenInPrimaryUnits) {
  FormModel form = open(kDeck, 2);
  // A reference into the form, so it shows what each ConvertUnits call leaves there.
  ValueField& step = *form.items[kStep].InputBox;
  // The deck holds 0.5 h, and system 2 shows it times 3600 with the two decimals of the field's
  // form.
  EXPECT_EQ(step.text, QString("1800.00"));
  EXPECT_EQ(form.items[kStep].UnitLabel->caption, QString("s"));
  ConvertUnits(form, 2, 1);
  EXPECT_EQ(step.text, QString("0.50"));
  EXPECT_EQ(form.items[kStep].UnitLabel->caption, QString("h"));
  ConvertUnits(form, 1, 2);
  EXPECT_EQ(step.text, QString("1800.00"));
  // From a system to itself nothing may be multiplied again.
  ConvertUnits(form, 2, 2);
  EXPECT_EQ(step.text, QString("1800.00"));

  step.text = "900.5";  // secondary units
  step.Modified = true;
  ConvertUnits(form, 2, 1);
  EXPECT_EQ(step.text, QString("0.25"));
  EXPECT_TRUE(DCKChanged(form));  // a switch keeps the marks
  ConvertUnits(form, 1, 2);
  // 900.5 s is 0.25013... h and is shown as 0.25. Going back from the shown text would give
  // 900.00, so this proves that the full number is held.
  EXPECT_EQ(step.text, QString("900.50"));
  // The form is in secondary units at this moment, and the save has to be told so.
  ASSERT_TRUE(WriteDeck(form, deck, 2).ok);
  EXPECT_EQ(deckLines()[3], QString("STEP= 2.5013888888889E-01"));  // 900.5 / 3600, not the 0.25 shown
}

TEST_F(DeckWriterTest, ValuesAreWrittenAsHeldNotAsShown) {
  const QStringList lines = {
      "*ZOQSED",
      "DAY= 2.54",
      "*|Day|||0|1|1|31|0",  // shown without decimals as "3"
      "DT= 1/60",
      "*|Timestep|h|h|0|1|0|1.00|0",  // not a number: shown and written as the deck has it
      "",
      "A_VERY_LONG_NAME_OF_A_STATEMENT_THAT_GOES_ON_AND_ON_PAST_FIFTY=4",
      "*|Long|||0|1|0|10|0",
  };
  // This deck is not in the writer's own form, so even an untouched save changes it: numbers are
  // rewritten in full, the empty line becomes an asterisk, and a blank follows the equals sign.
  // The name of 62 characters must come through whole.
  FormModel form = open(lines);
  EXPECT_EQ(form.items[0].InputBox->text, QString("3"));
  EXPECT_EQ(form.items[1].InputBox->text, QString("1/60"));
  ASSERT_TRUE(WriteDeck(form, deck, 1).ok);
  EXPECT_EQ(deckLines(), QStringList({"*ZOQSED", "DAY= 2.5400000000000E+00", "*|Day|||0|1|1|31|0", "DT= 1/60",
                                      "*|Timestep|h|h|0|1|0|1.00|0", "*",
                                      "A_VERY_LONG_NAME_OF_A_STATEMENT_THAT_GOES_ON_AND_ON_PAST_FIFTY= 4.0000000000000E+00",
                                      "*|Long|||0|1|0|10|0"}));
}

TEST_F(DeckWriterTest, LinesThatChangedOnDiskOrAreNoStatementAreKeptAndReported) {
  // The second markup line has a text line above it where its statement should be. The items are
  // the text, that input, X and Y, in this order.
  FormModel form = open({"*ZOQSED", "*|*A text line", "*|Governs markup|||0|1|0|10|0", "X=1", "*|X|||0|1|0|10|0",
                         "Y=2", "*|Y|||0|1|0|10|0"});
  QStringList changed = deckLines();
  changed[3] = "X=7";  // edited in another program since it was read
  folder.write("case.zqd", changed);
  // Y is edited to show that the lines that can be written still are, although two others are
  // kept.
  form.items[3].InputBox->text = "5";
  const DeckSave save = WriteDeck(form, deck, 1);
  // Kept lines do not make the save fail; the caller learns of them through the kept list.
  ASSERT_TRUE(save.ok);
  EXPECT_EQ(deckLines(), QStringList({"*ZOQSED", "*|*A text line", "*|Governs markup|||0|1|0|10|0", "X=7",
                                      "*|X|||0|1|0|10|0", "Y= 5.0000000000000E+00", "*|Y|||0|1|0|10|0"}));
  ASSERT_EQ(save.kept.size(), 2u);
  EXPECT_EQ(save.kept[0].lineNo, 2);  // an input under a markup line never overwrites it
  EXPECT_EQ(save.kept[1].lineNo, 4);
  // The message names each line by its number and its field's caption, with a carriage return
  // before each.
  EXPECT_EQ(KeptLinesMessage(form, save.kept),
            QString("These lines of %1 no longer hold what the form read, so they were kept as they are:"
                    "\rLine 2 (Governs markup)\rLine 4 (X)")
                .arg(deck));
}

TEST_F(DeckWriterTest, FailuresWriteNothingAndLeaveTheFormAsItWas) {
  // An empty message means that any text will do, as long as there is one.
  struct Case {
    const char* what;
    std::function<void(FormModel&)> prepare;
    QString target;  // empty: the deck's own name
    QString message;
  };
  // The first three cases fail on what the fields hold or need. In the last two the fields are
  // good and the files are not: a folder occupies the backup's name, or the target's folder does
  // not exist.
  const Case cases[] = {
      {"bad field", [](FormModel& f) { f.items[kStep].InputBox->text = "abc"; }, {}, "Illegal character in input"},
      {"out of range", [](FormModel& f) { f.items[kStep].InputBox->text = "2"; }, {},
       "This parameter must be >= 0.01 and <= 1.00"},
      {"lost list", [this](FormModel& f) {
         f.items[kMonth].FileInput->ItemIndex = 0;
         QFile::remove(folder.path("months.lst"));
       }, {}, "File months.lst was not found"},
      {"backup in the way", [this](FormModel&) { QDir(folder.path("")).mkdir("case.BAK"); }, {}, ""},
      {"unwritable target", [](FormModel&) {}, "/nonexistent-folder/out.zqd", ""},
  };
  for (const Case& c : cases) {
    FormModel form = open(kDeck);
    // A valid edit beside the failing one. Its held text would change if a failed save left part
    // of its work in the form.
    form.items[kLoad].InputBox->text = "20";
    c.prepare(form);
    // Taken after the edits, so the comparison below sees just what the save did.
    const FormModel before = form;
    const DeckSave save = WriteDeck(form, c.target.isEmpty() ? deck : c.target, 1);
    EXPECT_FALSE(save.ok) << c.what;
    if (!c.message.isEmpty()) {
      EXPECT_EQ(save.message, c.message) << c.what;
    }
    EXPECT_FALSE(save.message.isEmpty()) << c.what;
    // This holds for the unwritable target too, where the deck is not even the file being saved.
    EXPECT_EQ(readBytes(deck), original) << c.what;
    EXPECT_EQ(form.FileName, before.FileName) << c.what;
    EXPECT_EQ(form.items[kLoad].InputBox->heldText, before.items[kLoad].InputBox->heldText) << c.what;
    // Undoes the preparations, so that one case cannot make the next fail. The rmdir call does
    // nothing where no such folder exists, and the month list must be back before the deck is
    // opened again.
    QDir(folder.path("")).rmdir("case.BAK");
    folder.write("months.lst", {"3", "January,1", "February,2", "March,3"});
  }
}

TEST_F(DeckWriterTest, BackupNamesAndADeckNamedLikeItsBackup) {
  // The name is cut at its first dot and not at its last, so RUN.V2.ZQD and RUN.ZQD share one
  // backup name.
  EXPECT_EQ(BackupNameOf("/runs/RUN.V2.ZQD"), QString("/runs/RUN.BAK"));
  EXPECT_EQ(BackupNameOf("/runs/case"), QString("/runs/case.BAK"));
  FormModel form = open({"*ZOQSED", "X=1", "*|X|||0|1|0|10|0"}, 1, "CASE.BAK");
  // The copy and the deck would be the same file here, so the save is refused before anything is
  // written.
  const DeckSave save = WriteDeck(form, deck, 1);
  EXPECT_FALSE(save.ok);
  EXPECT_EQ(save.message, deck + " is named like its own backup copy.  Please save with a different filename.");
  EXPECT_EQ(readBytes(deck), original);
}

TEST_F(DeckWriterTest, SavingUnderAnotherNameMakesNoBackup) {
  FormModel form = open(kDeck);
  const QString other = folder.path("other.zqd");
  ASSERT_TRUE(WriteDeck(form, other, 1).ok);
  EXPECT_EQ(readBytes(other), original);
  // The old deck is not overwritten, so there is nothing to back up.
  EXPECT_FALSE(QFile::exists(folder.path("case.BAK")));
  // A successful save gives the form its new name, while a failed one leaves the old name.
  EXPECT_EQ(form.FileName, other);
}

TEST_F(DeckWriterTest, ChangeMarksOfEachKindOfField) {
  struct Case {
    const char* what;
    std::function<void(FormModel&)> change;
  };
  const Case cases[] = {
      {"value", [](FormModel& f) { f.items[kStep].InputBox->Modified = true; }},
      {"text", [](FormModel& f) { f.items[kNotes].InputBox->Modified = true; }},
      {"drop-down", [](FormModel& f) { f.items[kMonth].FileInput->ItemIndex = 0; }},
      {"open file", [](FormModel& f) { f.items[kWeather].OpenFile->Modified = true; }},
      {"choice", [](FormModel& f) { ClickChoice(f, kMode, 0, 0); }},
  };
  // Each kind starts from a freshly read form, which must count as unchanged. The drop-down has no
  // mark set: it moves from index 1, February, to 0, and that alone must count. ClearModify then
  // has to accept the current state as the unchanged one.
  for (const Case& c : cases) {
    FormModel form = open(kDeck);
    EXPECT_FALSE(DCKChanged(form)) << c.what;
    c.change(form);
    EXPECT_TRUE(DCKChanged(form)) << c.what;
    ClearModify(form);
    EXPECT_FALSE(DCKChanged(form)) << c.what;
  }
}

}  // namespace ZOQ_UNITY_ID
}  // namespace zoqedit
