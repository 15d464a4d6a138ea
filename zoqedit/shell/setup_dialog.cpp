/*
 * Builds the three-page settings dialog and carries values between its controls and the global
 * GeneralSettings, PathSettings and LinkNames. Showing the dialog runs FormActivate, which fills
 * the controls from the settings; OKBtnClick goes the other way, converts the open form pages to
 * the chosen units and recolours the editors. StoreClick runs the OK step first and then writes
 * the settings to disk. Most edits stay in the controls until OK, but a link picture and the first
 * text style go into the globals at once. Link buttons count from 1, while the arrays of links,
 * colours and styles count from 0.
 */
#include "shell/setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/deck_keywords.h"
#include "common/core/file_names.h"
#include "common/core/number_text.h"
#include "common/core/program_state.h"
#include "common/core/settings_file.h"
#include "common/interaction.h"

namespace zoqedit {

// The lowest byte is red and the third is blue, so 0x800000 gives QColor(0, 0, 128), a dark blue.
// The top byte is ignored.
QColor ColorFromValue(std::uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// The inverse of ColorFromValue for opaque colours: QColor(0, 0, 128) gives 128 << 16, which is
// 0x800000. Alpha is dropped.
std::uint32_t ValueFromColor(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
         static_cast<std::uint32_t>(c.blue()) << 16;
}

QList<QColor> MarkupColourWords() {
  static const std::uint32_t values[14] = {0x000000, 0x0000FF, 0xFF0000, 0x008000, 0x808080, 0x800080, 0xFFFF00,
                                           0x00FFFF, 0xC0C0C0, 0x800000, 0xFF00FF, 0x00FF00, 0xFFFFFF, 0xFFFFFF};
  QList<QColor> colours;
  for (std::uint32_t v : values) colours.append(ColorFromValue(v));
  return colours;
}

ColorShape::ColorShape(QWidget* parent) : QWidget(parent) {
  setFixedSize(40, 20);
  setCursor(Qt::PointingHandCursor);
}

void ColorShape::setColor(const QColor& c) {
  color_ = c;
  update();
}

void ColorShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Both rectangles are one pixel short on the right and bottom, because a one-pixel outline drawn
  // by drawRect extends one pixel past the rectangle's size. On the 40 x 20 swatch the 39 x 19
  // rectangle's border thus ends exactly at the widget's edge.
  p.fillRect(rect().adjusted(0, 0, -1, -1), color_);
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ColorShape::mousePressEvent(QMouseEvent*) { emit pressed(); }

namespace {

// The design pictures of the link buttons: a small coloured square with the link's number.
QIcon designPicture(int n) {
  // Indexed directly by the button number, so n must lie between 0 and 4; 0 is the button without
  // a link and shows a question mark.
  static const QColor colors[5] = {Qt::gray, QColor(0, 0, 160), QColor(0, 128, 0), QColor(160, 0, 0),
                                   QColor(128, 0, 128)};
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(colors[n]);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
  p.setPen(Qt::white);
  QFont f = p.font();
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.drawText(pixmap.rect(), Qt::AlignCenter, n == 0 ? QStringLiteral("?") : QString::number(n));
  return QIcon(pixmap);
}

// The position in this list is the number kept in PathSettings.TextStyles, so 2 means Italic.
// Reordering the names would change the meaning of stored settings.
const QStringList kStyleNames = {"Normal", "Bold", "Italic", "Underline"};

}  // namespace

SetupDialog::SetupDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("ZOQEdit Setup"));
  DeckKeywords();  // the keyword list of the source colouring exists from here on

  TabSet = new QTabBar(this);
  Notebook = new QStackedWidget(this);
  // Tabs and notebook pages must be added in the same order, since TabSetClick uses the tab's
  // index as the page's index.
  for (const char* page : {"ZOQSED", "Links", "Font"}) TabSet->addTab(QString::fromLatin1(page));
  Notebook->addWidget(zoqsedPage());
  Notebook->addWidget(linksPage());
  Notebook->addWidget(fontPage());
  // Connected after both are filled, because adding the first tab already emits currentChanged.
  // The notebook shows its first page by itself.
  connect(TabSet, &QTabBar::currentChanged, this, &SetupDialog::TabSetClick);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  Store = new QPushButton(QStringLiteral("Store"), this);
  OKBtn->setDefault(true);
  // This button is never placed in a layout; it exists to hold the picture that linkButtonIcon(0)
  // returns.
  SpeedButton[0] = new QToolButton(this);
  SpeedButton[0]->setIcon(designPicture(0));
  SpeedButton[0]->hide();
  connect(OKBtn, &QPushButton::clicked, this, &SetupDialog::OKBtnClick);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(Store, &QPushButton::clicked, this, &SetupDialog::StoreClick);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addWidget(Store);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabSet);
  layout->addWidget(Notebook);
  layout->addLayout(buttons);
}

// The page gets its parent when the constructor adds it to the notebook, which then owns it; the
// controls inside are owned by their group boxes.
QWidget* SetupDialog::zoqsedPage() {
  auto* page = new QWidget;
  auto* zoqsedGroup = new QGroupBox(QStringLiteral("ZOQSED"), page);
  zoqsedGroup->setObjectName("ZOQSEDGroup");
  auto* unitBox = new QGroupBox(QStringLiteral("Units"), zoqsedGroup);
  unitBox->setObjectName("UnitBox");
  SIB = new QRadioButton(QStringLiteral("Primary units"), unitBox);
  English = new QRadioButton(QStringLiteral("Secondary units"), unitBox);
  auto* units = new QVBoxLayout(unitBox);
  units->addWidget(SIB);
  units->addWidget(English);
  auto* includeBox = new QGroupBox(QStringLiteral("Include Defaults"), zoqsedGroup);
  includeBox->setObjectName("IncludeBox");
  Header = new QCheckBox(QStringLiteral("Header"), includeBox);
  Simulationcard = new QCheckBox(QStringLiteral("Simulation card"), includeBox);
  auto* include = new QVBoxLayout(includeBox);
  include->addWidget(Header);
  include->addWidget(Simulationcard);
  SaveDeckNamesCB = new QCheckBox(QStringLiteral("Save file names after running table"), zoqsedGroup);
  auto* group = new QGridLayout(zoqsedGroup);
  group->addWidget(unitBox, 0, 0);
  group->addWidget(includeBox, 0, 1);
  group->addWidget(SaveDeckNamesCB, 1, 0, 1, 2);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(zoqsedGroup);
  layout->addStretch();
  return page;
}

QWidget* SetupDialog::linksPage() {
  auto* page = new QWidget;
  auto* group = new QGroupBox(QStringLiteral("Link File Application Names"), page);
  group->setObjectName("GroupBox2");
  auto* grid = new QGridLayout(group);
  for (int i = 0; i < 4; ++i) {
    // Edit fields are stored from 0 but buttons from 1, as SpeedButton[0] is taken: the first row
    // pairs LinkFileE[0] with SpeedButton[1].
    const int n = i + 1;
    LinkFileE[i] = new QLineEdit(group);
    LinkFileE[i]->setObjectName(QStringLiteral("LinkFile%1E").arg(n));
    LinkFileE[i]->setMaxLength(255);
    SpeedButton[n] = new QToolButton(group);
    SpeedButton[n]->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
    SpeedButton[n]->setIcon(designPicture(n));
    // The lambda copies n, so each button keeps its own number after the loop has moved on.
    connect(SpeedButton[n], &QToolButton::clicked, this, [this, n] { SpeedButton1Click(n); });
    grid->addWidget(new QLabel(QStringLiteral("%1.").arg(n), group), i, 0);
    grid->addWidget(LinkFileE[i], i, 1);
    grid->addWidget(SpeedButton[n], i, 2);
  }
  grid->addWidget(new QLabel(QStringLiteral("Leave field blank to automatically search for application."), group), 4,
                  0, 1, 3);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

QWidget* SetupDialog::fontPage() {
  auto* page = new QWidget;
  FontBox = new QComboBox(page);
  SizeSpin = new QSpinBox(page);
  // The spin box clamps what it is given: a stored size of 72 is shown as 50, and OK then saves
  // 50.
  SizeSpin->setRange(6, 50);
  auto* fonts = new QFormLayout;
  fonts->addRow(QStringLiteral("Font Name"), FontBox);
  fonts->addRow(QStringLiteral("Font Size"), SizeSpin);

  auto* group = new QGroupBox(QStringLiteral("ZOQSED Editor Text"), page);
  group->setObjectName("GroupBox1");
  auto* grid = new QGridLayout(group);
  const char* rows[4] = {"ZOQSED commands", "Disabled commands", "ZOQMIX comments", "ZOQMIX keywords"};
  for (int i = 0; i < 4; ++i) {
    ColorBox[i] = new ColorShape(group);
    ColorBox[i]->setObjectName(QStringLiteral("Color%1Box").arg(i + 1));
    StyleBox[i] = new QComboBox(group);
    StyleBox[i]->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
    StyleBox[i]->addItems(kStyleNames);
    // The handler takes numbers from 1 to 4, so the row index is raised by one here and lowered
    // again inside it.
    connect(ColorBox[i], &ColorShape::pressed, this, [this, i] { Color1BoxMouseDown(i + 1); });
    grid->addWidget(new QLabel(QString::fromLatin1(rows[i]), group), i, 0);
    grid->addWidget(ColorBox[i], i, 1);
    grid->addWidget(StyleBox[i], i, 2);
  }
  // Only the first style box takes effect at once; the others wait for OK.
  connect(StyleBox[0], QOverload<int>::of(&QComboBox::activated), this, [this] { ComboBox1Click(); });
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(fonts);
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

QIcon SetupDialog::linkButtonIcon(int n) const { return SpeedButton[n]->icon(); }

void SetupDialog::showEvent(QShowEvent* event) {
  // The controls are refilled before the dialog appears, so edits left in them by a cancelled
  // session are replaced by the current settings.
  FormActivate();
  QDialog::showEvent(event);
}

void SetupDialog::TabSetClick(int index) { Notebook->setCurrentIndex(index); }

// Copies the settings into the controls. Any unit system other than 1 selects the secondary units,
// and the include boxes are ticked only for the exact value 1.
void SetupDialog::FormActivate() {
  (GeneralSettings.UnitSystem == 1 ? SIB : English)->setChecked(true);
  Header->setChecked(GeneralSettings.IncludeHeader == 1);
  Simulationcard->setChecked(GeneralSettings.IncludeSimulationCard == 1);
  SaveDeckNamesCB->setChecked(GeneralSettings.KeepRunDecks);
  // The field receives the whole stored entry, including a picture name behind the separator if
  // there is one; OKBtnClick cuts that part off again.
  for (int i = 0; i < 4; ++i) LinkFileE[i]->setText(PathSettings.LinkApplications[i]);
  // A link without a picture name keeps the icon its button already has.
  for (int n = 1; n <= 4; ++n)
    if (!LinkNames[n - 1].isEmpty()) loadLinkBitmap(n, LinkNames[n - 1]);
  SizeSpin->setValue(GeneralSettings.FontSize);
  // Emptied first, as each activation adds the whole font list again. The index is selected after
  // the items exist, since a combo box cannot select a missing row.
  FontBox->clear();
  for (int i = 0; i < EditorFontCount; ++i) FontBox->addItem(EditorFontName(i));
  FontBox->setCurrentIndex(GeneralSettings.FontIndex);
  for (int i = 0; i < 4; ++i) {
    ColorBox[i]->setColor(ColorFromValue(PathSettings.TextColors[i]));
    StyleBox[i]->setCurrentIndex(PathSettings.TextStyles[i]);
  }
}

// Gives button n its picture from a file. An image that cannot be read returns false and leaves
// both the icon and the picture count as they were.
bool SetupDialog::loadLinkBitmap(int n, const QString& file) {
  const QImage image(FindFileNoCase(file));
  if (image.isNull()) return false;
  QIcon icon;
  // A 32-pixel-wide image is cut at x = 16, so columns 0 to 15 become the normal picture and 16 to
  // 31 the disabled one. An image of another width is used whole as a single picture.
  if (image.width() == 32) {  // two pictures side by side: normal, then disabled
    icon.addPixmap(QPixmap::fromImage(image.copy(0, 0, 16, image.height())), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(image.copy(16, 0, 16, image.height())), QIcon::Disabled);
    pictureCounts_[n] = 2;
  } else {
    icon.addPixmap(QPixmap::fromImage(image));
    pictureCounts_[n] = 1;
  }
  SpeedButton[n]->setIcon(icon);
  return true;
}

void SetupDialog::SpeedButton1Click(int n) {
  FileDialogRequest request;
  request.title = QStringLiteral("Select a bitmap for the button (16 x 16 or 32 x 16 pixels)");
  request.filter = QStringLiteral("Bitmaps (*.bmp *.BMP)");
  request.defaultSuffix = QStringLiteral("bmp");
  const QString file = Interaction().openFileName(this, request);
  if (file.isEmpty()) return;
  // Stored right away rather than at OK; OKBtnClick later appends this name to the link's entry.
  LinkNames[n - 1] = file;
  loadLinkBitmap(n, file);
}

// The chosen colour goes only into the swatch and reaches the settings at OK. An empty result
// leaves the swatch unchanged.
void SetupDialog::Color1BoxMouseDown(int n) {
  const std::optional<QColor> chosen = Interaction().chooseColor(this, ColorBox[n - 1]->color(), customColors());
  if (chosen) ColorBox[n - 1]->setColor(*chosen);
}

// Hooked to activated, which fires on the user's choice and not when FormActivate sets the index.
// The value goes straight into the settings, so Cancel does not take it back.
void SetupDialog::ComboBox1Click() { PathSettings.TextStyles[0] = StyleBox[0]->currentIndex(); }

void SetupDialog::OKBtnClick() {
  setResult(QDialog::Accepted);
  // The old system must be read before the next line overwrites it, because convertUnits needs
  // both the unit it converts from and the one it converts to.
  const int oldUnits = GeneralSettings.UnitSystem;
  GeneralSettings.UnitSystem = SIB->isChecked() ? 1 : 2;
  for (ChildWindow* child : childWindows())
    if (child->Tag() == static_cast<int>(WindowKind::FormPage)) {
      child->convertUnits(oldUnits, GeneralSettings.UnitSystem);
      child->update();
    }
  GeneralSettings.DialogMark = 1;
  GeneralSettings.IncludeHeader = Header->isChecked() ? 1 : 0;
  GeneralSettings.IncludeSimulationCard = Simulationcard->isChecked() ? 1 : 0;
  GeneralSettings.Reserved13 = GeneralSettings.Reserved14 = 0;
  GeneralSettings.KeepRunDecks = SaveDeckNamesCB->isChecked();
  GeneralSettings.FontSize = static_cast<std::int16_t>(SizeSpin->value());
  GeneralSettings.FontIndex = static_cast<std::int16_t>(FontBox->currentIndex());
  if (EditForm) EditForm->update();
  for (int i = 0; i < 4; ++i) {
    // Rebuilds the entry as application name, separator, picture name. A field holding a name with
    // an old picture part is cut at the separator, then the current LinkNames value is added, so
    // picture parts do not pile up over repeated OKs. With an empty LinkNames value the entry is
    // the application name alone.
    QString entry = LinkFileE[i]->text().left(255);
    if (const qsizetype at = entry.indexOf(LinkBitmapSeparator); at >= 0) entry.truncate(at);
    if (!LinkNames[i].isEmpty()) entry += LinkBitmapSeparator + LinkNames[i];
    PathSettings.LinkApplications[i] = entry;
  }
  // The dialog edits four links; the fifth entry is kept empty, and StoreClick counts it in its
  // LinkCount of 5.
  PathSettings.LinkApplications[4].clear();
  for (int i = 0; i < 4; ++i) {
    PathSettings.TextColors[i] = ValueFromColor(ColorBox[i]->color());
    PathSettings.TextStyles[i] = StyleBox[i]->currentIndex();
  }
  // Comes after the loop above, so the editors are recoloured when the new colours and styles are
  // already in PathSettings.
  recolourEditors();
  accept();
}

void SetupDialog::StoreClick() {
  // Applies the controls to the settings first, so that the file gets the new values. The dialog
  // is already accepted when the file is written; if writing fails, the user gets a message and
  // the changes stay in force in memory.
  OKBtnClick();
  PathSettings.LinkCount = 5;
  QString error;
  if (!WriteDFT(ProgramFolder, ProgramSettings, error))
    ShowMessageBox(QStringLiteral("The settings could not be stored in ") + JoinPath(ProgramFolder, SettingsFileName) +
                       QStringLiteral(": ") + error,
                   0, true);
  recolourEditors();
}

// Either window may not exist, so each pointer is tested before use.
void SetupDialog::recolourEditors() {
  if (ZOQSEDForm) ZOQSEDForm->colorize();
  if (EditForm) EditForm->colorize();
}

}  // namespace zoqedit
