#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class SoundOutput;

// Plays the letters' recordings. One for the program; the output behind it
// is created the first time a sound is wanted, so Qt Multimedia (and the
// sound server's client) costs nothing at start-up.
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    // Hands `done` a new output (the player owns it), or null and why (for
    // the log); at once or later, always on the UI thread. `context` ends
    // a late answer when the player is gone first.
    using LoadDone = std::function<void(SoundOutput *output, const QString &detail)>;
    using OutputLoader = std::function<void(QObject *context, LoadDone done)>;

    enum class State { NotLoaded, Loading, Ready, NoOutput };

    SoundPlayer(QString soundsFolder, OutputLoader loader, QObject *parent = nullptr);
    ~SoundPlayer() override;

    // The program's: the recordings beside the content database, the output
    // from the plugin in lib/.
    static SoundPlayer &instance();
    // Puts `player` in place of the program's (null: back to it); the
    // caller keeps it alive.
    static void use(SoundPlayer *player);
    // The program's way to the output: the Qt Multimedia plugin from lib/,
    // mapped on a worker.
    static OutputLoader pluginLoader();

    // Starts creating the output if that has not happened yet; `changed`
    // follows when it is there (or known to be missing).
    void want();
    State state() const { return m_state; }

    // Where a letter's or a two-letter syllable's recording lies; empty for
    // anything else.
    QString fileOf(const QString &letter) const;
    const QString &folder() const { return m_folder; }
    // Why nothing can be heard at all, whatever the recording; empty while
    // the output may play (or is still loading).
    QString outputReason() const;
    // Empty when the letter can be heard (or may be, while the output is
    // still loading); otherwise the short German reason the control shows.
    QString reasonFor(const QString &letter) const;
    // Plays the letter's recording; false (and a log line) when it cannot.
    bool play(const QString &letter);
    // Reads the letter's recording ahead once the output is there.
    void prepare(const QString &letter);

    static QString noRecordingReason();
    static QString brokenRecordingReason();
    static QString noDeviceReason();
    static QString noPlaybackReason();

signals:
    // Any reason may have changed.
    void changed();

private:
    void loaded(SoundOutput *output, const QString &detail);

    QString m_folder;
    OutputLoader m_loader;
    State m_state = State::NotLoaded;
    std::unique_ptr<SoundOutput> m_output;
    QHash<QString, QString> m_broken; // file -> detail
    QStringList m_prepareWhenLoaded;
};
