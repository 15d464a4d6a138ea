#pragma once
// The markup reader: the lines of a ZOQSED deck in, a laid-out form model out, or the errors that
// stopped it. Side files (lists, maps, pictures) are found in the deck's folder without regard to case.
#include "zoqsed/core/form_model.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace zoqedit {

enum class ReadErrorKind {
  CannotOpen,
  Marker,           // the deck lacks its "*ZOQSED" line; reading goes on
  Nesting,          // groups inside groups, or a group close without a group
  TabWindow,        // tab pages misplaced or nested
  UnknownColour,    // a colour tag (stops) or the background command (goes on)
  ColourSyntax,     // a broken "RGB(" form
  TagInput,         // a bad slot digit, tab, size or tab title
  InputItem,        // a bad field of an input line
  ListFile,         // a list file that is missing
  Picture,          // a picture or image map that is missing or broken
  ChoiceList,       // a bad line inside a check-box or radio list
  GroupNotClosed,
  UndefinedGroup,
};

struct ReaderMessage {
  int line = 0;      // the deck line it concerns, from 1
  QString lineText;  // that line as read
  ReadErrorKind kind = ReadErrorKind::InputItem;
  QString message;   // as shown to the user
  int messageKind = 0;
  bool beep = true;
  bool stops = true;  // reading ended with it
};

struct ReaderOptions {
  const TextMetrics* metrics = nullptr;
  const ImageSizes* images = nullptr;
  int unitSystem = 1;  // 1 primary units, anything else secondary
  std::function<void(int lineNo)> progress;  // called for every line read
  int appButtonWidth = 25;
  int appButtonHeight = 25;
};

struct FormReading {
  std::optional<FormModel> form;  // only when no error stopped the reading
  std::vector<ReaderMessage> messages;
  int ErrorCode = 0;
  int ErrorLine = 0;
  QStringList AssignedFiles;
};

// Reads the deck's lines; deckPath names the deck (its folder holds the side files).
FormReading ReadMarkupLines(const QString& deckPath, const QStringList& lines, const ReaderOptions& options);
// Reads the deck file, then its lines.
FormReading ReadMarkupDeck(const QString& deckPath, const ReaderOptions& options);

// The marker check of the first 5 lines: whether "*ZOQSED" is there and asks for a maximised form.
struct MarkerCheck {
  bool found = false;
  bool maximize = false;
};
MarkerCheck CheckMarkerLines(const QStringList& firstLines);

// A side file named in the markup: its name unquoted, with "\" or "/", relative to the deck's folder,
// found without regard to case. Empty when there is no such file.
QString FindSideFile(const QString& deckPath, const QString& name);

}  // namespace zoqedit
