#pragma once

// Code page 1251, the single-byte Cyrillic code page of the book's texts: one
// byte per character. Bytes 0x00..0x7F are ASCII; the table in code_page_tables.cpp
// gives the rest. Every byte value maps to a character and back, so byte text
// survives a round trip through QString unchanged.

#include <QByteArray>
#include <QString>

namespace vantelo {

// One byte per UTF-16 unit; a character the code page lacks becomes '?'.
QByteArray ToCp1251(const QString& text);

QString FromCp1251(const QByteArray& bytes);

// True when every character of text has its own byte in the code page.
bool FitsCp1251(const QString& text);

}  // namespace vantelo
