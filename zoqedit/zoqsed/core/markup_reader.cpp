/*
 * Turns the lines of a deck into a FormModel whose items are placed in screen pixels as they are
 * read. ReadMarkupDeck loads the file, ReadMarkupLines checks the marker line, and a Reader walks
 * the lines and sends each to the handler of its kind. Handlers share fonts, tabs, current page,
 * open group and the previous statement, so a line acts on those after it and an input takes its
 * value from the statement above it. Each new item is placed below its page's last one. A stopping
 * message ends the walk, and the form is then not handed over.
 */
#include "zoqsed/core/markup_reader.h"

#include "common/core/assigned_files.h"
#include "common/core/deck_text_file.h"
#include "common/core/file_names.h"
#include "common/core/number_parse.h"
#include "zoqsed/core/form_layout.h"

#include <QDir>

#include <algorithm>

namespace zoqedit {

// Slot 1 is bold red, slot 2 black and slot 3 blue, since red sits in the lowest byte. The reader
// uses slot 1 for texts and captions, slot 2 for input labels and values, and slot 3 for units.
std::array<FontSlot, 3> DefaultFontSlots() {
  std::array<FontSlot, 3> fonts;
  fonts[0].style = StyleBold;
  fonts[0].color = 0x0000FF;
  fonts[1].color = 0x000000;
  fonts[2].color = 0xFF0000;
  return fonts;
}

MarkerCheck CheckMarkerLines(const QStringList& firstLines) {
  MarkerCheck out;
  for (qsizetype i = 0; i < firstLines.size() && i < 5; ++i) {
    if (!firstLines[i].contains(QLatin1String("*ZOQSED"), Qt::CaseInsensitive)) continue;
    out.found = true;
    // The option is read from the eighth character of the line, just behind a "*ZOQSED" that
    // begins it.
    if (firstLines[i].mid(7).trimmed().toUpper() == QLatin1String("MAXIMIZE")) out.maximize = true;
  }
  return out;
}

// An empty result means that the name was empty or that no file was found; callers test for just
// that.
QString FindSideFile(const QString& deckPath, const QString& name) {
  QString local = UnquoteFileName(name.trimmed()).replace(u'\\', u'/');
  if (local.isEmpty()) return {};
  const QString folder = FolderPart(UnquoteFileName(deckPath).replace(u'\\', u'/'));
  if (!QDir::isRelativePath(local)) {
    // A folder of the system the deck was written on is mostly not there: then the deck's own folder.
    const QString found = FindFileNoCase(local);
    return found.isEmpty() && !folder.isEmpty() ? FindFileNoCase(JoinPath(folder, FileNamePart(local))) : found;
  }
  return FindFileNoCase(folder.isEmpty() ? local : JoinPath(folder, local));
}

namespace {

using K = MarkupLineKind;

// The help field of an input line and, after it, its application-link field. False when the help field
// is not a whole number.
bool TakeHelpAndLink(QString& rest, int& helpNo, QString& linkField) {
  // The help field may be the last of its line and then needs no closing bar; there is no link in
  // that case.
  QString helpText = rest;
  if (rest.contains(u'|')) {
    helpText = TakeField(rest);
    linkField = rest;
  }
  // An empty help field is allowed and leaves helpNo as the caller had it.
  if (helpText.trimmed().isEmpty()) return true;
  const auto help = WholeNumber(helpText);
  if (help) helpNo = *help;
  return help.has_value();
}

// One reading of a deck: the state the markup lines change as they come.
class Reader {
 public:
  // Lines and options are held by reference and must outlive the reader. The metrics pointer is
  // dereferenced here and must be set.
  Reader(const QString& deckPath, const QStringList& lines, const ReaderOptions& options, bool maximize)
      : lines_(lines), options_(options), m_(*options.metrics) {
    form_.FileName = deckPath;
    form_.MaximizeForm = maximize;
    // Page 0 is there from the start. Every page needs its entry in pageTail_, so the two lists
    // must grow together.
    form_.pages.push_back({QStringLiteral("Main"), {}, 0});
    form_.appButtonWidth = options.appButtonWidth;
    form_.appButtonHeight = options.appButtonHeight;
    fonts_ = DefaultFontSlots();
    const FontSlot canvas;  // the form's own font: Arial 11
    form_.SCharWidth = m_.digitWidth(canvas);
    form_.SCharHeight = m_.textHeight(canvas) + 4;
    pageTail_.push_back(-1);
  }

  FormReading run();

 private:
  int H() const { return form_.SCharHeight; }
  int W() const { return form_.SCharWidth; }
  // The reference holds only until the next append, which may move the items.
  FormItem& item(int i) { return form_.items[static_cast<size_t>(i)]; }
  // Needs an openGroup_ set by openGroup. It stays set after the group closes, which closeGroup
  // relies on.
  GroupBox& openBox() { return *item(openGroup_).theGroup; }
  // Index of the current page's last item, -1 while the page is empty.
  int& tail() { return pageTail_[static_cast<size_t>(page_)]; }

  // Setting errorCode_ does not leave the handler: it has to return by itself, and run then ends
  // its loop. The message takes lineNo_ and line_ as they stand, so both must be right before the
  // call.
  void fail(ReadErrorKind kind, const QString& message, int messageKind = 0, bool beep = true, bool stops = true) {
    result_.messages.push_back({lineNo_, line_, kind, message, messageKind, beep, stops});
    if (stops) errorCode_ = 100;
  }
  void inputError(const FormItem& it) {
    fail(ReadErrorKind::InputItem,
         QStringLiteral("****Input Error****\r") + it.ZOQMIXLine + u'\r' + it.ZOQSEDCodes);
  }
  void tagInputError() { fail(ReadErrorKind::TagInput, QStringLiteral("***Input Error***   ") + line_); }
  // A colour word: its value, nothing when unknown; a broken RGB form stops the reading.
  std::optional<ColorValue> colour(const QString& word);

  void handle(const ClassifiedLine& line);
  void openTabWindow();
  void closeTabWindow();
  void openGroup(bool enabled);
  void closeGroup();
  void readList(bool radio);
  void fontTag();
  void slotTag(K kind);
  void tabTag();
  void windowCommand();
  void textItem();
  void valueInput();
  void dropDownInput();
  void openFileInput();
  void picture(K kind);

  enum class Placement { TextLike, Picture, Input };
  void advance(Placement placement, bool groupOrList);
  int append(FormItem it);
  FormItem newItem(InputTypes kind, Placement placement, bool groupOrList = false);
  Label label(int slot, const QString& caption) const;
  // Zero for an item outside a group, so the result can be added without a test.
  int groupTopOf(const FormItem& it) { return it.groupItem >= 0 ? item(it.groupItem).theGroup->rect.top : 0; }
  // Returns the new height. Callers subtract what they added to get the old one, which is the top
  // of the new item inside the box.
  int growGroup(int amount) {
    openBox().rect.height += amount;
    return openBox().rect.height;
  }
  void widenGroupTo(int right) { openBox().rect.width = std::max(openBox().rect.width, right); }
  void linkButton(FormItem& it, const QString& field, int left, int top);
  void restorePrintY();

  const QStringList& lines_;
  const ReaderOptions& options_;
  const TextMetrics& m_;
  FormModel form_;
  FormReading result_;
  std::array<FontSlot, 3> fonts_;
  // Slot 0 is an indent added to left edges; slot 1 is the column of a text's value and slot 2
  // that of an input's field. In slots 1 and 2 a negative number means that the column follows
  // from the caption.
  TabArray tab_{0, kTabNotSet, kTabNotSet, kTabNotSet};
  qsizetype next_ = 0;  // index of the next line to read
  int lineNo_ = 0;      // MarkupLineNo
  QString line_;
  // The last line that was not blank, for the next input to take its name and value from.
  QString previous_;
  int previousNo_ = 0;
  // Index into form_.pages of the page that new items go to.
  int page_ = 0;  // MarkupTabNo
  std::vector<int> pageTail_;
  // Title of the open tab window, empty when none is open.
  QString tabWindowOpen_;
  bool inGroup_ = false;
  int openGroup_ = -1;
  // Top of the next item on the page. Inside a group, texts, inputs and pictures take their top
  // from the height of the box instead.
  int printY_ = 10;
  int inputCounter_ = 0;
  // An image map takes this number as its Tag, so it belongs to the application-link picture
  // before it.
  int lastAppLinkNo_ = 0;
  int errorCode_ = 0;
};

// Nothing comes back for an unknown word and for a broken RGB form alike, but only the latter sets
// errorCode_. Callers look at errorCode_ to tell the two apart.
std::optional<ColorValue> Reader::colour(const QString& word) {
  const ColorReading c = ColorFromName(word);
  if (c.result == ColorParse::Broken)
    fail(ReadErrorKind::ColourSyntax,
         QStringLiteral("Syntax error in line %1: %2").arg(lineNo_).arg(word.trimmed().toUpper()), 1);
  if (c.result != ColorParse::Known) return std::nullopt;
  return c.value;
}

Label Reader::label(int slot, const QString& caption) const {
  Label l;
  l.caption = caption;
  l.font = fonts_[static_cast<size_t>(slot - 1)];
  return l;
}

// Moves printY_ below the page's last item, going by that item's label. It therefore has to run
// before the new item is appended.
void Reader::advance(Placement placement, bool groupOrList) {
  const int t = tail();
  if (t < 0) {
    printY_ = 10;
    return;
  }
  FormItem& T = item(t);
  const bool labelInUse = T.Descriptor && T.Descriptor->inUse;
  const bool isGroup = T.theInputType == InputTypes::Group;
  // With a label at 100 and a text height of 16, a following text starts at 100 + 5 * 16 / 4 =
  // 120.
  const int labelTop = labelInUse ? T.Descriptor->rect.top : 0;
  const int textH = labelInUse ? m_.textHeight(T.Descriptor->font) : 0;
  const bool innerItem = T.isInGroup && !isGroup;
  switch (placement) {
    case Placement::TextLike:
      if (labelInUse && !(groupOrList && isGroup))
        printY_ = labelTop + (groupOrList ? H() + H() / 2 : 5 * textH / 4);
      // Label tops inside a group count from the top of the box, so the top of the box is added to
      // get back to page coordinates.
      if (innerItem && labelInUse) printY_ += groupTopOf(T) + H() / 2;
      break;
    case Placement::Picture:
      if (innerItem) {
        // While the group is open this value does not place the picture, since picture() takes its
        // top from the box height. After the group has closed it does.
        if (inGroup_)
          printY_ += groupTopOf(T) + H() / 2;
        else
          printY_ = groupTopOf(T) + labelTop + 3 * H() / 2;
      } else if (labelInUse) {
        if (isGroup)
          printY_ += H() + H() / 2;
        else
          printY_ = labelTop + H() + H() / 2;
      }
      break;
    case Placement::Input:
      if (labelInUse) printY_ = labelTop + 5 * textH / 4;
      if (innerItem) printY_ += groupTopOf(T) + H();
      break;
  }
}

FormItem Reader::newItem(InputTypes kind, Placement placement, bool groupOrList) {
  // Comes first because it measures from the tail, which must still be the item before this one.
  advance(placement, groupOrList);
  FormItem it;
  it.theInputType = kind;
  it.TabWindowNo = page_;
  it.myTab = tab_;
  // Both start as the markup line. Input handlers then point LineNo at the statement they edit and
  // leave MarkupLineNo alone.
  it.LineNo = lineNo_;
  it.MarkupLineNo = lineNo_;
  it.ZOQSEDCodes = line_;
  it.Height = H();
  it.isInGroup = inGroup_;
  it.groupItem = inGroup_ ? openGroup_ : -1;
  return it;
}

int Reader::append(FormItem it) {
  // Items are only added at the end, so an index stays valid for pages, tails and group links
  // while the deck is read.
  const int index = static_cast<int>(form_.items.size());
  form_.items.push_back(std::move(it));
  form_.pages[static_cast<size_t>(page_)].items.push_back(index);
  tail() = index;
  return index;
}

void Reader::restorePrintY() {
  const int t = tail();
  // On an empty page there is nothing to go by; advance starts its first item at 10.
  if (t < 0) return;
  FormItem& T = item(t);
  if (T.isInGroup && T.groupItem >= 0)
    printY_ = item(T.groupItem).theGroup->rect.height;
  else if (T.Descriptor)
    printY_ = T.Descriptor->rect.bottom();
}

FormReading Reader::run() {
  // readList moves next_ on by itself, so the loop goes on with the line after the list.
  while (next_ < lines_.size() && errorCode_ == 0) {
    line_ = lines_[next_++];
    ++lineNo_;
    if (auto assigned = assignedFileOf(form_.FileName, line_)) result_.AssignedFiles << *assigned;
    if (options_.progress) options_.progress(lineNo_);
    // The statement an input governs is held without the disabled mark of a hidden group.
    const QString read = line_.startsWith(QLatin1String("*|#")) ? line_.mid(3) : line_;
    // The classified line replaces line_ in handle, which is why the text to remember was copied
    // beforehand.
    handle(ClassifyMarkupLine(line_));
    // Remembered only after handling, so that an input still sees the line above it. Markup lines
    // are remembered too, so only blank lines may stand between a statement and its input.
    if (!read.trimmed().isEmpty()) {
      previous_ = read;
      previousNo_ = static_cast<int>(lineNo_);
    }
  }
  if (errorCode_ == 0 && inGroup_) {
    fail(ReadErrorKind::GroupNotClosed, QStringLiteral("This file is missing a group close command."), 0, false);
  }
  if (errorCode_ == 0) {
    // Done after the last line, when all groups are known, so a choice can name a group that opens
    // further down. Each undefined group gets its own message in one pass.
    for (const UndefinedGroup& undefined : SetUpChoices(form_)) {
      // fail reports these two, so they are turned back to the line of the choice. value() gives
      // an empty line when the number is out of range.
      lineNo_ = undefined.line;
      line_ = lines_.value(undefined.line - 1);
      fail(ReadErrorKind::UndefinedGroup, QStringLiteral("Group %1 is not defined.").arg(undefined.name));
    }
  }
  result_.ErrorCode = errorCode_;
  if (errorCode_ == 0) {
    ApplySetupShifts(form_);
    if (!form_.MaximizeForm) AlignRightEdges(form_);
    // Taken at the end, so the printout uses slot 2 as the last font tags of the deck left it.
    form_.printFont = fonts_[1];
    // The form is moved out, so a reader serves for one run only.
    result_.form = std::move(form_);
  } else {
    // With several stopping messages the last one gives ErrorLine.
    for (const ReaderMessage& m : result_.messages)
      if (m.stops) result_.ErrorLine = m.line;
  }
  return std::move(result_);
}

void Reader::handle(const ClassifiedLine& c) {
  // Handlers count fixed columns from the "*|", so they need the line without its disabled mark.
  // Of the handlers only openGroup is told about that mark.
  line_ = c.text;
  switch (c.kind) {
    case K::NotMarkup:
    case K::Empty: return;
    case K::CheckList: return readList(false);
    case K::RadioList: return readList(true);
    case K::GroupOpen: return openGroup(c.enabled);
    case K::GroupClose: return closeGroup();
    case K::FontTag: return fontTag();
    case K::TabWindowOpen: return openTabWindow();
    case K::TabWindowClose: return closeTabWindow();
    case K::AlignTag:
    case K::SizeTag:
    case K::StyleTag:
    case K::ColorTag: return slotTag(c.kind);
    case K::TabTag: return tabTag();
    case K::AppLinkPicture:
    case K::ImageMap:
    case K::Picture: return picture(c.kind);
    case K::Text: return textItem();
    case K::WindowCommand: return windowCommand();
    case K::OpenFileInput: return openFileInput();
    case K::DropDownInput: return dropDownInput();
    case K::ValueInput: return valueInput();
  }
}

// Sends the following items to the page with the given title, which is created if there is none
// yet. Titles match in any case, so a window named "main" goes on with page 0.
void Reader::openTabWindow() {
  if (inGroup_) return fail(ReadErrorKind::TabWindow, QStringLiteral("The *|<TabWindow> command can not be placed within a group"));
  if (!tabWindowOpen_.isEmpty())
    return fail(ReadErrorKind::TabWindow,
                QStringLiteral("Tab windows cannot be nested.  Tab window %1 has not been closed").arg(tabWindowOpen_));
  const qsizetype name = line_.toUpper().indexOf(QLatin1String("NAME="));
  if (name < 0) return tagInputError();
  // Blanks may follow NAME=, but the title itself must be in double quotes.
  qsizetype i = name + 5;
  while (i < line_.size() && line_[i] == u' ') ++i;
  if (i >= line_.size() || line_[i] != u'"') return tagInputError();
  const qsizetype close = line_.indexOf(u'"', i + 1);
  if (close < 0) return tagInputError();
  const QString title = line_.mid(i + 1, close - i - 1);
  form_.hasTabs = true;
  tabWindowOpen_ = title;
  int found = -1;
  for (size_t p = 0; p < form_.pages.size(); ++p)
    if (form_.pages[p].title.compare(title, Qt::CaseInsensitive) == 0) found = static_cast<int>(p);
  if (found < 0) {
    found = static_cast<int>(form_.pages.size());
    form_.pages.push_back({title, {}, 0});
    // Keeps pageTail_ in step with the pages; tail() reads it by page number.
    pageTail_.push_back(-1);
  }
  page_ = found;
  // A page opened a second time goes on below its earlier items.
  restorePrintY();
}

void Reader::closeTabWindow() {
  if (inGroup_) return fail(ReadErrorKind::TabWindow, QStringLiteral("The *|</TabWindow> command can not be placed within a group"));
  if (tabWindowOpen_.isEmpty())
    return fail(ReadErrorKind::TabWindow,
                QStringLiteral("The *|</TabWindow> command is misplaced as there is not an open tab window"));
  // Whatever page was open, items go back to the main page.
  page_ = 0;
  tabWindowOpen_.clear();
  restorePrintY();
}

void Reader::openGroup(bool enabled) {
  if (inGroup_) return fail(ReadErrorKind::Nesting, QStringLiteral("Line %1.  Groups cannot be nested.").arg(lineNo_));
  // Made while inGroup_ is still false, so groupItem stays -1. isInGroup is then set by hand, and
  // restorePrintY tests both to tell a box from an item within it.
  FormItem it = newItem(InputTypes::Group, Placement::TextLike, true);
  it.isInGroup = true;
  // The fields are name, caption and options, the last two optional. "*|[pump|Pump data|COLOR=RED"
  // gives the name "pump", the caption "Pump data" and a red caption font.
  QString rest = line_.mid(line_.indexOf(QLatin1String("*|[")) + 3);
  if (rest.endsWith(u'|')) rest.chop(1);
  GroupBox box;
  QString name = rest;
  QString caption, options;
  if (rest.contains(u'|')) {
    name = TakeField(rest);
    caption = rest;
    if (rest.contains(u'|')) {
      caption = TakeField(rest);
      options = rest;
    }
  }
  qsizetype lead = 0;
  while (lead < name.size() && name[lead] == u' ') ++lead;
  box.Name = name.mid(lead);
  box.caption = caption;
  box.color = form_.color;
  box.captionFont = fonts_[0];
  const QString upper = options.toUpper();
  auto colourAfter = [&](qsizetype at) -> std::optional<ColorValue> {
    qsizetype end = at;
    while (end < upper.size() && upper[end] != u' ' && upper[end] != u'|') ++end;
    return colour(upper.mid(at, end - at));
  };
  // BACKGROUND is recognised only at the start of the options, and 11 is the length of the word
  // with its equals sign; COLOR may stand further on.
  if (upper.startsWith(QLatin1String("BACKGROUND=")))
    if (auto c = colourAfter(11)) box.color = *c;
  // An unknown colour leaves the default in place, while a broken RGB form has already stopped the
  // reading.
  if (errorCode_) return;
  if (const qsizetype at = upper.indexOf(QLatin1String("COLOR=")); at >= 0)
    if (auto c = colourAfter(at + 6)) box.captionFont.color = *c;
  if (errorCode_) return;
  box.InitiallyVisible = enabled;
  // The height of 24 also serves as a mark: closeGroup takes a box still that high for empty.
  // Change both together.
  box.rect = {2 * W(), printY_ + H() / 2, form_.LastGroupWidth > 0 ? form_.LastGroupWidth : 80 * W(), 24};
  // Lies left of the form, out of sight. It is there for advance, which measures from a label, and
  // the box has no other.
  Label marker = label(1, QStringLiteral("x"));
  marker.rect = {-100, box.rect.bottom() - H(), 2 * m_.aveCharWidth(marker.font), m_.textHeight(marker.font)};
  it.Descriptor = marker;
  it.theGroup = box;
  openGroup_ = append(std::move(it));
  inGroup_ = true;
}

void Reader::closeGroup() {
  if (!inGroup_)
    return fail(ReadErrorKind::Nesting,
                QStringLiteral("Line %1.  Group close command encountered with no open group.").arg(lineNo_));
  inGroup_ = false;
  GroupBox& box = openBox();
  // No item has grown the box, so it is hidden and takes up no height. A box with content gets 5
  // pixels of room at the bottom.
  if (box.rect.height == 24) {
    box.visible = false;
    box.rect.height = 0;
  } else {
    box.rect.height += 5;
  }
  // Later groups and lists start at this width, so a box is at least as wide as those closed
  // before it.
  form_.LastGroupWidth = std::max(form_.LastGroupWidth, box.rect.width);
}

// Reads the whole list up to its closing mark, with its choices kept in the box rather than as
// items. Reading on from next_, it has to do for each line what run does: count it, note assigned
// files and report progress.
void Reader::readList(bool radio) {
  FormItem it = newItem(radio ? InputTypes::RBGroup : InputTypes::CBGroup, Placement::TextLike, true);
  const qsizetype mark = line_.indexOf(radio ? QLatin1String("*|(") : QLatin1String("*|{"));
  QString rest = line_.mid(mark + 3);
  GroupBox box;
  box.Name = rest.contains(u'|') ? TakeField(rest) : rest;
  // Looks at the line again because TakeField has already cut the bar out of rest.
  box.caption = line_.mid(mark + 3).contains(u'|') ? rest : QString();
  box.Name = box.Name.trimmed();
  box.isRadioGroup = radio;
  box.captionFont = fonts_[0];
  box.color = form_.color;
  // A caption font taller than a normal row pushes the box down by twice the difference; a smaller
  // one changes nothing.
  const int fontExcess = std::max(0, m_.textHeight(fonts_[0]) - H());
  box.rect = {2 * W(), printY_ + 2 * fontExcess, form_.LastGroupWidth > 0 ? form_.LastGroupWidth : 80 * W(), 24};
  // The row height comes from slot 1's font at slot 2's size, plus 6 pixels.
  FontSlot choiceMeasure = fonts_[0];
  choiceMeasure.size = fonts_[1].size;
  const int h = m_.textHeight(choiceMeasure) + 6;
  const int listFontSize = fonts_[0].size;
  const int ave = m_.aveCharWidth(fonts_[1]);
  while (next_ < lines_.size() && errorCode_ == 0) {
    line_ = lines_[next_++];
    ++lineNo_;
    if (auto assigned = assignedFileOf(form_.FileName, line_)) result_.AssignedFiles << *assigned;
    if (options_.progress) options_.progress(lineNo_);
    QString s = line_;
    if (s.startsWith(QLatin1String("*|#"))) s.remove(0, 3);
    // Lines beginning with "**" may stand between the choices; any other line without "*|" stops
    // the reading.
    if (s.startsWith(QLatin1String("**"))) continue;
    if (!s.startsWith(QLatin1String("*|")))
      return fail(ReadErrorKind::ChoiceList, QStringLiteral("Error in line %1.  Checkbox command expected.").arg(lineNo_));
    QString text = s.mid(2);
    if (text.startsWith(radio ? u')' : u'}')) break;
    if (text.startsWith(u'[') || text.startsWith(u'{') || text.startsWith(u'('))
      return fail(ReadErrorKind::Nesting, QStringLiteral("Error in line %1.  Groups cannot be nested.").arg(lineNo_));
    // A choice needs a bar behind its caption; a markup line without one is passed over.
    if (!text.contains(u'|')) continue;
    Choice choice;
    choice.MarkupLineNo = lineNo_;
    choice.caption = TakeField(text);
    if (radio) {
      // The mark and all that follows it are cut off, so group names have to stand before it.
      const qsizetype checked = text.indexOf(QLatin1String("//checked"), 0, Qt::CaseInsensitive);
      if (checked >= 0) {
        choice.SavedChecked = true;
        text.truncate(checked);
      }
    }
    for (QString name : text.split(u'|')) {
      name = name.trimmed();
      // In "Yes|pump|_fan" the group pump shows when the choice is on and fan when it is off.
      const bool shownWhenOn = !name.startsWith(u'_');
      if (!shownWhenOn) name.remove(0, 1);
      // Skipped before either list is added to, so GroupName and ShowWhenEnabled keep matching
      // positions.
      if (name.isEmpty()) continue;
      choice.GroupName << name;
      choice.ShowWhenEnabled.push_back(shownWhenOn);
    }
    choice.font = fonts_[1];
    const int n = static_cast<int>(box.choices.size()) + 1;
    // The place is inside the box, with n counted from 1. For a caption size of 12 and h = 22 the
    // first row starts at 6 + 22 - 5 = 23 and the second at 45.
    choice.rect = {10, listFontSize / 2 + n * h - h / 4, (static_cast<int>(choice.caption.size()) + 5) * ave, h};
    box.rect.width = std::max(box.rect.width, choice.rect.right() + 20);
    // A radio button that turns on turns the others of its list off.
    if (radio)
      for (Choice& other : box.choices) other.Checked = false;
    box.choices.push_back(std::move(choice));
  }
  if (errorCode_) return;
  // Three choices with h = 22 and a caption size of 12 give 6 + 24 + 25 * 3 = 105.
  box.rect.height = listFontSize / 2 + 24 + (h + 3) * static_cast<int>(box.choices.size());
  Label marker = label(2, QStringLiteral("x"));
  marker.rect = {-100, box.rect.bottom() - H(), 2 * m_.aveCharWidth(marker.font), m_.textHeight(marker.font)};
  it.Descriptor = marker;
  it.theGroup = std::move(box);
  append(std::move(it));
}

void Reader::fontTag() {
  // The slot digit follows "*|<FONT" at index 7 and the arguments begin behind the ">" at index 9.
  const QChar slot = line_.size() > 7 ? line_[7] : QChar();
  if (slot < u'1' || slot > u'3') return tagInputError();
  FontSlot& f = fonts_[static_cast<size_t>(slot.unicode() - '1')];
  // The words may come in any order and are told apart by their look: for 10 "COURIER NEW" BLUE
  // the slot gets size 10, that name and blue. Only items read later use the change.
  for (const QString& word : SplitTagWords(line_.mid(9).trimmed().toUpper())) {
    if (word.isEmpty()) continue;
    // A word that begins with a digit must be a whole number, so "10PT" stops the reading.
    if (word[0].isDigit()) {
      const auto size = WholeNumber(word);
      if (!size) return tagInputError();
      f.size = *size;
    } else if (auto c = colour(word)) {
      f.color = *c;
    } else if (errorCode_) {
      return;
    } else if (!IsFontStyleWord(word)) {
      // What is neither size, colour nor style word is taken as the font's name; with several such
      // words the last one stays.
      f.name = word;
    }
  }
}

void Reader::slotTag(K kind) {
  // "SIZE" is one letter shorter than "STYLE", "COLOR" and "ALIGN", so its slot digit stands one
  // place earlier.
  const qsizetype slotAt = kind == K::SizeTag ? 7 : 8;
  const QChar slot = line_.size() > slotAt ? line_[slotAt] : QChar();
  if (slot < u'1' || slot > u'3') return tagInputError();
  FontSlot& f = fonts_[static_cast<size_t>(slot.unicode() - '1')];
  const QString argument = line_.mid(slotAt + 2).trimmed().toUpper();
  switch (kind) {
    case K::SizeTag:
      if (const auto size = WholeNumber(argument)) f.size = *size;
      else tagInputError();
      return;
    case K::StyleTag: f.style = StyleFromWords(argument); return;
    case K::ColorTag:
      if (auto c = colour(argument)) f.color = *c;
      else if (!errorCode_) fail(ReadErrorKind::UnknownColour, QStringLiteral("***Unrecognized color***   ") + line_);
      return;
    case K::AlignTag:
      // An argument without a known word leaves the slot's alignment as it was.
      if (const auto a = AlignmentFromWords(argument)) f.justification = *a;
      return;
    default: return;
  }
}

void Reader::tabTag() {
  const QChar slot = line_.size() > 6 ? line_[6] : QChar();
  if (slot < u'0' || slot > u'3') return tagInputError();
  const auto pixels = TabPixels(line_.mid(8).toUpper());
  if (!pixels) return tagInputError();
  const size_t n = static_cast<size_t>(slot.unicode() - '0');
  tab_[n] = *pixels;
  // Slot 0 is added to left edges and must not be negative, so "DEF" resets it to no indent.
  if (n == 0 && tab_[0] < 0) tab_[0] = 0;
}

void Reader::windowCommand() {
  const QString body = line_.mid(2);
  const QString upper = body.toUpper();
  const qsizetype close = body.indexOf(u'>');
  const QString argument = close < 0 ? QString() : body.mid(close + 1).trimmed();
  if (upper.startsWith(QLatin1String("<BACKGROUND>"))) {
    // An unknown background is reported but does not stop the reading, unlike an unknown colour in
    // a colour tag.
    if (auto c = colour(argument)) form_.color = *c;
    else if (!errorCode_)
      fail(ReadErrorKind::UnknownColour, QStringLiteral("***Unrecognized color***   ") + line_, 0, true, false);
  } else if (upper.startsWith(QLatin1String("<WINDOWSIZE"))) {
    form_.isMaximized = true;
  } else {
    // Commands are kept as written: they name files on a case-sensitive system.
    const bool before = upper.startsWith(QLatin1String("<BEFORE"));
    const bool second = upper.startsWith(QLatin1String("<BEFORE1>")) || upper.startsWith(QLatin1String("<AFTER1>"));
    (before ? (second ? form_.BEFOREEXE1 : form_.BEFOREEXE) : (second ? form_.AFTEREXE1 : form_.AFTEREXE)) = argument;
    // Inside a group the command is stored with the group as well as with the form.
    if (inGroup_) (before ? openBox().BeforeEXEName : openBox().AfterEXEName) = argument;
  }
}

void Reader::textItem() {
  // Without a bar the line is a plain text; with one, the part behind the first bar becomes a
  // value field beside it.
  FormItem it = newItem(InputTypes::Comment, Placement::TextLike);
  it.No = ++inputCounter_;
  const QString text = line_.mid(3);
  const qsizetype bar = text.indexOf(u'|');
  Label l = label(1, bar < 0 ? text : text.left(bar));
  const int just = l.font.justification;
  // The indent applies to left-aligned texts only; centred and right-aligned ones span the full
  // width.
  const int leftEdge = 2 * W() + (just == 0 ? tab_[0] : 0);
  l.rect = {leftEdge, printY_, 80 * W() - leftEdge, m_.textHeight(l.font)};
  if (just == 2 && bar < 0) l.rect.width = 80 * W() - 1 - 2 * W();
  if (inGroup_) {
    l.rect.width = m_.textWidth(l.font, l.caption);
    const int grow = 5 * l.rect.height / 4;
    // The text starts where the box ended. With a height of 40 and a growth of 20 the box becomes
    // 60 high and the top is 40.
    l.rect.top = growGroup(grow) - grow;
    widenGroupTo(l.rect.right() + 20);
  }
  if (bar >= 0) {
    ValueField f;
    f.text = text.mid(bar + 1);
    f.font = fonts_[0];
    f.rect = {0, l.rect.top, m_.textWidth(f.font, f.text), m_.textHeight(f.font)};
    const int captionLength = static_cast<int>(l.caption.size());
    // A set tab column decides first, then a left-aligned caption puts the value behind its own
    // length. Otherwise caption and value are placed as a pair.
    if (tab_[1] >= 0) {
      f.rect.left = tab_[1];
    } else if (just == 0) {
      f.rect.left = (captionLength + 1) * m_.aveCharWidth(f.font) + 2 * W() + tab_[0];
    } else {
      l.font.justification = 0;
      l.rect.width = m_.textWidth(l.font, l.caption);
      // For W() = 8, a caption 100 wide and a value 60 wide, 640 - 160 = 480 pixels are free: the
      // caption starts at 480 when right-aligned and at 240 when centred. Its justification was
      // set to 0 because its left edge now places it.
      const int free = 80 * W() - l.rect.width - f.rect.width;
      l.rect.left = just == 1 ? free : free / 2;
      f.rect.left = l.rect.right() + 2 * W();
    }
    it.InputBox = f;
  }
  it.Descriptor = l;
  append(std::move(it));
}

void Reader::linkButton(FormItem& it, const QString& field, int left, int top) {
  // A field without the word gives no button, so callers can pass an empty link field.
  if (!field.contains(QLatin1String("APPLINK"), Qt::CaseInsensitive)) return;
  AppButton b;
  // The digit is read right behind "APPLINK" at the start of the field: "APPLINK2|x" gives number
  // 2 and the argument "x".
  const QChar n = field.size() > 7 ? field[7] : QChar();
  b.AppLinkNo = n >= u'1' && n <= u'4' ? n.unicode() - '0' : 0;
  const qsizetype bar = field.indexOf(u'|');
  // Without a digit from 1 to 4 the field may name a bitmap between a backslash and the bar, as in
  // "APPLINK\icon.bmp|x".
  if (b.AppLinkNo == 0) {
    const qsizetype slash = field.indexOf(u'\\');
    if (slash >= 0 && bar > slash) b.bitmapPath = FindSideFile(form_.FileName, field.mid(slash + 1, bar - slash - 1));
  }
  b.AppLinkStr = bar < 0 ? field : field.mid(bar + 1);
  b.rect = {left, top, form_.appButtonWidth, form_.appButtonHeight};
  if (inGroup_) widenGroupTo(b.rect.right() + 20);
  it.appButton = b;
}

// Reads, in this order, caption, SUnits, EUnits, add, mult, low limit, high limit, help number and
// link from the markup line, and name and value from the statement before it.
void Reader::valueInput() {
  FormItem it = newItem(InputTypes::TextInput, Placement::Input);
  it.ZOQMIXLine = previous_;
  it.LineNo = previousNo_;
  it.No = ++inputCounter_;
  QString rest = line_.mid(2);
  Label l = label(2, TakeField(rest));
  l.rect = {2 * W() + tab_[0], printY_, m_.textWidth(l.font, l.caption), m_.textHeight(l.font) + 2};
  if (inGroup_) {
    const int grow = 5 * l.rect.height / 4;
    l.rect.top = growGroup(grow) - grow;
  }
  // "M=10" gives the name "M" and the value 10. Without an equals sign the whole statement is the
  // value and the name stays empty.
  const qsizetype eq = previous_.indexOf(u'=');
  it.ZOQMIXName = eq < 0 ? QString() : previous_.left(eq);
  ValueField f;
  f.text = (eq < 0 ? previous_ : previous_.mid(eq + 1)).trimmed();
  f.Numerical = true;
  f.maxLength = 25;
  f.font = fonts_[1];
  int code = 0;
  // A value that does not convert is no error: the number becomes 0 and converted stays false. The
  // four numbers of the markup line, by contrast, must all convert.
  StrToExtended(f.text, f.theValue, code);
  f.converted = code == 0;
  if (!f.converted) f.theValue = 0;
  it.SUnits = TakeField(rest);
  it.EUnits = TakeField(rest);
  long double* numbers[4] = {&f.UnitAdd, &f.UnitMult, &f.Lo, &f.Hi};
  QString maxText;
  for (long double* number : numbers) {
    const QString field = TakeField(rest);
    // Kept untrimmed, because its full length, blanks included, becomes FWidth.
    if (number == &f.Hi) maxText = field;
    if (!TryStrToExt(field.trimmed(), *number)) return inputError(it);
  }
  // A mult of 0 would be divided by when a secondary value is turned back into primary units.
  if (f.UnitMult == 0) return inputError(it);
  f.FWidth = static_cast<int>(maxText.size());
  const QString maxTrimmed = maxText.trimmed();
  // The high limit also sets how the value is shown: "100.00" gives two fixed decimals (6 - 3 -
  // 1), "100" none, and one with an E the floating form.
  if (maxTrimmed.contains(u'E', Qt::CaseInsensitive)) {
    f.form = {DecStyle::FloatDecimal, 4};
  } else {
    const qsizetype point = maxTrimmed.indexOf(u'.');
    f.form = {DecStyle::FixedDecimal, static_cast<std::int16_t>(point < 0 ? 0 : maxTrimmed.size() - point - 1)};
  }
  QString linkField;
  if (!TakeHelpAndLink(rest, f.HelpNo, linkField)) return inputError(it);
  it.HelpNo = f.HelpNo;
  const int ave = m_.aveCharWidth(l.font);
  // Tab 2 fixes the column; without it the field begins one average character behind the caption.
  f.rect = {tab_[2] >= 0 ? tab_[2] : (static_cast<int>(l.caption.size()) + 1) * ave, l.rect.top, 10 * ave,
            m_.textHeight(f.font) + 2};
  // A value that does not read as a number is shown as the deck has it.
  if (f.converted) f.text = FormatDecForm(f.form, ShownValue(f, f.theValue, options_.unitSystem));
  // Copied after the formatting, so the held text and the shown text start out equal.
  f.heldText = f.text;
  Label u = label(3, options_.unitSystem == 1 ? it.SUnits : it.EUnits);
  it.UnitStrW = m_.textWidth(u.font, u.caption);
  u.rect = {f.rect.right() + ave, l.rect.top, it.UnitStrW, m_.textHeight(u.font) + 2};
  if (inGroup_ && openBox().rect.width < u.rect.right()) openBox().rect.width = u.rect.right() + 20;
  linkButton(it, linkField, f.rect.right() + ave + it.UnitStrW + 10, l.rect.top - 1);
  it.Descriptor = l;
  it.UnitLabel = u;
  it.InputBox = f;
  append(std::move(it));
}

// Reads caption, list file, display column, value column, help number and link, in this order. The
// statement before it is either an assignment or an ASSIGN with a file name and a unit number.
void Reader::dropDownInput() {
  FormItem it = newItem(InputTypes::FileList, Placement::Input);
  it.ZOQMIXLine = previous_;
  it.LineNo = previousNo_;
  it.SUnits = it.EUnits = QStringLiteral(" ");
  FileListField f;
  f.font = fonts_[1];
  if (previous_.left(6).compare(QLatin1String("ASSIGN"), Qt::CaseInsensitive) == 0) {
    f.IsAssign = true;
    const AssignStatement a = SplitAssignStatement(previous_);
    it.ZOQMIXName = previous_.left(previous_.indexOf(u' '));
    f.theSelection = a.fileName;
    const auto unit = WholeNumber(a.rest);
    // Both the blank and a whole unit number are required: "ASSIGN a.dat" alone stops the reading.
    if (!a.hasBlankAfterName || !unit) return inputError(it);
    f.AssignFileNo = *unit;
  } else {
    const qsizetype eq = previous_.indexOf(u'=');
    it.ZOQMIXName = eq < 0 ? QString() : previous_.left(eq);
    f.theSelection = (eq < 0 ? previous_ : previous_.mid(eq + 1)).trimmed();
  }
  QString rest = line_.mid(3);
  Label l = label(2, TakeField(rest));
  f.FileListName = TakeField(rest);
  const auto display = WholeNumber(TakeField(rest));
  const auto value = WholeNumber(TakeField(rest));
  if (!display || !value) return inputError(it);
  f.GetFileColumn = *display;
  f.PutFileColumn = *value;
  QString linkField;
  if (!TakeHelpAndLink(rest, f.HelpNo, linkField)) return inputError(it);
  it.HelpNo = f.HelpNo;
  l.rect = {2 * W() + tab_[0], printY_, m_.textWidth(l.font, l.caption), m_.textHeight(l.font) + 2};
  if (f.GetFileColumn < 1) {
    // A dependent input: its value follows another input's choice, nothing of it is shown.
    l.caption.clear();
    // advance skips a label that is not in use, so outside a group the next item takes this one's
    // place and leaves no gap.
    l.inUse = false;
    l.rect.height = 0;
    l.rect.width = 0;
    if (inGroup_) l.rect.top = openBox().rect.height;
    it.Descriptor = l;
    it.FileInput = f;
    append(std::move(it));
    return;
  }
  // Counted only here, so a dependent input uses up no number.
  it.No = ++inputCounter_;
  if (inGroup_) {
    // A drop-down row grows the box by 4/3 of the label height, where texts and value inputs take
    // 5/4.
    const int grow = 4 * l.rect.height / 3;
    l.rect.top = growGroup(grow) - grow;
  }
  f.listPath = FindSideFile(form_.FileName, f.FileListName);
  QStringList listLines;
  if (f.listPath.isEmpty() || !readTextLines(f.listPath, listLines).ok)
    return fail(ReadErrorKind::ListFile, f.FileListName + QStringLiteral(" was not found"));
  const ListFile list = ParseListFile(listLines);
  // A first line that is no whole number stops the reading, whereas a count of 0 gives an empty
  // list.
  if (!list.declaredCount) return inputError(it);
  int widest = 0;
  for (const QString& row : list.rows) {
    // Entries and values are added row by row, so the index found below fits both of them.
    f.entries << GetListField(row, f.GetFileColumn);
    f.values << GetListField(row, f.PutFileColumn);
    widest = std::max(widest, m_.textWidth(l.font, f.entries.back()));
  }
  f.inUse = f.visible = true;
  const int ave = m_.aveCharWidth(l.font);
  f.rect = {tab_[2] >= 0 ? tab_[2] : (static_cast<int>(l.caption.size()) + 2) * ave, l.rect.top - 4, widest + 20,
            m_.textHeight(l.font)};
  if (inGroup_) widenGroupTo(f.rect.right() + 20);
  // A deck value the list does not hold selects nothing, so that saving keeps the value.
  f.SaveSelectNo = FindListEntry(list, f.GetFileColumn, f.PutFileColumn, f.theSelection).index;
  f.ItemIndex = f.SaveSelectNo;
  linkButton(it, linkField, f.rect.right() + 10, f.rect.top);
  it.Descriptor = l;
  it.FileInput = f;
  append(std::move(it));
}

void Reader::openFileInput() {
  FormItem it = newItem(InputTypes::OpenFileDlg, Placement::Input);
  it.ZOQMIXLine = previous_;
  it.LineNo = previousNo_;
  it.No = ++inputCounter_;
  it.SUnits = it.EUnits = QStringLiteral(" ");
  const AssignStatement a = SplitAssignStatement(previous_);
  it.ZOQMIXName = previous_.left(previous_.indexOf(u' '));
  // The statement must carry a whole unit number behind the file name: "ASSIGN out.dat 14" gives
  // 14.
  const auto unit = WholeNumber(a.rest);
  if (!unit) return inputError(it);
  OpenFileField f;
  f.FileName = a.fileName;
  f.AssignFileNo = *unit;
  f.font = fonts_[1];
  QString rest = line_.mid(3);
  Label l = label(2, rest.contains(u'|') ? TakeField(rest) : rest);
  // Looks at the line again since TakeField has shortened rest. A help field that is no number
  // counts as 0 here instead of stopping the reading.
  if (line_.mid(3).contains(u'|')) f.HelpNo = WholeNumber(rest).value_or(0);
  it.HelpNo = f.HelpNo;
  l.rect = {2 * W() + tab_[0], printY_, m_.textWidth(l.font, l.caption), m_.textHeight(l.font) + 2};
  if (inGroup_) {
    const int grow = 5 * l.rect.height / 4;
    l.rect.top = growGroup(grow) - grow;
  }
  f.rect = {tab_[2] >= 0 ? tab_[2] : l.rect.left + m_.textWidth(l.font, l.caption), l.rect.top,
            m_.textWidth(f.font, f.FileName), m_.textHeight(l.font) + 2};
  it.Descriptor = l;
  it.OpenFile = f;
  append(std::move(it));
}

void Reader::picture(K kind) {
  // Three notations meet here: the image map with its attributes, and the picture and
  // application-link tags with the file name behind the ">". Each fills the same Picture, and the
  // common part below finds, measures and places it.
  FormItem it = newItem(kind == K::AppLinkPicture ? InputTypes::AppLink : InputTypes::Figure, Placement::Picture);
  Picture p;
  auto pictureError = [&](const QString& message) { fail(ReadErrorKind::Picture, message); };
  if (kind == K::ImageMap) {
    const auto src = FindAttribute(line_, QStringLiteral("SRC"));
    if (!src) return pictureError(QStringLiteral("Syntax error:  missing SRC=\"  ") + line_);
    if (src->missingQuote) return pictureError(QStringLiteral("Missing \":  ") + line_);
    QString file = src->value;
    // The option is cut out of the name before the file is looked up.
    if (file.contains(QLatin1String("/NT"), Qt::CaseInsensitive)) {
      p.transparent = false;
      file.remove(QLatin1String("/NT"), Qt::CaseInsensitive);
    }
    p.FileName = file.trimmed();
    p.HPosition = PosType::Hleft;
    p.Tag = lastAppLinkNo_;
    if (const auto map = FindAttribute(line_, QStringLiteral("USEMAP"))) {
      if (map->missingQuote) return pictureError(QStringLiteral("Missing \":  ") + line_);
      const QString mapPath = FindSideFile(form_.FileName, map->value);
      QStringList mapLines;
      if (mapPath.isEmpty() || !readTextLines(mapPath, mapLines).ok)
        return pictureError(QStringLiteral("UseMap file %1 was not found").arg(map->value));
      const MapFileReading areas = ParseMapFile(mapLines);
      if (areas.missingQuote) return pictureError(QStringLiteral("Missing \":  ") + areas.errorLine);
      if (areas.badCoords)
        return pictureError(QStringLiteral("Syntax error in line %1: %2").arg(lineNo_).arg(areas.errorLine));
      for (const MapArea& a : areas.areas) {
        // The map holds corners and the form keeps sizes: 10, 20, 110, 70 becomes left 10, top 20,
        // width 100, height 50.
        const FormRect r = {a.coords[0], a.coords[1], a.coords[2] - a.coords[0], a.coords[3] - a.coords[1]};
        p.HitList.push_back({a.target, a.hint, r});
      }
      p.followsLinks = !p.HitList.empty();
    }
    if (const auto href = FindAttribute(line_, QStringLiteral("HREF"))) {
      if (href->missingQuote) return pictureError(QStringLiteral("Missing \":  ") + line_);
      // Added behind the areas of the map, because the last entry gets the whole picture as its
      // rectangle once the size is known.
      p.HitList.push_back({href->value.trimmed(), {}, {}});
      p.followsLinks = true;
    }
    if (const auto hint = FindAttribute(line_, QStringLiteral("HINT"))) {
      if (hint->missingQuote)
        return pictureError(QStringLiteral("Missing \" in line %1:  %2").arg(lineNo_).arg(line_));
      p.hint = hint->value;
    }
    if (const auto align = FindAttribute(line_, QStringLiteral("ALIGN"))) {
      // Without ALIGN the picture stays left as set above; with it, a value other than LEFT or
      // RIGHT centres it.
      const QString a = align->value.trimmed().toUpper();
      p.HPosition = a == QLatin1String("LEFT") ? PosType::Hleft : a == QLatin1String("RIGHT") ? PosType::Hright : PosType::Hcenter;
    }
  } else {
    QString text = line_.mid(line_.indexOf(u'>') + 1);
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == u' ') ++lead;
    text.remove(0, lead);
    QString options;
    // In quotes a file name may hold blanks; without them it ends at the first blank.
    if (text.startsWith(u'"')) {
      const qsizetype close = text.indexOf(u'"', 1);
      if (close < 0) return pictureError(QStringLiteral("Missing quote character in ") + text);
      p.FileName = text.mid(1, close - 1);
      options = text.mid(close + 1);
    } else {
      while (!text.isEmpty() && text.back() == u' ') text.chop(1);
      const qsizetype blank = text.indexOf(u' ');
      p.FileName = blank < 0 ? text : text.left(blank);
      options = blank < 0 ? QString() : text.mid(blank + 1);
    }
    if (options.contains(QLatin1String("/NT"), Qt::CaseInsensitive)) {
      p.transparent = false;
      options.remove(QLatin1String("/NT"), Qt::CaseInsensitive);
    }
    if (kind == K::Picture) {
      const QString place = options.trimmed().toUpper();
      p.HPosition = place == QLatin1String("LEFT") ? PosType::Hleft : place == QLatin1String("RIGHT") ? PosType::Hright : PosType::Hcenter;
    } else {
      // The digit follows "*|<APPLINK" at index 10; anything but 1 to 4 gives the Tag 99.
      const QChar n = line_.size() > 10 ? line_[10] : QChar();
      p.Tag = n >= u'1' && n <= u'4' ? n.unicode() - '0' : 99;
      lastAppLinkNo_ = p.Tag;
      options = options.trimmed();
      const QString upper = options.toUpper();
      // The words include their blank, so a place counts here only when more text follows it. That
      // text is then the hint.
      for (auto [word, pos] : {std::pair{"LEFT ", PosType::Hleft}, {"CENTER ", PosType::Hcenter}, {"RIGHT ", PosType::Hright}})
        if (upper.startsWith(QLatin1String(word))) {
          p.HPosition = pos;
          options = options.mid(qsizetype(strlen(word))).trimmed();
          break;
        }
      QStringList words = options.split(u' ', Qt::SkipEmptyParts);
      const QString later = words.mid(1).join(u' ').toUpper();
      const bool laterPlace = later.contains(QLatin1String("LEFT")) || later.contains(QLatin1String("CENTER")) ||
                              later.contains(QLatin1String("RIGHT"));
      // With a place word further on, only the first word is the hint: "notes right" gives
      // "notes". Otherwise the whole text is.
      p.hint = laterPlace ? words.value(0) : words.join(u' ');
      p.linkArgument = p.hint;
    }
  }
  p.path = FindSideFile(form_.FileName, p.FileName);
  p.format = ExtensionKey(p.FileName) == QLatin1String(".JPG") ? PictureFormat::Jpeg : PictureFormat::Bitmap;
  // The layout needs the size, so the picture is measured during the reading.
  const std::optional<QSize> size = p.path.isEmpty() ? std::nullopt : options_.images->sizeOf(p.path, p.format);
  // A picture that does not decode cannot be shown any more than a missing one.
  if (!size) return pictureError(QStringLiteral("Figure file %1 was not found").arg(p.FileName));
  const int w = size->width(), h = size->height();
  if (p.followsLinks && !p.HitList.empty() && FindAttribute(line_, QStringLiteral("HREF")))
    p.HitList.back().rect = {0, 0, w, h};
  int left = 0;
  switch (p.HPosition) {
    case PosType::Hleft: left = 5; break;
    // For W() = 8 and a width of 240 this gives 400 / 2 + 16 = 216.
    case PosType::Hcenter: left = (80 * W() - w) / 2 + 2 * W(); break;
    case PosType::Hright: left = 80 * W() - w - 5; break;
  }
  // A picture wider than the row would start left of the form, so the edge is held at 0.
  p.rect = {std::max(0, left), printY_, w, h};
  form_.LastGroupWidth = std::max(form_.LastGroupWidth, w);
  if (inGroup_) {
    // Leaves half a row above and below the picture: a box 40 high with h = 100 and H() = 20 grows
    // to 160 and the top is 50.
    p.rect.top = growGroup(h + H()) - h - H() / 2;
    if (openBox().rect.width < p.rect.right() + 20) openBox().rect.width = p.rect.right() + 5;
  }
  it.Height = h;
  // An empty label near the picture's lower edge, from which advance places the next item.
  Label marker = label(2, QString());
  marker.rect = {-10, p.rect.bottom() - H(), 0, m_.textHeight(marker.font)};
  it.Descriptor = marker;
  it.anImage = p;
  append(std::move(it));
}

}  // namespace

FormReading ReadMarkupLines(const QString& deckPath, const QStringList& lines, const ReaderOptions& options) {
  const MarkerCheck marker = CheckMarkerLines(lines.mid(0, 5));
  Reader reader(deckPath, lines, options, marker.maximize);
  FormReading out;
  // A missing marker is reported for this extension only, and the deck is read all the same.
  if (!marker.found && ExtensionKey(deckPath) == QLatin1String(".ZQD"))
    out.messages.push_back({0, {}, ReadErrorKind::Marker,
                            QStringLiteral("File %1 is missing the *ZOQSED comment line which should be within the "
                                           "first 5 lines of the file.  Please add this line or change the filename "
                                           "extension to .DCK if this is not intended to be a ZOQEDit file.")
                                .arg(deckPath),
                            1, true, false});
  FormReading read = reader.run();
  // Put in front because the marker is checked before the first line is read.
  read.messages.insert(read.messages.begin(), out.messages.begin(), out.messages.end());
  return read;
}

FormReading ReadMarkupDeck(const QString& deckPath, const ReaderOptions& options) {
  QStringList lines;
  // The cleaned path serves to open the file, while the form and the messages keep the name as it
  // was given.
  const QString path = FindFileNoCase(UnquoteFileName(deckPath).replace(u'\\', u'/'));
  // The input/output codes of the system the decks come from: 2 file not found, 5 access denied.
  const int code = path.isEmpty() ? 2 : readTextLines(path, lines).ok ? 0 : 5;
  if (code != 0) {
    FormReading out;
    // The same code that a stopping message sets, so callers need not tell an unreadable file from
    // a faulty deck.
    out.ErrorCode = 100;
    out.messages.push_back({0, {}, ReadErrorKind::CannotOpen,
                            QStringLiteral("Error %1.  Cannot open file %2.").arg(code).arg(deckPath), 0, true, true});
    return out;
  }
  return ReadMarkupLines(deckPath, lines, options);
}

}  // namespace zoqedit
