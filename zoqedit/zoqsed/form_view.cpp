#include "zoqsed/form_view.h"

#include "common/core/file_names.h"
#include "common/core/program_state.h"
#include "common/core/settings.h"
#include "common/interaction.h"
#include "common/link_pictures.h"
#include "common/progress_window.h"
#include "zoqsed/core/form_layout.h"
#include "zoqsed/form_controls.h"
#include "zoqsed/form_measures.h"

#include <QFileInfo>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolTip>

#include <algorithm>

namespace zoqedit {

namespace {

QRect toQRect(const FormRect& r) { return QRect(r.left, r.top, r.width, r.height); }

// Most items share a few text styles, so each style's font and palette are made once.
void setTextStyle(QWidget* w, const FontSlot& font) {
  struct Style {
    FontSlot slot;
    QFont font;
    QPalette palette;
  };
  static std::vector<Style> made;
  auto found = std::find_if(made.begin(), made.end(), [&](const Style& s) { return s.slot == font; });
  if (found == made.end()) {
    QPalette p;
    p.setColor(QPalette::WindowText, ColourOfValue(font.color));
    p.setColor(QPalette::Text, ColourOfValue(font.color));
    made.push_back({font, FontOfSlot(font), p});
    found = made.end() - 1;
  }
  w->setFont(found->font);
  w->setPalette(found->palette);
}

void setBackground(QWidget* w, ColorValue colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ColourOfValue(colour));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// A picture drawn transparent leaves out the colour of its bottom-left pixel.
QPixmap picturePixmap(const Picture& picture) {
  const QImage image = LoadFormPicture(picture.path, picture.format);
  QPixmap pixmap = QPixmap::fromImage(image);
  if (picture.transparent && !image.isNull())
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1), Qt::MaskInColor));
  return pixmap;
}

QIcon buttonPicture(const AppButton& b) {
  const LinkButtonPictures* pictures = LinkPictures();
  if (b.AppLinkNo >= 1 && b.AppLinkNo <= 4 && pictures) return pictures->linkPicture(b.AppLinkNo);
  if (!b.bitmapPath.isEmpty()) return QIcon(QPixmap(b.bitmapPath));
  return pictures ? pictures->linkPicture(0) : QIcon();
}

// The path part of a link application's setting (the setting may carry its button's bitmap after it).
QString linkPath(int n) {
  const QString entry = PathSettings.LinkApplications[static_cast<size_t>(n - 1)];
  const qsizetype at = entry.indexOf(LinkBitmapSeparator);
  return at < 0 ? entry : entry.left(at);
}

const QString kApplicationsFilter = QStringLiteral("Applications (.EXE)|*.EXE|All files (*.*)|*.*");

}  // namespace

FormView::FormView(FormModel model, FormViewHooks hooks, QWidget* parent)
    : QTabWidget(parent), model_(std::move(model)), hooks_(std::move(hooks)) {
  setBackground(this, model_.color);
  for (const FormPage& page : model_.pages) {
    auto* area = new QScrollArea(this);
    area->setWidgetResizable(false);
    auto* content = new QWidget(area);
    setBackground(content, model_.color);
    area->setWidget(content);
    addTab(area, page.title);
    pages_.push_back(area);
  }
  // A form without pages of its own shows its main page alone.
  tabBar()->setVisible(model_.hasTabs);
  // The form is drawn once, when it is complete.
  setUpdatesEnabled(false);
  buildControls();
  syncFromModel();
  setUpdatesEnabled(true);
  connect(this, &QTabWidget::currentChanged, this, [this] { syncFromModel(); });
}

FormView::~FormView() {
  // A field losing the focus while the controls go must not reach a form that is no more.
  for (const ItemControls& c : controls_)
    for (QObject* control : std::initializer_list<QObject*>{c.label, c.value, c.list, c.file, c.button, c.image})
      if (control) disconnect(control, nullptr, this, nullptr);
}

QWidget* FormView::pageContent(int page) const { return pageArea(page)->widget(); }

int FormView::firstPageTab() const { return indexOf(pages_.front()); }

int FormView::shownPage() const {
  const int page = currentIndex() - firstPageTab();
  return page >= 0 && page < static_cast<int>(pages_.size()) ? page : -1;
}

void FormView::showPage(int page) {
  if (page >= 0 && page < static_cast<int>(pages_.size())) setCurrentWidget(pages_[static_cast<size_t>(page)]);
}

QWidget* FormView::parentOf(const FormItem& item) const {
  if (item.groupItem >= 0) return controls_[static_cast<size_t>(item.groupItem)].box;
  return pageContent(item.TabWindowNo);
}

void FormView::buildControls() {
  controls_.resize(model_.items.size());
  for (int i = 0; i < static_cast<int>(model_.items.size()); ++i) buildItem(i);
}

void FormView::buildItem(int index) {
  const FormItem& it = model_.items[static_cast<size_t>(index)];
  ItemControls& c = controls_[static_cast<size_t>(index)];
  QWidget* parent = parentOf(it);
  const bool showsLabel = it.theInputType == InputTypes::Comment || it.theInputType == InputTypes::TextInput ||
                          it.theInputType == InputTypes::FileList || it.theInputType == InputTypes::OpenFileDlg;
  if (it.Descriptor && showsLabel) {
    c.label = new TDescriptor(index, parent);
    c.label->setText(it.Descriptor->caption);
    setTextStyle(c.label, it.Descriptor->font);
    const int just = it.Descriptor->font.justification;
    c.label->setAlignment(Qt::AlignTop | (just == 1 ? Qt::AlignRight : just == 2 ? Qt::AlignHCenter : Qt::AlignLeft));
    connect(c.label, &TDescriptor::rightPressed, this,
            [this](int item) { hooks_.showSourceLine(model_.items[size_t(item)].LineNo); });
  }
  if (it.UnitLabel) {
    c.unit = new QLabel(it.UnitLabel->caption, parent);
    setTextStyle(c.unit, it.UnitLabel->font);
  }
  if (it.InputBox) {
    c.value = new TInput(index, parent);
    c.value->setText(it.InputBox->text);
    if (it.InputBox->maxLength > 0) c.value->setMaxLength(std::max<int>(it.InputBox->maxLength, int(it.InputBox->text.size())));
    setTextStyle(c.value, it.InputBox->font);
    connect(c.value, &TInput::left, this, &FormView::valueFieldLeft);
    connect(c.value, &QLineEdit::textEdited, this, [this, index](const QString& text) {
      ValueField& f = *model_.items[size_t(index)].InputBox;
      f.text = text;
      f.Modified = true;
    });
  }
  if (it.FileInput) {
    c.list = new TFileInput(index, parent);
    c.list->addItems(it.FileInput->entries);
    c.list->setCurrentIndex(it.FileInput->ItemIndex);
    setTextStyle(c.list, it.FileInput->font);
    connect(c.list, &QComboBox::activated, this,
            [this, index](int row) { model_.items[size_t(index)].FileInput->ItemIndex = row; });
  }
  if (it.OpenFile) {
    c.file = new TOpenFile(index, parent);
    c.file->setText(it.OpenFile->FileName);
    setTextStyle(c.file, it.OpenFile->font);
    connect(c.file, &TOpenFile::pressed, this, &FormView::openFilePressed);
    connect(c.file, &QLineEdit::textEdited, this, [this, index](const QString& text) {
      OpenFileField& f = *model_.items[size_t(index)].OpenFile;
      f.FileName = text;
      f.Modified = true;
    });
  }
  if (it.appButton) {
    c.button = new TAppButton(index, parent);
    c.button->setIcon(buttonPicture(*it.appButton));
    c.button->setToolTip(it.appButton->AppLinkStr);
    connect(c.button, &QToolButton::clicked, this, [this, index] { appButtonClicked(index); });
  }
  if (it.anImage) {
    c.image = new TmyImage(index, parent);
    c.image->setPixmap(picturePixmap(*it.anImage));
    c.image->setToolTip(it.anImage->hint);
    if (it.theInputType == InputTypes::AppLink) c.image->setCursor(Qt::PointingHandCursor);
    connect(c.image, &TmyImage::hovered, this, &FormView::imageHovered);
    connect(c.image, &TmyImage::clickedAt, this, &FormView::imageClicked);
  }
  if (it.theGroup) {
    const GroupBox& g = *it.theGroup;
    c.box = new Tmygroupbox(index, parent);
    c.box->setTitle(g.caption);
    setTextStyle(c.box, g.captionFont);
    setBackground(c.box, g.color);
    for (int k = 0; k < static_cast<int>(g.choices.size()); ++k) {
      const Choice& choice = g.choices[size_t(k)];
      QAbstractButton* b = nullptr;
      if (g.isRadioGroup)
        b = new TGRadioButton(index, k, c.box);
      else
        b = new TGCheckBox(index, k, c.box);
      b->setText(choice.caption);
      setTextStyle(b, choice.font);
      connect(b, &QAbstractButton::clicked, this, [this, index, k] { choiceClicked(index, k); });
      c.choices.push_back(b);
    }
  }
}

void FormView::syncFromModel() {
  std::vector<int> widest(pages_.size(), 0);
  for (size_t i = 0; i < model_.items.size(); ++i) {
    const FormItem& it = model_.items[i];
    const ItemControls& c = controls_[i];
    int right = 0;
    auto place = [&right](QWidget* w, const FormRect& r, bool visible) {
      w->setGeometry(toQRect(r));
      w->setVisible(visible);
      right = std::max(right, r.right());
    };
    if (c.label) place(c.label, it.Descriptor->rect, it.Descriptor->inUse);
    if (c.unit) place(c.unit, it.UnitLabel->rect, true);
    if (c.value) place(c.value, it.InputBox->rect, it.InputBox->inUse);
    if (c.list) place(c.list, it.FileInput->rect, it.FileInput->visible);
    if (c.file) place(c.file, it.OpenFile->rect, true);
    if (c.button) place(c.button, it.appButton->rect, true);
    if (c.image) place(c.image, it.anImage->rect, true);
    if (c.box) {
      place(c.box, it.theGroup->rect, it.theGroup->visible);
      for (size_t k = 0; k < c.choices.size(); ++k) {
        const Choice& choice = it.theGroup->choices[k];
        c.choices[k]->setGeometry(toQRect(choice.rect));
        const QSignalBlocker block(c.choices[k]);
        c.choices[k]->setChecked(choice.Checked);
      }
    }
    if (it.groupItem < 0 && it.TabWindowNo >= 0 && size_t(it.TabWindowNo) < widest.size())
      widest[size_t(it.TabWindowNo)] = std::max(widest[size_t(it.TabWindowNo)], right);
  }
  for (size_t p = 0; p < pages_.size(); ++p) {
    const int width = std::max(widest[p], model_.LastGroupWidth + 2 * model_.SCharWidth);
    pageContent(int(p))->resize(width + 5, std::max(model_.pages[p].scrollRange, 1));
  }
}

void FormView::showModelTexts() {
  for (size_t i = 0; i < model_.items.size(); ++i) {
    const FormItem& it = model_.items[i];
    if (controls_[i].value) controls_[i].value->setText(it.InputBox->text);
    if (controls_[i].unit) controls_[i].unit->setText(it.UnitLabel->caption);
  }
}

void FormView::valueFieldLeft(int item) {
  // The field that a failed check takes the focus back from is not checked in turn, so that two
  // bad fields do not pass the focus to and fro.
  if (checking_) return;
  ErrorCode = 0;
  if (hooks_.sourceShown()) return;
  TInput* field = controls_[size_t(item)].value;
  const std::optional<QString> message =
      CheckValueField(*model_.items[size_t(item)].InputBox, field->text(), GeneralSettings.UnitSystem);
  if (!message) return;
  checking_ = true;
  ErrorCode = 100;
  ShowMessageBox(*message, 4, true);
  field->selectAll();
  field->setFocus();
  checking_ = false;
}

void FormView::openFilePressed(int item) {
  OpenFileField& f = *model_.items[size_t(item)].OpenFile;
  const QString name = UnquoteFileName(f.FileName);
  FileDialogRequest request;
  request.title = QStringLiteral("Select a file or type in a new file name");
  request.filter = qtNameFilters(QStringLiteral("Data Files|*") + FileExtension(name) + QStringLiteral("|All Files|*.*"))
                       .join(QLatin1String(";;"));
  request.directory = QFileInfo(model_.FileName).absolutePath();
  request.fileName = name;
  QString chosen = Interaction().openFileName(this, request);
  if (!chosen.isEmpty()) {
    if (!chosen.startsWith(u'"')) chosen = u'"' + chosen + u'"';
    f.FileName = chosen;
    controls_[size_t(item)].file->setText(chosen);
  }
  f.Modified = true;
}

std::optional<QString> FormView::locateMissing(const QString& question, const QString& start) {
  if (ShowMessageBox(question, 5, true) != MessageAnswer::Yes) return std::nullopt;
  FileDialogRequest request;
  request.fileName = start;
  request.filter = qtNameFilters(kApplicationsFilter).join(QLatin1String(";;"));
  const QString chosen = Interaction().openFileName(this, request);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

std::optional<RunCommand> FormView::linkCommand(int n, const QString& argument) {
  const RunCommand arguments = CommandFromText(argument.trimmed());
  if (n < 1 || n > 4 || linkPath(n).isEmpty()) return arguments;
  QString path = linkPath(n);
  if (!QuotedFileExists(path)) {
    const auto chosen = locateMissing(
        QStringLiteral("Application link %1 was not found.  Do you want to browse to locate this file?").arg(path), path);
    if (!chosen) return std::nullopt;
    QString& entry = PathSettings.LinkApplications[size_t(n - 1)];
    const qsizetype at = entry.indexOf(LinkBitmapSeparator);
    entry = *chosen + (at < 0 ? QString() : entry.mid(at));
    path = *chosen;
  }
  RunCommand command{UnquoteFileName(path), {}, (path + u' ' + argument).trimmed()};
  if (!arguments.program.isEmpty()) command.arguments << arguments.program << arguments.arguments;
  return command;
}

void FormView::appButtonClicked(int item) {
  const AppButton& b = *model_.items[size_t(item)].appButton;
  if (const auto command = linkCommand(b.AppLinkNo, b.AppLinkStr)) hooks_.runProgram(*command);
}

void FormView::choiceClicked(int item, int choice) {
  ClickChoice(model_, item, choice, std::max(shownPage(), 0));
  syncFromModel();
}

void FormView::imageHovered(int item, QPoint at) {
  const Picture& picture = *model_.items[size_t(item)].anImage;
  TmyImage* image = controls_[size_t(item)].image;
  if (picture.HitList.empty()) return;
  const int area = HitAreaAt(picture, at.x(), at.y());
  if (area < 0) {
    image->setCursor(Qt::ArrowCursor);
    return;
  }
  const HitArea& hit = picture.HitList[size_t(area)];
  image->setToolTip(hit.hint);
  if (hit.hint != lastHint_) QToolTip::showText(image->mapToGlobal(at), hit.hint, image);
  image->setCursor(Qt::PointingHandCursor);
  lastHint_ = hit.hint;
  if (CtrlKeyDown()) image->setOutline(toQRect(hit.rect));
}

void FormView::imageClicked(int item, QPoint at) {
  const FormItem& it = model_.items[size_t(item)];
  if (it.theInputType == InputTypes::AppLink) return startBrowser(item);
  const Picture& picture = *it.anImage;
  if (!picture.followsLinks) return;
  const int area = HitAreaAt(picture, at.x(), at.y());
  if (area >= 0) handleHRef(item, picture.HitList[size_t(area)].target);
}

void FormView::handleHRef(int, const QString& target) {
  if (target.startsWith(u'#')) {
    showPage(PageOfTarget(model_, target));
    return;
  }
  // Targets are found from the deck's folder, as every side file of the form.
  QString path = FindSideFile(model_.FileName, target);
  if (path.isEmpty()) {
    const auto chosen = locateMissing(
        QStringLiteral("File %1 was not found.  Do you want to browse to locate this file?").arg(target), target);
    if (!chosen) return;
    path = *chosen;
  }
  hooks_.runProgram(RunCommand{path, {}, path});
}

void FormView::startBrowser(int item) {
  const Picture& picture = *model_.items[size_t(item)].anImage;
  const int n = picture.Tag >= 1 && picture.Tag <= 5 ? picture.Tag : 0;
  if (const auto command = linkCommand(n, picture.linkArgument)) hooks_.runProgram(*command);
}

bool FormView::CheckAssigns() {
  const QString deck = model_.FileName;
  const auto problem = FindAssignProblem(model_, std::max(shownPage(), 0), [&deck](const QString& name) {
    return !FindSideFile(deck, name).isEmpty();
  });
  if (!problem) return true;
  if (problem->blank) {
    ShowMessageBox(problem->message, 0, true);
    return false;
  }
  return ShowMessageBox(problem->message, 6, false) == MessageAnswer::Yes;
}

FormReading ReadFormDeck(const QString& deckPath, int unitSystem) {
  ScreenTextMetrics metrics;
  DecodedImageSizes images;
  ReaderOptions options;
  options.metrics = &metrics;
  options.images = &images;
  options.unitSystem = unitSystem;
  options.progress = [](int lineNo) {
    if (Compiling && Compiling->isVisible()) Compiling->Update(lineNo);
  };
  if (Compiling) {
    Compiling->show();
    Compiling->Update(0);
  }
  FormReading reading = ReadMarkupDeck(deckPath, options);
  if (Compiling) Compiling->hide();
  for (const ReaderMessage& m : reading.messages) ShowMessageBox(m.message, m.messageKind, m.beep);
  ErrorCode = reading.ErrorCode;
  ErrorLine = reading.ErrorLine;
  AssignedFiles = reading.AssignedFiles;
  return reading;
}

}  // namespace zoqedit
