// Every route name builds its page with fresh arguments; other names have
// no entry.
#include "gamemodel.h"
#include "routetable.h"
#include "sublevelscreenmodel.h"

#include <QColor>
#include <QFile>
#include <QTest>

class TstRoutes : public QObject
{
    Q_OBJECT

private slots:
    void everyNameHasAPageFile()
    {
        const QStringList names = RouteTable::names();
        QCOMPARE(names.size(), 21);
        for (const QString &name : names) {
            const auto route = RouteTable::find(name);
            QVERIFY2(route, qPrintable(name));
            const QString file = RouteTable::pageUrl(route->page).mid(3); // "qrc:/…" → ":/…"
            QVERIFY2(QFile::exists(file), qPrintable(name + " → " + file));
        }
    }

    // Pages the screens open by page name rather than by route.
    void pagesOpenedByNameHaveAFile_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("error page") << "ErrorPage";
        QTest::newRow("puzzle") << "Puzzle";
        QTest::newRow("card detail") << "WelcomeScreenCardDetail";
        QTest::newRow("levels overview") << "TrainingLevelsOverview";
    }
    void pagesOpenedByNameHaveAFile()
    {
        QFETCH(QString, page);
        QVERIFY(QFile::exists(RouteTable::pageUrl(page).mid(3)));
    }

    void unknownPageNameGivesAUrlThatDoesNotLoad()
    {
        QVERIFY(!QFile::exists(RouteTable::pageUrl("Nowhere").mid(3)));
        QVERIFY(!QFile::exists(RouteTable::pageUrl("").mid(3)));
    }

    void resolveGivesUrlAndFreshArguments()
    {
        const RouteTable table;
        ResolvedRoute first = table.resolve("/level04");
        QVERIFY(first.found);
        QCOMPARE(first.url, RouteTable::pageUrl("PuzzleOverview"));
        QCOMPARE(first.properties.value("letters").toString(), RouteTable::puzzleLetters);
        first.properties["gridLabels"] = QStringList{"א"};
        QVERIFY(table.resolve("/level04").properties.value("gridLabels").toStringList().isEmpty());
    }

    void pagesWithoutContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        QTest::newRow("welcome") << "/" << "WelcomeScreen";
        QTest::newRow("mode choice") << "/levelmenu" << "TrainingOrTestSelectionScreen";
    }
    void pagesWithoutContent()
    {
        QFETCH(QString, name);
        QFETCH(QString, page);
        const auto route = RouteTable::find(name);
        QVERIFY(route);
        QCOMPARE(route->page, page);
        QVERIFY(route->properties.isEmpty());
    }

    void levelMenus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("levelTitle");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("routes");
        QTest::addColumn<QColor>("color");
        QTest::newRow("level 1") << "/level01_overview" << "Level 1"
                                 << QStringList{"Hebr. Buchstabe - Lat. Buchstabe", "Hebr. Buchstabe - Zahl",
                                                "Lat. Buchstabe - Hebr. Buchstabe", "Zahl - Hebr. Buchstabe"}
                                 << QStringList{"/level01_01", "/level01_02", "/level01_03", "/level01_04"}
                                 << QColor::fromRgba(0x99CFD8DC);
        QTest::newRow("level 2") << "/level02_overview" << "Level 2"
                                 << QStringList{"Hebr. Buchstabe - Schreibweise", "Hebr. Buchstabe - Bedeutung",
                                                "Hebr. Buchstabe - Name", "Schreibweise - Hebr. Buchstabe",
                                                "Bedeutung - Hebr. Buchstabe", "Name - Hebr. Buchstabe"}
                                 << QStringList{"/level02_01", "/level02_02", "/level02_03",
                                                "/level02_04", "/level02_05", "/level02_06"}
                                 << QColor::fromRgba(0x99FFDD33);
        QTest::newRow("level 3") << "/level03_overview" << "Level 3"
                                 << QStringList{"Hebr. Buchstabe - Symbolik Rot", "Hebr. Buchstabe - Symbolik Blau",
                                                "Symbolik Rot - Hebr. Buchstabe", "Symbolik Blau - Hebr. Buchstabe"}
                                 << QStringList{"/level03_01", "/level03_02", "/level03_03", "/level03_04"}
                                 << QColor::fromRgba(0x99FFA304);
    }
    void levelMenus()
    {
        QFETCH(QString, name);
        QFETCH(QString, levelTitle);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, routes);
        QFETCH(QColor, color);
        const auto route = RouteTable::find(name);
        QVERIFY(route);
        QCOMPARE(route->page, QStringLiteral("TrainingSublevelsScreen"));
        QCOMPARE(route->properties.value("levelTitle").toString(), levelTitle);
        const QVariantList sublevels = route->properties.value("sublevels").toList();
        QCOMPARE(sublevels.size(), titles.size());
        for (qsizetype i = 0; i < sublevels.size(); ++i) {
            const auto entry = sublevels.at(i).value<SublevelScreenModel>();
            QCOMPARE(entry.title(), titles.at(i));
            QCOMPARE(entry.route(), routes.at(i));
            QCOMPARE(entry.color(), color);
            // Each entry opens the quiz of the same title.
            const auto quiz = RouteTable::find(entry.route());
            QVERIFY(quiz);
            QCOMPARE(quiz->properties.value("title").toString(), entry.title());
        }
    }

    void quizzes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QColor>("color");
        const QColor white = QColor::fromRgba(0xFFFFFFFF);
        const QColor red = QColor::fromRgba(0xFFF44336);
        const QColor blue = QColor::fromRgba(0xFF2196F3);
        auto row = [](const char *name, const char *title, QStringList questions, const char *answer, QColor c) {
            QTest::newRow(name) << name << title << questions << answer << c;
        };
        row("/level01_01", "Hebr. Buchstabe - Lat. Buchstabe", {"hebr_buchstabe"}, "lat_buchstabe", white);
        row("/level01_02", "Hebr. Buchstabe - Zahl", {"hebr_buchstabe", "lat_buchstabe"}, "zahl", white);
        row("/level01_03", "Lat. Buchstabe - Hebr. Buchstabe", {"lat_buchstabe"}, "hebr_buchstabe", white);
        row("/level01_04", "Zahl - Hebr. Buchstabe", {"zahl"}, "hebr_buchstabe", white);
        row("/level02_01", "Hebr. Buchstabe - Schreibweise", {"hebr_buchstabe"}, "schreibweise", white);
        row("/level02_02", "Hebr. Buchstabe - Bedeutung", {"hebr_buchstabe", "schreibweise", "lat_buchstabe", "zahl"},
            "bedeutung", white);
        row("/level02_03", "Hebr. Buchstabe - Name", {"hebr_buchstabe", "lat_buchstabe", "zahl", "bedeutung"}, "name",
            white);
        row("/level02_04", "Schreibweise - Hebr. Buchstabe", {"schreibweise"}, "hebr_buchstabe", white);
        row("/level02_05", "Bedeutung - Hebr. Buchstabe", {"bedeutung"}, "hebr_buchstabe", white);
        row("/level02_06", "Name - Hebr. Buchstabe", {"name"}, "hebr_buchstabe", white);
        row("/level03_01", "Hebr. Buchstabe - Symbolik Rot", {"hebr_buchstabe"}, "symbolik_rot", red);
        row("/level03_02", "Hebr. Buchstabe - Symbolik Blau", {"hebr_buchstabe"}, "symbolik_blau", blue);
        row("/level03_03", "Symbolik Rot - Hebr. Buchstabe", {"symbolik_rot"}, "hebr_buchstabe", red);
        row("/level03_04", "Symbolik Blau - Hebr. Buchstabe", {"symbolik_blau"}, "hebr_buchstabe", blue);
    }
    void quizzes()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QStringList, questions);
        QFETCH(QString, answer);
        QFETCH(QColor, color);
        const auto route = RouteTable::find(name);
        QVERIFY(route);
        QCOMPARE(route->page, QStringLiteral("TrainingUnitChoicechipScreen"));
        QCOMPARE(route->properties.value("title").toString(), title);
        QCOMPARE(route->properties.value("color").value<QColor>(), color);
        const auto model = route->properties.value("gameModel").value<GameModel>();
        QCOMPARE(model.questionColumns(), questions);
        QCOMPARE(model.answerColumns(), QStringList{answer});
    }

    void puzzleGridGetsAllLettersAndAFreshLabelList()
    {
        auto first = RouteTable::find("/level04");
        QVERIFY(first);
        QCOMPARE(first->page, QStringLiteral("PuzzleOverview"));
        const QString letters = first->properties.value("letters").toString();
        QCOMPARE(letters.size(), 27);
        QCOMPARE(letters, QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ"));
        QCOMPARE(first->properties.value("gridLabels").metaType(), QMetaType::fromType<QStringList>());
        QVERIFY(first->properties.value("gridLabels").toStringList().isEmpty());

        // What one page does with its arguments never reaches the next push.
        first->properties["gridLabels"] = QStringList{"א"};
        const auto second = RouteTable::find("/level04");
        QVERIFY(second->properties.value("gridLabels").toStringList().isEmpty());
    }

    void namesWithoutEntryGiveTheErrorPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("capital L") << "/Level01_overview";
        QTest::newRow("capital in quiz") << "/LEVEL04";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "/level05";
        QTest::newRow("sublevel past the end") << "/level01_05";
        QTest::newRow("no slash") << "level04";
        QTest::newRow("trailing blank") << "/levelmenu ";
    }
    void namesWithoutEntryGiveTheErrorPage()
    {
        QFETCH(QString, name);
        QVERIFY(!RouteTable::find(name));
        const ResolvedRoute resolved = RouteTable().resolve(name);
        QCOMPARE(resolved.found, false);
        QCOMPARE(resolved.url, RouteTable::pageUrl("ErrorPage"));
        QVERIFY(resolved.properties.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstRoutes)
#include "tst_routes.moc"
