/*
 * Lays out an HTML page and its parts as one MIME text held in memory. The page gets uniform line
 * ends and then quoted-printable coding, and a digest over that coded text and the parts' names
 * and bytes supplies both the boundary and the page's Content-ID, so they must be ready before the
 * first header is written. The headers follow, then the page, then the parts in the caller's
 * order. The helpers share no state beyond constants.
 */
#include "MhtmlWriter.h"

#include <QCryptographicHash>
#include <QList>
#include <stdexcept>

namespace kv {

namespace {

constexpr const char* CRLF = "\r\n";
constexpr int Base64LineLength = 64;
constexpr int EncodedWordMax = 75; // RFC 2047, section 2

// Drops every CR and writes CR LF for each LF, so input with either line end gives the same bytes.
// Empty text becomes one empty line.
QByteArray ToCrlf(const QByteArray& text) {
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r')
            continue;
        if (c == '\n')
            out += CRLF;
        else
            out += c;
    }
    if (!out.endsWith(CRLF))
        out += CRLF;
    return out;
}

// Quoted-printable (RFC 2045, 6.7) with CR LF hard line ends and output lines
// of at most 76 characters. The page goes this way rather than as raw 8-bit
// text because browsers read 8-bit archive parts as Latin-1 whatever charset
// the part declares.
QByteArray QuotedPrintable(const QByteArray& crlfText) {
    constexpr int MaxLine = 76;
    QByteArray out;
    const QList<QByteArray> lines = crlfText.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1);
        // Splitting at LF leaves an empty last piece when the text ends with a line end; writing
        // it would add a blank line.
        const bool last = n + 1 == lines.size();
        if (last && line.isEmpty())
            break; // the text ended with a line end
        int used = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            // A blank at the end of a line is written as =20 or =09, since mail transport may
            // strip it there.
            const bool trailingBlank = (c == ' ' || c == '\t') && i + 1 == line.size();
            QByteArray token;
            if (c >= 33 && c <= 126 && c != '=')
                token = QByteArray(1, static_cast<char>(c));
            else if ((c == ' ' || c == '\t') && !trailingBlank)
                token = QByteArray(1, static_cast<char>(c));
            else
                token = '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            // Room for the token and, unless it ends the line, a soft break "=".
            const int room = i + 1 == line.size() ? MaxLine : MaxLine - 1;
            // Tokens move to the next line whole, so an escape such as "=3D" is never split. A
            // line of 76 plain characters fits as it is; with 77, the break comes after 75 and the
            // "=" is the 76th.
            if (used + token.size() > room) {
                out += "=";
                out += CRLF;
                used = 0;
            }
            out += token;
            used += static_cast<int>(token.size());
        }
        out += CRLF;
    }
    return out;
}

// Empty data gives no lines. 100 bytes become 136 characters, in lines of 64, 64 and 8.
QByteArray Base64Lines(const QByteArray& data) {
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    out.reserve(b64.size() + b64.size() / Base64LineLength * 2 + 2);
    for (qsizetype i = 0; i < b64.size(); i += Base64LineLength)
        out += b64.mid(i, Base64LineLength) + CRLF;
    return out;
}

// 22 letters and digits drawn from the digest of the content; salt changes
// them when a candidate happens to occur in the page.
QByteArray BoundaryTail(const QByteArray& digest, int salt) {
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(digest);
    h.addData(QByteArray::number(salt));
    const QByteArray bytes = h.result();
    QByteArray tail;
    // Takes one digest byte per character, so the length cannot exceed SHA-256's 32 bytes. The
    // unsigned cast keeps the index from going negative.
    for (int i = 0; i < 22; ++i)
        tail += alphabet[static_cast<unsigned char>(bytes[i]) % 62];
    return tail;
}

} // namespace

// firstLineUsed is the number of characters already on the header line, such as 9 for "Subject: ".
QByteArray EncodeHeaderWords(const QString& text, int firstLineUsed) {
    const QByteArray prefix = "=?utf-8?Q?";
    const QByteArray suffix = "?=";
    QList<QByteArray> words;
    QByteArray word;
    // Encode character by character so that no UTF-8 sequence is split
    // between two encoded words.
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Takes a surrogate pair as one unit, because half a pair has no UTF-8 form.
        qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray utf8 = text.mid(i, n).toUtf8();
        i += n - 1;
        QByteArray piece;
        for (const char ch : utf8) {
            // A space becomes "_", so a real "_" must be escaped, as are "=" and "?", which
            // delimit the word.
            const auto c = static_cast<unsigned char>(ch);
            if (c == ' ')
                piece += '_';
            else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '!' || c == '*' || c == '+' || c == '-' || c == '/')
                piece += static_cast<char>(c);
            else
                piece += '=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        }
        // Prefix and suffix take 12 of the 75 characters, leaving 63: ten two-byte letters at 6
        // each. One character needs at most 12, so it always fits a fresh word.
        if (prefix.size() + word.size() + piece.size() + suffix.size() > EncodedWordMax) {
            words.append(prefix + word + suffix);
            word.clear();
        }
        word += piece;
    }
    if (!word.isEmpty() || words.isEmpty())
        words.append(prefix + word + suffix);
    // Fold so that no header line exceeds 76 characters plus the line end.
    QByteArray out;
    int used = firstLineUsed;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (i > 0) {
            if (used + 1 + words[i].size() > 76) {
                out += CRLF;
                used = 0;
            }
            // This space also marks a folded line as a continuation; readers drop it between
            // adjacent encoded words.
            out += ' ';
            used += 1;
        }
        out += words[i];
        used += static_cast<int>(words[i].size());
    }
    return out;
}

QByteArray BuildWebArchive(const TArchivePage& page, const std::vector<TArchivePart>& parts) {
    const QByteArray html = QuotedPrintable(ToCrlf(page.Html));

    QCryptographicHash content(QCryptographicHash::Sha256);
    content.addData(html);
    for (const TArchivePart& p : parts) {
        content.addData(p.Name);
        content.addData(p.Data);
    }
    const QByteArray digest = content.result();

    QByteArray boundary;
    // Stops at the first candidate absent from the coded page. Picture data needs no search, as
    // base64 has no hyphen.
    for (int salt = 0; salt < 100 && boundary.isEmpty(); ++salt) {
        const QByteArray candidate = QByteArray(10, '-') + BoundaryTail(digest, salt);
        if (!html.contains(candidate))
            boundary = candidate;
    }
    if (boundary.isEmpty())
        throw std::runtime_error("no MIME boundary avoids the page text");

    const QByteArray base = ArchiveBaseAddress;
    const QByteArray pageAddress = base + page.Name;
    const QByteArray pageId = "<" + page.Name + "." + digest.toHex().left(16) + "@kvartalis>";
    const QByteArray delimiter = "--" + boundary + CRLF;

    QByteArray out;
    // The start value names the page's Content-ID as the root part, and needs quotes for its "<",
    // ">" and "@".
    out += "Content-Type: multipart/related; start=\"" + pageId + "\"; boundary=" + boundary + CRLF;
    out += "Content-Location: " + pageAddress + CRLF;
    out += "Subject: " + EncodeHeaderWords(page.Title, 9) + CRLF;
    out += QByteArray("MIME-Version: 1.0") + CRLF;
    out += CRLF;

    out += delimiter;
    out += "Content-Disposition: inline; filename=" + page.Name + CRLF;
    out += "Content-Type: text/html; charset=" + page.Charset + "; name=" + page.Name + CRLF;
    out += "Content-ID: " + pageId + CRLF;
    out += "Content-Location: " + pageAddress + CRLF;
    out += QByteArray("Content-Transfer-Encoding: quoted-printable") + CRLF;
    out += CRLF;
    out += html;

    for (const TArchivePart& p : parts) {
        out += delimiter;
        out += "Content-Disposition: inline; filename=" + p.Name + CRLF;
        out += "Content-Type: " + p.MimeType + "; name=" + p.Name + CRLF;
        // The page's own address has the same base, so a relative "img1.jpg" in it resolves to
        // this one.
        out += "Content-Location: " + base + p.Name + CRLF;
        out += QByteArray("Content-Transfer-Encoding: Base64") + CRLF;
        out += CRLF;
        out += Base64Lines(p.Data);
        out += CRLF;
    }
    out += "--" + boundary + "--" + CRLF;
    return out;
}

} // namespace kv
