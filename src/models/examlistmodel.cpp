#include "examlistmodel.h"

#include "log.h"
#include "mistakesmodel.h"
#include "progressservice.h"
#include "quizrun.h"

#include <algorithm>
#include <limits>

ExamListModel::ExamListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ExamListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QString ExamListModel::line(const ExamRecord &exam)
{
    return QStringLiteral("%1: %2 von %3 in %4 min")
        .arg(exam.at.toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy")))
        .arg(exam.score)
        .arg(exam.count)
        .arg(QuizRun::durationText(exam.durationMs));
}

QString ExamListModel::mistakeLine(const ExamMistake &mistake)
{
    // The aspect first: a line that opens with a Hebrew letter would be set right to left.
    return MistakesModel::aspectText(mistake.askedAspect, mistake.answerAspect) + QStringLiteral(" · ") + mistake.letter
        + QStringLiteral(": „") + mistake.chosen + QStringLiteral("“ statt „") + mistake.correct + QStringLiteral("“");
}

QVariant ExamListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ExamRecord &exam = m_exams.at(index.row());
    switch (role) {
    case LineRole:
        return line(exam);
    case MistakesRole: {
        QStringList lines;
        for (const ExamMistake &mistake : exam.mistakes)
            lines << mistakeLine(mistake);
        return lines;
    }
    case AccessibleRole: {
        QString text = QStringLiteral("Prüfung am ") + line(exam);
        if (exam.mistakes.isEmpty())
            return text + QStringLiteral(", ohne Fehler");
        text += exam.mistakes.size() == 1 ? QStringLiteral(", 1 Fehler") : QStringLiteral(", %1 Fehler").arg(exam.mistakes.size());
        for (const ExamMistake &mistake : exam.mistakes)
            text += QStringLiteral("; ") + mistakeLine(mistake);
        return text;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ExamListModel::roleNames() const
{
    return {{LineRole, "line"}, {MistakesRole, "mistakes"}, {AccessibleRole, "accessibleText"}};
}

bool ExamListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_loading && (m_total < 0 || m_exams.size() < m_total);
}

void ExamListModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    setLoading(true);
    const qint64 offset = m_exams.size();
    const int generation = m_generation;
    ProgressService::instance()
        .read<Page>([offset](ProgressStore &store) {
            // Counted in the same job, so page and total agree.
            return Page{store.exams(int(offset), pageSize), store.examCount()};
        })
        .then(this, [this, generation](const Page &page) { append(page, generation); })
        .onFailed(this, [this, generation] {
            if (generation != m_generation)
                return;
            logLine(lcProgress(), QStringLiteral("The exam history could not be read."));
            setLoading(false);
        });
}

void ExamListModel::append(const Page &page, int generation)
{
    if (generation != m_generation)
        return;
    if (!page.exams.isEmpty()) {
        beginInsertRows({}, count(), count() + int(page.exams.size()) - 1);
        m_exams << page.exams;
        endInsertRows();
    }
    // A page shorter than asked ends the list, whatever was counted.
    m_total = page.exams.size() < pageSize ? count() : int(std::min<qint64>(page.total, std::numeric_limits<int>::max()));
    setLoading(false);
    emit countChanged();
}

void ExamListModel::reload()
{
    ++m_generation;
    beginResetModel();
    m_exams.clear();
    m_total = -1;
    endResetModel();
    m_loading = false;
    emit countChanged();
    fetchMore({});
}

void ExamListModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}
