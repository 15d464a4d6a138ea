#pragma once
// A ZOQSED form as the markup reader builds it: its pages, its items in creation order (each with the
// controls that show it and the rectangle of every control), and the state the layout changes. Items
// refer to one another by index, so the model is a plain value that tests compare and copy.
#include "common/core/number_text.h"
#include "zoqsed/core/markup_grammar.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zoqedit {

enum class InputTypes : std::uint8_t {
  Comment = 0,      // text item, or editable text when it has a value field
  TextInput = 1,    // value input of a deck statement
  FileList = 2,     // drop-down file input
  OpenFileDlg = 3,  // open-file input of an ASSIGN statement
  Figure = 4,       // picture
  Group = 5,        // group box
  CBGroup = 6,      // check-box list
  RBGroup = 7,      // radio-button list
  AppLink = 8,      // picture that starts a link application
};

// A control's place in pixels, relative to its parent: the page, or the group box the item lies in.
struct FormRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
  friend bool operator==(const FormRect&, const FormRect&) = default;
};

// One of the form's three text styles, as an item took it when it was read.
struct FontSlot {
  QString name = QStringLiteral("Arial");
  int size = 11;
  std::uint8_t style = 0;  // FontStyleBit
  ColorValue color = 0;
  int justification = 0;  // 0 left, 1 right, 2 center
  friend bool operator==(const FontSlot&, const FontSlot&) = default;
};

using TabArray = std::array<int, 4>;
inline constexpr int kTabNotSet = -999;

// How the form measures text and pictures; the view measures with its fonts, tests with fixed numbers.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual int textHeight(const FontSlot& font) const = 0;                    // height of "ghT"
  virtual int textWidth(const FontSlot& font, const QString& text) const = 0;  // width of text + two blanks
  virtual int aveCharWidth(const FontSlot& font) const = 0;                  // the 52 letters' width / 52
  virtual int digitWidth(const FontSlot& font) const = 0;                    // width of "8"
};

enum class PictureFormat { Bitmap, Jpeg };
class ImageSizes {
 public:
  virtual ~ImageSizes() = default;
  // The size of the picture in the file, nullopt when it does not decode as that format.
  virtual std::optional<QSize> sizeOf(const QString& path, PictureFormat format) const = 0;
};

struct Label {
  QString caption;
  FontSlot font;
  FormRect rect;
  bool inUse = true;
  bool visible = true;
};

struct ValueField {
  QString text;                 // as shown
  QString heldText;             // the text theValue was last shown as: while text is still it, theValue holds
  bool converted = true;        // the deck's value text read as a number
  long double theValue = 0;     // in primary units
  long double Lo = 0, Hi = 0, UnitAdd = 0, UnitMult = 1;
  int FWidth = 0;
  DecForm form{DecStyle::FixedDecimal, 0};
  int HelpNo = 0;
  bool Numerical = false;
  bool inUse = true;
  int maxLength = 0;  // 0: no limit
  bool Modified = false;  // edited since the last save
  FontSlot font;
  FormRect rect;
};

struct FileListField {
  QStringList entries;  // the display column of each row
  QStringList values;   // the value column of each row, for the writer
  QString FileListName;
  QString listPath;     // the list file found
  int GetFileColumn = 0, PutFileColumn = 0;
  bool IsAssign = false;
  QString theSelection;  // the value the writer puts into the deck
  int AssignFileNo = 0;
  int SaveSelectNo = -1;  // the entry at the last save; -1 when the deck's value is not in the list
  int ItemIndex = -1;     // the entry chosen now
  int HelpNo = 0;
  bool inUse = false;
  bool visible = false;
  FontSlot font;
  FormRect rect;
};

struct OpenFileField {
  QString FileName;  // as written in the deck, quotes kept
  int AssignFileNo = 0;
  bool Modified = false;
  int HelpNo = 0;
  FontSlot font;
  FormRect rect;
};

enum class PosType { Hleft, Hcenter, Hright };

struct HitArea {
  QString target;  // "#" and a page title, or a file or program as written
  QString hint;
  FormRect rect;   // in picture pixels
};

struct Picture {
  QString FileName;  // as written
  QString path;      // the file found
  PictureFormat format = PictureFormat::Bitmap;
  PosType HPosition = PosType::Hcenter;
  bool transparent = true;
  int Tag = 0;  // link number of an application-link picture (99: none)
  QString hint;
  QString linkArgument;         // what an application-link picture hands to its application
  std::vector<HitArea> HitList;  // link areas, tested in order
  bool followsLinks = false;
  FormRect rect;
};

struct AppButton {
  int AppLinkNo = 0;
  QString AppLinkStr;
  QString bitmapPath;  // a picture of its own, when the markup names one that exists
  FormRect rect;
};

struct Choice {
  int MarkupLineNo = 0;
  QString caption;
  QStringList GroupName;
  std::vector<bool> ShowWhenEnabled;
  bool SavedChecked = false;
  bool Checked = true;
  FontSlot font;
  FormRect rect;  // relative to the list box
};

struct GroupBox {
  QString Name;
  QString caption;
  ColorValue color = 0;
  FontSlot captionFont;
  bool InitiallyVisible = true;
  bool visible = true;
  int accShift = 0;
  QString BeforeEXEName, AfterEXEName;
  bool isRadioGroup = false;
  std::vector<Choice> choices;  // of a check-box or radio-button list
  FormRect rect;
};

struct FormItem {
  int No = 0;
  int Height = 0;
  int HelpNo = 0;
  InputTypes theInputType = InputTypes::Comment;
  int LineNo = 0;        // the deck line a writer replaces: the governed statement, or the text item's own line
  int MarkupLineNo = 0;  // the item's markup line
  QString ZOQMIXLine;
  QString ZOQSEDCodes;
  std::optional<Label> Descriptor;  // description, text, or the marker label of a group, list or picture
  std::optional<Label> UnitLabel;
  int UnitStrW = 0;
  std::optional<ValueField> InputBox;
  std::optional<FileListField> FileInput;
  std::optional<OpenFileField> OpenFile;
  std::optional<Picture> anImage;
  std::optional<GroupBox> theGroup;  // kinds Group, CBGroup, RBGroup
  std::optional<AppButton> appButton;
  bool isInGroup = false;
  int groupItem = -1;  // index of the group item whose box holds this item's controls
  QString SUnits, EUnits;
  QString ZOQMIXName;
  TabArray myTab{};
  int accShift = 0;
  int TabWindowNo = 0;
};

struct FormPage {
  QString title;
  std::vector<int> items;  // in reading order
  int scrollRange = 0;     // height of the page's content
};

struct FormModel {
  QString FileName;
  std::vector<FormItem> items;  // creation order
  std::vector<FormPage> pages;  // page 0 is "Main"
  bool hasTabs = false;         // any tab page was opened
  QString BEFOREEXE, AFTEREXE, BEFOREEXE1, AFTEREXE1;
  ColorValue color = 0xF0F0F0;
  bool isMaximized = false;
  bool MaximizeForm = false;
  int LastGroupWidth = -1;
  int SCharWidth = 0;
  int SCharHeight = 0;
  bool GroupChanged = false;
  int appButtonWidth = 25;  // the room a link button takes
  int appButtonHeight = 25;
  FontSlot printFont;  // the second text style as the markup left it: a printout starts in it
};

// The form's starting styles: Arial 11 in all slots; slot 1 bold red, slot 2 black, slot 3 blue.
std::array<FontSlot, 3> DefaultFontSlots();

}  // namespace zoqedit
