#pragma once
// Fixed measures for form tests, so that every rectangle can be worked out by hand, and a folder of its
// own per test for the deck and its side files.
#include "zoqsed/core/markup_reader.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zoqedit::testing {

// "ghT" is 5 pixels taller than the point size; every character is 7 wide, "8" is 8 wide.
class FakeMetrics : public TextMetrics {
 public:
  int textHeight(const FontSlot& font) const override { return font.size + 5; }
  int textWidth(const FontSlot&, const QString& text) const override { return (int(text.size()) + 2) * 7; }
  int aveCharWidth(const FontSlot&) const override { return 7; }
  int digitWidth(const FontSlot&) const override { return 8; }
};

// Picture sizes by file name; a name it does not know does not decode.
class FakeImages : public ImageSizes {
 public:
  std::optional<QSize> sizeOf(const QString& path, PictureFormat format) const override {
    const QString name = QFileInfo(path).fileName();
    if (!sizes.contains(name)) return std::nullopt;
    if (jpegOnly.contains(name) && format != PictureFormat::Jpeg) return std::nullopt;
    return sizes.value(name);
  }
  QMap<QString, QSize> sizes;
  QStringList jpegOnly;  // files whose bytes are a JPEG picture
};

class DeckFolder {
 public:
  DeckFolder() { EXPECT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return dir_.filePath(name); }
  QString write(const QString& name, const QStringList& lines) const {
    QFile f(path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return path(name);
  }

 private:
  QTemporaryDir dir_;
};

inline ReaderOptions fakeOptions(const FakeMetrics& metrics, const FakeImages& images, int unitSystem = 1) {
  ReaderOptions o;
  o.metrics = &metrics;
  o.images = &images;
  o.unitSystem = unitSystem;
  return o;
}

// The fixture form: a text item, a value input with a unit and a link button, a drop-down, an open-file
// input, a group of two inputs, a radio list naming the group, a picture and a second page.
inline QStringList fixtureDeck() {
  return {
      "*ZOQSED",                                           // 1
      "*|*Heat pump example",                              // 2
      "STEP=  1.0000E+0000",                               // 3
      "*|Timestep|h|s|0|3600|0.01|1.00|0|APPLINK2|notes.txt",  // 4
      "MONTH=0",                                           // 5
      "*|<Month|months.lst|1|2|0",                         // 6
      "ASSIGN weather.dat 10",                             // 7
      "*|?Weather file|0",                                 // 8
      "*|[Storage|Storage tank",                           // 9
      "VOL=2",                                             // 10
      "*|Volume|m3|l|0|1000|0|10|0",                       // 11
      "HGT=1.5",                                           // 12
      "*|Height|m|ft|0|3.28|0|5|0",                        // 13
      "*|]",                                               // 14
      "*|(Mode|Operating mode",                            // 15
      "*|With storage|Storage",                            // 16
      "*|Without storage|_Storage//checked",               // 17
      "*|)",                                               // 18
      "*|<PICTURE> plan.bmp LEFT",                         // 19
      "*|<TABWINDOW NAME=\"Loads\">",                      // 20
      "*|*Loads page",                                     // 21
      "*|</TABWINDOW>",                                    // 22
  };
}

inline void writeFixtureSideFiles(const DeckFolder& folder, FakeImages& images) {
  folder.write("months.lst", {"3", "January,1", "February,2", "March,0"});
  folder.write("weather.dat", {"x"});
  folder.write("plan.bmp", {"x"});
  images.sizes["plan.bmp"] = QSize(100, 50);
}

// Indexes of the fixture's items in creation order.
enum FixtureItem { kText, kStep, kMonth, kWeather, kGroup, kVolume, kHeight, kMode, kPlan, kLoadsText };

}  // namespace zoqedit::testing
