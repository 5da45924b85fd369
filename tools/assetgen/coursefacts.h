#pragma once

#include "contentsource.h"

#include <QList>
#include <QString>

#include <utility>

// What the two documents teach beyond the database: how each letter is
// spoken and why it has its chip (content/laute.tsv), and the words of the
// reading chapter (content/woerter.tsv). Both files live beside the letter
// tables, so each fact has one home.
namespace CourseFacts {

struct Sound
{
    QString letter;
    QString spoken; // "ch wie in „Bach“"
    QString reason; // "deutscher Name: Chet"
};

struct Word
{
    QString hebrew; // pointed
    QString transcription;
    QString german;
    QString shows; // what the word teaches
};

struct Facts
{
    QList<Sound> sounds; // in the order of the letters in the content
    QList<Word> words;
};

// Reads both files from the content folder; throws std::runtime_error when a
// file is missing or malformed, or when the sounds do not list exactly the
// content's letters.
Facts load(const QString &contentDir, const Content &content);

const Sound &soundOf(const Facts &facts, const QString &letter);

// A left-to-right mark after every Hebrew run, so that a German sentence
// with several Hebrew letters keeps its order ("ך, ם und ן").
QString keepOrder(const QString &text);

// The term for the five last shapes, used everywhere in both documents.
inline const QString kFinalForm = QStringLiteral("Endform");
inline const QString kFinalForms = QStringLiteral("Endformen");

// The course's choices where more than one answer is common, as term and
// explanation; the manual and the overview table both print them.
QList<std::pair<QString, QString>> conventions(const Content &content);

} // namespace CourseFacts
