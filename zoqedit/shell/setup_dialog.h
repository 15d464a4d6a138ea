#pragma once
// The settings dialog "ZOQEdit Setup": units and include defaults, the link applications with
// their button pictures, and the editor font and deck-text colours. OK applies the edits to the
// settings in memory and to the open windows; Store does the same and writes the settings file.
#include <QDialog>
#include <QIcon>
#include <array>
#include <functional>

#include "common/link_pictures.h"
#include "common/child_window.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace zoqedit {

class ColorShape;

// The colours of the markup's colour words, in the order of its table read down each column:
// black, red, blue, green, gray, purple, aqua, yellow, silver, navy, fuchsia, lime, white, and
// white again for "DEF".
QList<QColor> MarkupColourWords();

// The dialog also gives the areas the pictures of its link buttons while it exists.
class SetupDialog : public QDialog, public LinkButtonPictures {
  Q_OBJECT
 public:
  explicit SetupDialog(QWidget* parent = nullptr);
  ~SetupDialog() override;
  QIcon linkPicture(int n) const override { return linkButtonIcon(n); }

  // The open child windows, for unit conversion and recolouring.
  std::function<QList<ChildWindow*>()> childWindows = [] { return QList<ChildWindow*>(); };
  // The custom colours the colour dialog offers: the 14 colour words of the ZOQSED markup.
  std::function<QList<QColor>()> customColors = MarkupColourWords;

  // The picture of link button n (1 to 4) and of the button without a link (0).
  QIcon linkButtonIcon(int n) const;
  int linkPictureCount(int n) const { return pictureCounts_[n]; }

  void FormActivate();
  void TabSetClick(int index);
  void OKBtnClick();
  void StoreClick();
  void SpeedButton1Click(int n);
  void Color1BoxMouseDown(int n);
  void ComboBox1Click();

  QTabBar* TabSet;
  QStackedWidget* Notebook;
  QRadioButton *SIB, *English;
  QCheckBox *Header, *Simulationcard, *SaveDeckNamesCB;
  std::array<QLineEdit*, 4> LinkFileE{};
  std::array<QToolButton*, 5> SpeedButton{};  // 0 is the hidden button for links without a picture
  QComboBox* FontBox;
  QSpinBox* SizeSpin;
  std::array<ColorShape*, 4> ColorBox{};
  std::array<QComboBox*, 4> StyleBox{};
  QPushButton *OKBtn, *CancelBtn, *Store;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* zoqsedPage();
  QWidget* linksPage();
  QWidget* fontPage();
  bool loadLinkBitmap(int n, const QString& file);
  void recolourEditors();

  std::array<int, 5> pictureCounts_{1, 1, 1, 1, 1};
};

// A colour swatch that reports a press of any mouse button.
class ColorShape : public QWidget {
  Q_OBJECT
 public:
  explicit ColorShape(QWidget* parent = nullptr);
  QColor color() const { return color_; }
  void setColor(const QColor& c);

 signals:
  void pressed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  QColor color_ = Qt::black;
};

// The settings dialog of the program.
inline SetupDialog* SetupDlg = nullptr;

// A colour value of the settings (red in the lowest byte) and back.
QColor ColorFromValue(std::uint32_t value);
std::uint32_t ValueFromColor(const QColor& color);

}  // namespace zoqedit
