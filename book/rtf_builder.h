#pragma once

#include "book/rtf_model.h"

class QTextDocument;

namespace vantelo {

// Writes the model into the document at its end; the document should be empty.
// Pictures become image resources of the document.
void BuildDocument(const RtfModel& model, QTextDocument& document);

}  // namespace vantelo
