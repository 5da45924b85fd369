// Builds KavrelinTrainerDB.db from the authored content, with the app's own
// schema code, so the shipped file always matches what the app expects.
#include "contentsource.h"
#include "kavrelindb.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kavrelin-makedb <content dir> <output .db>\n");
        return 2;
    }
    const QString out = args[2];
    // A unique temporary name: the build may run two instances at once.
    const QString temp = out + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    try {
        const Content content = ContentSource::load(args[1]);
        QFile::remove(temp);
        {
            SQLite::Database db(temp.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            KavrelinDB schema(std::make_unique<LazyConnection>(nullptr));
            schema.migrate(db);
            SQLite::Transaction transaction(db);
            SQLite::Statement letter(db, "INSERT INTO alephbet (id, hebrbuchstabe, zahl, schreibweise, bedeutung, "
                                         "latbuchstabe, name, symbolikrot, symbolikblau) VALUES (?,?,?,?,?,?,?,?,?)");
            for (const ContentLetter &l : content.letters) {
                letter.bind(1, static_cast<int64_t>(l.id));
                int i = 2;
                for (const QString &value : {l.hebrbuchstabe, l.zahl, l.schreibweise, l.bedeutung, l.latbuchstabe, l.name,
                                             l.symbolikrot, l.symbolikblau})
                    letter.bind(i++, value.toStdString());
                letter.exec();
                letter.reset();
            }
            SQLite::Statement octave(db, "INSERT INTO oktavenmap (alephbetid, oktave) VALUES (?, ?)");
            for (const ContentOctave &o : content.octaves) {
                octave.bind(1, static_cast<int64_t>(o.alephbetid));
                octave.bind(2, o.oktave);
                octave.exec();
                octave.reset();
            }
            transaction.commit();
        }
        QFile::remove(out);
        if (!QFile::rename(temp, out))
            throw std::runtime_error("cannot move the database into place");
    } catch (const std::exception &e) {
        QFile::remove(temp);
        std::fprintf(stderr, "kavrelin-makedb: %s\n", e.what());
        return 1;
    }
    return 0;
}
