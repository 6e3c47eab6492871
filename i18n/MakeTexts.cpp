// kv_make_texts: turns the translations (translations/*.ts, the files Qt
// Linguist edits) into the catalogue that kv::Tr reads without Qt
// (TextsData.h), at build time.
//
//   kv_make_texts OUTPUT.cpp LANGUAGE.ts...
//
// Each language's messages are kept as lrelease keeps them for the .qm: every
// message but the obsolete and vanished ones, with its translation (or its
// plural forms), sorted by context, source and disambiguation for a binary
// search. All texts go into one string of NUL-terminated pieces and the tables
// hold offsets into it, so the program relocates nothing to use them.
#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <QFile>
#include <QXmlStreamReader>

#include "ReplaceFile.h"
#include "TextsData.h"

namespace {

struct TMessage {
    std::string Context, Source, Comment;
    std::vector<std::string> Forms; // empty: not translated
};

struct TLanguage {
    std::string Code;
    std::string Rule; // the TPluralRule's name in TextsData.h
    std::vector<TMessage> Messages;
};

[[noreturn]] void Die(const std::string& message) {
    std::fprintf(stderr, "kv_make_texts: %s\n", message.c_str());
    std::exit(1);
}

std::string Utf8(QStringView text) {
    return text.toString().toStdString();
}

// The plural rule of a language, as Qt's own translator counts its forms.
std::string RuleOf(const std::string& code) {
    const std::string language = code.substr(0, code.find_first_of("_-"));
    if (language == "en")
        return "English";
    if (language == "ru")
        return "Russian";
    Die("no plural rule for the language '" + code + "' (add it to TextsData.h)");
}

TLanguage Read(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        Die(std::string("cannot read ") + path);
    QXmlStreamReader xml(&file);
    TLanguage language;
    std::string context;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"TS") {
            language.Code = Utf8(xml.attributes().value(QLatin1String("language")));
            language.Rule = RuleOf(language.Code);
            continue; // its children
        }
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                context = Utf8(xml.readElementText());
                continue;
            }
            if (xml.name() != u"message") {
                xml.skipCurrentElement();
                continue;
            }
            TMessage message;
            message.Context = context;
            bool kept = true;
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.Source = Utf8(xml.readElementText());
                } else if (xml.name() == u"comment") {
                    message.Comment = Utf8(xml.readElementText());
                } else if (xml.name() == u"translation") {
                    const QStringView type = xml.attributes().value(QLatin1String("type"));
                    kept = type != u"obsolete" && type != u"vanished";
                    bool numerus = false;
                    std::string text;
                    while (!xml.atEnd()) {
                        xml.readNext();
                        if (xml.isCharacters())
                            text += Utf8(xml.text());
                        else if (xml.isStartElement() && xml.name() == u"numerusform") {
                            numerus = true;
                            message.Forms.push_back(Utf8(xml.readElementText()));
                        } else if (xml.isEndElement() && xml.name() == u"translation")
                            break;
                    }
                    if (!numerus && !text.empty())
                        message.Forms.push_back(text);
                    // A plural message with no form filled in is not translated.
                    if (std::all_of(message.Forms.begin(), message.Forms.end(),
                                    [](const std::string& form) { return form.empty(); }))
                        message.Forms.clear();
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (kept && !message.Forms.empty())
                language.Messages.push_back(std::move(message));
        }
    }
    if (xml.hasError())
        Die(std::string(path) + ": " + xml.errorString().toStdString());
    if (language.Code.empty())
        Die(std::string(path) + ": no <TS language=...>");
    std::sort(language.Messages.begin(), language.Messages.end(),
              [](const TMessage& a, const TMessage& b) {
                  return std::tie(a.Context, a.Source, a.Comment) <
                         std::tie(b.Context, b.Source, b.Comment);
              });
    for (std::size_t k = 1; k < language.Messages.size(); ++k) {
        const TMessage& a = language.Messages[k - 1];
        const TMessage& b = language.Messages[k];
        if (std::tie(a.Context, a.Source, a.Comment) == std::tie(b.Context, b.Source, b.Comment))
            Die(std::string(path) + ": the message '" + b.Source + "' twice in " + b.Context);
    }
    return language;
}

// The pieces of text, each once, NUL-terminated, with their offsets.
class TStrings {
public:
    unsigned Add(const std::string& text) {
        const auto [at, fresh] = FOffsets.try_emplace(text, static_cast<unsigned>(FAll.size()));
        if (fresh) {
            FAll += text;
            FAll += '\0';
        }
        return at->second;
    }
    // Forms one after another: the first's offset stands for all.
    unsigned AddRun(const std::vector<std::string>& texts) {
        const unsigned first = static_cast<unsigned>(FAll.size());
        for (const std::string& text : texts) {
            FAll += text;
            FAll += '\0';
        }
        return first;
    }
    // As a C++ string literal, a line for each piece (long ones split).
    std::string Literal() const {
        std::string out = "    \"";
        std::size_t line = 0;
        for (const char ch : FAll) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += ch;
            } else if (c >= 0x20 && c < 0x7f && c != '?') {
                out += ch;
            } else {
                char octal[8];
                std::snprintf(octal, sizeof octal, "\\%03o", c);
                out += octal;
            }
            if (c == 0 || ++line >= 100) {
                out += "\"\n    \"";
                line = 0;
            }
        }
        return out + "\"";
    }

private:
    std::string FAll;
    std::map<std::string, unsigned> FOffsets;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        Die("usage: kv_make_texts OUTPUT.cpp LANGUAGE.ts...");
    std::vector<TLanguage> languages;
    for (int k = 2; k < argc; ++k)
        languages.push_back(Read(argv[k]));

    TStrings strings;
    std::string tables;
    std::string list = "const TLanguageTexts kLanguageTexts[] = {\n";
    for (std::size_t l = 0; l < languages.size(); ++l) {
        const TLanguage& language = languages[l];
        const std::string name = "kMessages" + std::to_string(l);
        tables += "const TMessageText " + name + "[] = {\n";
        for (const TMessage& m : language.Messages)
            tables += "    {" + std::to_string(strings.Add(m.Context)) + ", " +
                      std::to_string(strings.Add(m.Source)) + ", " +
                      std::to_string(strings.Add(m.Comment)) + ", " +
                      std::to_string(strings.AddRun(m.Forms)) + ", " +
                      std::to_string(m.Forms.size()) + "},\n";
        if (language.Messages.empty())
            tables += "    {0, 0, 0, 0, 0},\n";
        tables += "};\n\n";
        // The hash table: open addressing, linear probing, at most half full.
        std::size_t size = 2;
        while (size < 2 * language.Messages.size())
            size *= 2;
        std::vector<unsigned> buckets(size, 0);
        for (std::size_t k = 0; k < language.Messages.size(); ++k) {
            const TMessage& m = language.Messages[k];
            std::size_t at = kv::texts::MessageHash(m.Context, m.Source, m.Comment) & (size - 1);
            while (buckets[at] != 0)
                at = (at + 1) & (size - 1);
            buckets[at] = static_cast<unsigned>(k + 1);
        }
        const std::string bucketsName = "kBuckets" + std::to_string(l);
        tables += "const unsigned " + bucketsName + "[] = {";
        for (std::size_t k = 0; k < size; ++k)
            tables += (k % 16 == 0 ? "\n    " : " ") + std::to_string(buckets[k]) + ",";
        tables += "\n};\n\n";
        list += "    {" + std::to_string(strings.Add(language.Code)) +
                ", TPluralRule::" + language.Rule + ", " + name + ", " +
                std::to_string(language.Messages.size()) + ", " + bucketsName + ", " +
                std::to_string(size - 1) + "},\n";
    }
    list += "};\n";

    std::string out =
        "// Made by kv_make_texts from the translations; do not edit.\n"
        "#include \"TextsData.h\"\n\n"
        "namespace kv::texts {\n\n"
        "const char kStrings[] =\n" +
        strings.Literal() + ";\n\n" + tables + list +
        "const std::size_t kLanguageTextsCount = " + std::to_string(languages.size()) +
        ";\n\n} // namespace kv::texts\n";
    try {
        kv::WriteReplacing(argv[1], [&out](kv::TFileOutput& file) { return file.Write(out); });
    } catch (const std::exception& e) {
        Die(e.what());
    }
    return 0;
}
