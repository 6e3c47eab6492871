// WriteReplacing (ReplaceFile.h) for content that Qt writes: the new file is
// handed to the writer as a QIODevice, for QImage::save, QPdfWriter and
// QIODevice::write. The file is made, checked, synced and renamed by the same
// routine, with the same guarantees and messages.
#pragma once

#include <functional>

#include <QString>

#include "ReplaceFile.h"

class QIODevice;

namespace kv {

// Writes the content into the device, which is the new file open for writing.
// Returns false when it could not write everything (as QImage::save does); an
// exception it throws passes through WriteReplacing unchanged.
using TFileWriter = std::function<bool(QIODevice&)>;

// WriteReplacing of ReplaceFile.h with the name in Qt's form (encoded as the
// system's file names are) and the content written through a QIODevice.
QString WriteReplacing(const QString& fileName, const TFileWriter& write,
                       TOnRefusal onRefusal = TOnRefusal::Throw,
                       TFileSync sync = TFileSync::EachFile);

} // namespace kv
