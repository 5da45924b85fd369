// The sound of the letters as an aspect: hearing a letter and picking it,
// seeing a letter and picking how it sounds, built from the shipped content.
#include "cardboxsession.h"
#include "course.h"
#include "coursecatalogue.h"
#include "examplan.h"
#include "hebrewspokennames.h"
#include "knowledgegridmodel.h"
#include "modeunits.h"
#include "progressstore.h"
#include "testsupport.h"
#include "todayplan.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using ModeUnits::CourseRows;
using ModeUnits::PlannedUnit;

namespace {

const QString kLetter = CourseCatalogue::letterKey;
const QString kLaut = CourseCatalogue::aspect(CourseCatalogue::AspectKey::Laut).key;

QStringList titles(const QList<AnswerModel> &answers)
{
    QStringList list;
    for (const AnswerModel &answer : answers)
        list << answer.title();
    return list;
}

ModeUnits::Shuffle shuffleFrom(quint32 seed)
{
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](QStringList &texts) {
        for (qsizetype i = texts.size() - 1; i > 0; --i)
            texts.swapItemsAt(i, qsizetype(generator->bounded(quint32(i + 1))));
    };
}

std::function<int(int)> pickFrom(quint32 seed)
{
    auto generator = std::make_shared<QRandomGenerator>(seed);
    return [generator](int bound) { return int(generator->bounded(bound)); };
}

// Every question of the sound in the modes and five exams, some seeds each.
QList<PlannedUnit> soundUnits(const CourseRows &rows)
{
    QList<PlannedUnit> units;
    const QList<GameModel> directions = ModeUnits::bothDirections({kLaut});
    for (quint32 seed = 1; seed <= 5; ++seed) {
        for (int octave = 1; octave <= CourseCatalogue::octaveCount; ++octave) {
            const ModeUnits::OctaveAsk ask = ModeUnits::octaveTraining(rows, directions, octave, shuffleFrom(seed));
            for (const QString &entry : ask.entries)
                units << ask.unitOf(entry, {}, {});
        }
        QList<Card> cards;
        for (const ModeUnits::UnitInfo &info : ModeUnits::deck(rows, directions))
            cards << Card{{info.letter, info.askedAspect, info.answerAspect}, 1, {}};
        units << ModeUnits::cardUnits(rows, cards, directions, shuffleFrom(seed));
        for (int exam = 0; exam < 5; ++exam)
            for (const PlannedUnit &unit : ModeUnits::exam(rows, shuffleFrom(seed), pickFrom(seed), exam))
                if (CourseCatalogue::testedAspect(unit.info.askedAspect, unit.info.answerAspect) == kLaut)
                    units << unit;
    }
    return units;
}

} // namespace

class TstLaut : public QObject
{
    Q_OBJECT

    Course m_course;
    CourseRows m_rows; // every letter can be heard

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quietInfoLines);
        useBuiltDatabase();
        m_course = await(Course::load());
        m_rows = ModeUnits::rowsOf(m_course, CourseCatalogue::alphabet());
    }

    // A chip says nothing the teacher's long text does not, and letters
    // that share a chip text are the ones spoken alike.
    void chipTextsComeFromTheSpokenTexts()
    {
        for (const QChar letter : CourseCatalogue::alphabet()) {
            const QString chip = CourseCatalogue::soundChip(letter);
            const QString spoken = CourseCatalogue::spokenSound(letter);
            QVERIFY2(!chip.isEmpty() && chip.size() <= 12, qPrintable(QString(letter) + chip));
            for (const QString &word : chip.split(QRegularExpression(QStringLiteral("[^\\w]+")), Qt::SkipEmptyParts)) {
                const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)));
                QVERIFY2(spoken.contains(whole), qPrintable(QString(letter) + ": " + word + " not in " + spoken));
            }
        }
        QCOMPARE(CourseCatalogue::soundChip(u'ט'), CourseCatalogue::soundChip(u'ת'));
        QCOMPARE(CourseCatalogue::soundChip(u'ח'), CourseCatalogue::soundChip(u'ך'));
        QVERIFY(CourseCatalogue::soundsOverlap(CourseCatalogue::soundChip(u'כ'), CourseCatalogue::soundChip(u'ך')));
        QVERIFY(CourseCatalogue::soundsOverlap(CourseCatalogue::soundChip(u'ב'), CourseCatalogue::soundChip(u'ו')));
        QVERIFY(!CourseCatalogue::soundsOverlap(CourseCatalogue::soundChip(u'א'), CourseCatalogue::soundChip(u'ע')));
    }

    // Seeing a letter, exactly one chip fits its sound: no other chip shares
    // a sound with it (ת never beside ט's "t", כ's "k / ch" never beside ק's "k").
    void seeingOneChipSoundsRight()
    {
        int checked = 0;
        for (const PlannedUnit &unit : soundUnits(m_rows)) {
            if (unit.info.answerAspect != kLaut)
                continue;
            const QStringList chips = titles(unit.unit->pAs());
            const QString right = unit.unit->cAs().first().title();
            const QString what = unit.info.letter + QStringLiteral(": ") + chips.join(QStringLiteral(" | "));
            QCOMPARE(unit.unit->task(), unit.info.letter);
            QCOMPARE(right, CourseCatalogue::soundChip(unit.info.letter.at(0)));
            QVERIFY2(chips.size() >= 2 && QSet<QString>(chips.cbegin(), chips.cend()).size() == chips.size(), qPrintable(what));
            int fitting = 0;
            for (const QString &chip : chips)
                fitting += CourseCatalogue::soundsOverlap(chip, right) ? 1 : 0;
            QVERIFY2(chips.contains(right) && fitting == 1, qPrintable(what));
            ++checked;
        }
        QVERIFY(checked > 100);
    }

    // Hearing a letter, the letters that sound like it stand among the chips
    // (the recordings tell them apart by name), the letter itself once.
    void hearingOffersTheSoundAlikes_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("alike");
        const QList<std::pair<const char *, const char *>> pairs{{"ט", "ת"}, {"ת", "ט"}, {"כ", "ק"}, {"ק", "כ"},
            {"ס", "ש"}, {"ש", "ס"}, {"א", "ע"}, {"ע", "א"}, {"ח", "כ"}, {"ך", "ח"}, {"ב", "ו"}, {"ו", "ב"}};
        for (const auto &[letter, alike] : pairs)
            QTest::newRow(letter) << QString::fromUtf8(letter) << QString::fromUtf8(alike);
    }
    void hearingOffersTheSoundAlikes()
    {
        QFETCH(QString, letter);
        QFETCH(QString, alike);
        const ModeUnits::LetterRow *row = ModeUnits::rowOf(m_rows, letter);
        QVERIFY(row);
        for (quint32 seed = 1; seed <= 5; ++seed) {
            const PlannedUnit unit = ModeUnits::unitFor(m_rows, *row, GameModel({kLetter}, {kLaut}), {}, {}, shuffleFrom(seed));
            const QStringList chips = titles(unit.unit->pAs());
            QCOMPARE(unit.unit->task(), CourseCatalogue::heardTaskText());
            QCOMPARE(ModeUnits::soundAsked(unit.info), letter);
            QCOMPARE(chips.count(letter), 1);
            QVERIFY2(chips.contains(alike), qPrintable(chips.join(QLatin1Char(' '))));
        }
    }

    // A screen reader must not say the answer: heard, every chip is said by
    // its shape, never by a letter's name, and no two alike.
    void hearingChipsAreNotSaidByName()
    {
        int checked = 0;
        for (const PlannedUnit &unit : soundUnits(m_rows)) {
            if (ModeUnits::soundAsked(unit.info).isEmpty())
                continue;
            const QStringList chips = titles(unit.unit->pAs());
            const QStringList said = HebrewSpokenNames::spokenQuestion(unit.unit->task(), chips).choices;
            QCOMPARE(said.size(), chips.size());
            QCOMPARE(QSet<QString>(said.cbegin(), said.cend()).size(), said.size());
            for (const QString &text : said) {
                QVERIFY(!text.isEmpty());
                for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters())
                    QVERIFY2(!text.contains(letter.germanName), qPrintable(text + " names " + letter.germanName));
            }
            ++checked;
        }
        QVERIFY(checked > 100);
    }

    // Without a recording to play nothing is asked by ear: the card box and
    // the day's plan hold the seeing direction only, the exam shows the
    // letter instead.
    void withoutSoundNothingIsAskedByEar()
    {
        const CourseRows silent = ModeUnits::rowsOf(m_course);
        const QList<ModeUnits::UnitInfo> deck = ModeUnits::deck(silent, ModeUnits::bothDirections({kLaut}));
        QCOMPARE(deck.size(), 27);
        for (const ModeUnits::UnitInfo &info : deck)
            QCOMPARE(info.askedAspect, kLetter);
        // A card stored while the sound was there waits for it.
        const Card heardCard{{QStringLiteral("ט"), kLaut, kLetter}, 2, {}};
        QVERIFY(ModeUnits::cardUnits(silent, {heardCard}, ModeUnits::bothDirections({kLaut}), shuffleFrom(1)).isEmpty());
        QCOMPARE(ModeUnits::cardUnits(m_rows, {heardCard}, ModeUnits::bothDirections({kLaut}), shuffleFrom(1)).size(), 1);
        int sound = 0;
        for (int exam = 0; exam < 8; ++exam)
            for (const PlannedUnit &unit : ModeUnits::exam(silent, shuffleFrom(3), pickFrom(3), exam)) {
                QVERIFY(ModeUnits::soundAsked(unit.info).isEmpty());
                QVERIFY(unit.unit->task() != CourseCatalogue::heardTaskText());
                sound += unit.info.answerAspect == kLaut ? 1 : 0;
            }
        QVERIFY(sound > 0);
    }

    // The sound joins the Lernstand's grid, the card box's choices and, for
    // a store that never chose, starts there with the name.
    void theSoundIsAnAspectLikeTheOthers()
    {
        KnowledgeGridModel grid;
        QStringList heads;
        for (int column = 1; column < KnowledgeGridModel::columns(); ++column)
            heads << grid.index(column).data(KnowledgeGridModel::TextRole).toString();
        QVERIFY2(heads.contains(QStringLiteral("Laut")), qPrintable(heads.join(QLatin1Char(' '))));
        QVERIFY(CourseCatalogue::askedAspectKeys(QStringLiteral("ץ")).contains(kLaut));
        QVERIFY(CourseCatalogue::letterAskableFrom(QStringLiteral("ץ"), kLaut));

        QVERIFY(CardBoxSession::extraAspectChoices().contains(kLaut));
        QTemporaryDir dir;
        ProgressStore store(dir.path(), [] { return QDateTime(QDate(2026, 11, 1), QTime(9, 0)); });
        QCOMPARE(CardBoxSession::extraAspects(store), (QStringList{QStringLiteral("name"), kLaut}));
        store.setOption(CardBoxSession::kExtraAspectsOption, QString());
        QCOMPARE(CardBoxSession::extraAspects(store), QStringList());
    }

    // A new learner's day: the new cells are names and sounds before
    // anything else, from the first octave on.
    void aNewLearnerStartsWithNameAndSound()
    {
        QTemporaryDir dir;
        ProgressStore store(dir.path(), [] { return QDateTime(QDate(2026, 11, 1), QTime(9, 0)); });
        TodayPlan::Stored stored = TodayPlan::stored(store);
        stored.sessionSize = 30;
        stored.newLeft = 30;
        QList<CardKey> deck;
        for (const ModeUnits::UnitInfo &info : ModeUnits::deck(m_rows, ModeUnits::bothDirections(CourseCatalogue::aspectKeys())))
            deck << CardKey{info.letter, info.askedAspect, info.answerAspect};
        QHash<QString, int> octaveOf;
        for (qsizetype octave = 0; octave < m_rows.octaves.size(); ++octave)
            for (const QString &letter : m_rows.octaves.at(octave))
                octaveOf.insert(letter, int(octave) + 1);
        const QList<TodayPlan::Item> plan = TodayPlan::compose(stored, deck, octaveOf, pickFrom(11));
        QCOMPARE(plan.size(), 30);
        QSet<QString> aspects;
        for (const TodayPlan::Item &item : plan) {
            QCOMPARE(item.source, TodayPlan::Source::New);
            aspects.insert(TodayPlan::cellOf(item.key).aspect);
        }
        QCOMPARE(aspects, (QSet<QString>{QStringLiteral("name"), kLaut}));
    }
};

QTEST_GUILESS_MAIN(TstLaut)
#include "tst_laut.moc"
