// The console lines as the program writes them: byte for byte as specified by
// default, filtered by category, and in the learner's own pattern when one is set.
#include <QProcess>
#include <QTest>

// Runs a separate writer program once per data row and compares everything it puts on standard
// error with the expected bytes. A child process is used because Qt takes its logging rules and
// message pattern from environment variables, which each row sets afresh before the start. The
// rows vary only these two settings; the writer is the same each time.
class TestLog : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QByteArray>("expected");

        // By default info lines are the bare message, while the warning carries its category in
        // front.
        QTest::newRow("plain by default") << QString() << QString()
                                          << QByteArray("48\nGame Ready!\nPuzzleChoiceLists ready!\n"
                                                        "kavrelin.progress: recording an answer failed\n");
        QTest::newRow("a category switched off")
            << QStringLiteral("kavrelin.game.info=false") << QString()
            << QByteArray("PuzzleChoiceLists ready!\nkavrelin.progress: recording an answer failed\n");
        // The debug line appears at its place in the sequence, with its category, and leaves the
        // other lines unchanged.
        QTest::newRow("debug lines on request")
            << QStringLiteral("kavrelin.game.debug=true") << QString()
            << QByteArray("48\nGame Ready!\nkavrelin.game: Card box session: 20 of 54 cards\nPuzzleChoiceLists ready!\n"
                          "kavrelin.progress: recording an answer failed\n");
        // A pattern replaces the default format altogether, so info lines show type and category
        // too.
        QTest::newRow("the learner's pattern")
            << QString() << QStringLiteral("%{type} %{category}|%{message}")
            << QByteArray("info kavrelin.game|48\ninfo kavrelin.game|Game Ready!\n"
                          "info kavrelin.puzzle|PuzzleChoiceLists ready!\n"
                          "warning kavrelin.progress|recording an answer failed\n");
    }

    void lines()
    {
        QFETCH(QString, rules);
        QFETCH(QString, pattern);
        QFETCH(QByteArray, expected);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Settings inherited from the shell would change the output, so both are removed; a row
        // with an empty value leaves its variable unset.
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));
        // Lines go to the console even when nobody watches it.
        env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
        if (!rules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), rules);
        if (!pattern.isEmpty())
            env.insert(QStringLiteral("QT_MESSAGE_PATTERN"), pattern);
        QProcess writer;
        writer.setProcessEnvironment(env);
        writer.start(QStringLiteral(LOG_WRITER), {});
        // Also false if the writer could not be started.
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(writer.readAllStandardError(), expected);
    }
};

QTEST_GUILESS_MAIN(TestLog)
#include "tst_log.moc"
