/*
 * Lets Qt code write a replaced file's content: the std::string WriteReplacing makes and renames
 * the file, and its callback wraps the TFileOutput in a device for the writer.
 */
#include "ReplaceFileDevice.h"

#include <cstring>

#include <QFile>
#include <QIODevice>

namespace kv {

namespace {

// The new file as a sequential device that writes through to it.
class TOutputDevice : public QIODevice {
public:
    explicit TOutputDevice(TFileOutput& output) : FOutput(output) {
        // Unbuffered, so a failed write reaches the writer in its own call instead of waiting in
        // QIODevice's buffer.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (FOutput.Write(data, static_cast<std::size_t>(size)))
            return size;
        setErrorString(QString::fromLocal8Bit(std::strerror(FOutput.Error())));
        return -1;
    }

private:
    TFileOutput& FOutput;
};

} // namespace

QString WriteReplacing(const QString& fileName, const TFileWriter& write, TOnRefusal onRefusal,
                       TFileSync sync) {
    const std::string name = QFile::encodeName(fileName).toStdString();
    const std::string written = WriteReplacing(
        name,
        [&write](TFileOutput& output) {
            TOutputDevice device(output);
            return write(device);
        },
        onRefusal, sync);
    // The names differ when the new file was kept beside a refused target; otherwise the caller's
    // own string goes back, with no round trip through the encoding.
    return written == name ? fileName : QFile::decodeName(written.c_str());
}

} // namespace kv
