// Records answers into a progress store, one transaction each, and prints
// how many are committed after every commit. With a count it stops there;
// without, it runs until it is killed. Used by the fault tests.
//   progress_writer <folder> <tag> [count]
// With "report" after the count it records even when nothing is saved and
// ends with what the store shows: "note: …" and "answers: <aspect> <n>" lines.
//   progress_writer <folder> <tag> <count> report
#include "progressstore.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("kavrelin.progress.info=false"));
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 64;
    const QString tag = args.at(2);
    const qint64 count = args.size() > 3 ? args.at(3).toLongLong() : -1;
    const bool report = args.size() > 4 && args.at(4) == QLatin1String("report");
    ProgressStore store(args.at(1));
    for (qint64 i = 0; count < 0 || i < count; ++i) {
        store.recordAnswer({QStringLiteral("/writer"), QStringLiteral("א"), tag, QStringLiteral("zahl"),
                            QString::number(i), i % 3 != 0});
        if (!store.file().isSaving() && !report) {
            std::fprintf(stderr, "%s\n", qPrintable(store.file().note()));
            return 2;
        }
        if (!report) {
            std::printf("%lld\n", i + 1);
            std::fflush(stdout);
        }
    }
    if (report) {
        std::printf("note: %s\n", qPrintable(store.file().note()));
        for (const AspectKnowledge &known : store.knowledge())
            std::printf("answers: %s %d\n", qPrintable(known.aspect), known.right + known.wrong);
    }
    return 0;
}
