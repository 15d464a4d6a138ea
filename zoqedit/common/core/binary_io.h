#pragma once
// Field-by-field reading and writing of the program's binary records. Every read is checked
// against the end of the data: a read past it yields zero (or an empty text), reads nothing and
// marks the reader failed, so a short or damaged file can never be read beyond its bytes.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace zoqedit {

class BinaryReader {
 public:
  explicit BinaryReader(QByteArray data) : data_(std::move(data)) {}

  std::uint8_t u8();
  bool boolean() { return u8() != 0; }
  std::int16_t i16();
  std::int32_t i32();
  std::uint32_t u32();
  double f64();
  long double extended();
  QString shortString(int capacity);
  QByteArray bytes(int count);
  void skip(int count);

  int position() const { return pos_; }
  void seek(int position);
  int remaining() const { return static_cast<int>(data_.size()) - pos_; }
  bool ok() const { return ok_; }

 private:
  const char* take(int count);  // nullptr (and failed) when fewer than count bytes remain

  QByteArray data_;
  int pos_ = 0;
  bool ok_ = true;
};

class BinaryWriter {
 public:
  void u8(std::uint8_t v);
  void boolean(bool v) { u8(v ? 1 : 0); }
  void i16(std::int16_t v);
  void i32(std::int32_t v);
  void u32(std::uint32_t v);
  void f64(double v);
  void extended(long double v);
  void shortString(const QString& text, int capacity);
  void bytes(const QByteArray& raw) { data_.append(raw); }
  void zeros(int count) { data_.append(QByteArray(count, '\0')); }

  int size() const { return static_cast<int>(data_.size()); }
  const QByteArray& data() const { return data_; }

 private:
  template <typename T> void little(T v);
  QByteArray data_;
};

}  // namespace zoqedit
