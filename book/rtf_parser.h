#pragma once

#include <QByteArrayView>

#include "book/rtf_model.h"

namespace vantelo {

// Reads RTF bytes into a model. It accepts any bytes and never fails: what it
// cannot read is left out, the rest is kept, and `damaged` tells the caller.
// Bytes that do not start with "{\rtf" are taken as plain text in code page 1251.
RtfModel ParseRtf(QByteArrayView rtf);

}  // namespace vantelo
