/*
 * Builds the example list; each entry's text starts with its own index, so a list position is the
 * example number.
 */
#include "examples/catalogue.h"

namespace vantelo {

QStringList CatalogueEntries() {
  // Entries 9 to 11 hold places for numbers that have no example.
  return {
      QStringLiteral("0-Зенон"),         QStringLiteral("1-Двигатель"),
      QStringLiteral("2-Марс"),          QStringLiteral("3-Снаряд"),
      QStringLiteral("4-Брахистохрона"), QStringLiteral("5-Аналоговые"),
      QStringLiteral("6-Грузовик"),      QStringLiteral("7-Удар"),
      QStringLiteral("8-КШМ"),           QStringLiteral("9-нет примера"),
      QStringLiteral("10-нет примера"),  QStringLiteral("11-нет примера"),
  };
}

}  // namespace vantelo
