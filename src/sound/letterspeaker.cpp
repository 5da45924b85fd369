/*
 * Joins one QML speaker control to the shared SoundPlayer. Setting the letter readies its
 * recording and announces the new texts; reason() and play() ask the player afresh, and the
 * player's `changed` is passed on as availabilityChanged so that bindings read again.
 */
#include "letterspeaker.h"

#include "coursecatalogue.h"
#include "recordednames.h"
#include "soundplayer.h"

LetterSpeaker::LetterSpeaker(QObject *parent)
    : QObject(parent)
{
    connect(&SoundPlayer::instance(), &SoundPlayer::changed, this, &LetterSpeaker::availabilityChanged);
}

void LetterSpeaker::setLetter(const QString &letter)
{
    if (letter == m_letter)
        return;
    m_letter = letter;
    readyLetter();
    emit letterChanged();
    emit availabilityChanged();
}

void LetterSpeaker::componentComplete()
{
    m_complete = true;
    readyLetter();
}

void LetterSpeaker::readyLetter()
{
    // Called from both setLetter() and componentComplete(): whichever comes last, letter or
    // completion, does the loading. A speaker without a letter never starts the output.
    if (!m_complete || m_letter.isEmpty())
        return;
    SoundPlayer::instance().want();
    SoundPlayer::instance().prepare(m_letter);
}

QString LetterSpeaker::reason() const
{
    return SoundPlayer::instance().reasonFor(m_letter);
}

void LetterSpeaker::setNamesLetter(bool names)
{
    if (names == m_namesLetter)
        return;
    m_namesLetter = names;
    emit letterChanged();
}

QString LetterSpeaker::accessibleName() const
{
    // Letter looks up the catalogue only for exactly one character, as front() needs a non-empty
    // string. An unknown letter gives null and so the plain text without a name.
    const CourseCatalogue::Letter *known
        = m_namesLetter && m_letter.size() == 1 ? CourseCatalogue::letter(m_letter.front()) : nullptr;
    return known ? QStringLiteral("Aussprache anhören: %1").arg(known->germanName) : QStringLiteral("Aussprache anhören");
}

QString LetterSpeaker::description() const
{
    const QString why = reason();
    return why.isEmpty() ? QStringLiteral("Taste %1 spielt sie ab").arg(replayKeyText())
                         : QStringLiteral("Nicht verfügbar: %1").arg(why);
}

QString LetterSpeaker::heardNameNote() const
{
    return m_namesLetter && m_letter.size() == 1 ? RecordedNames::note(m_letter.front()) : QString();
}

bool LetterSpeaker::play()
{
    return !m_letter.isEmpty() && SoundPlayer::instance().play(m_letter);
}
