// kavrelin-assetgen: draws the app's pictures and writes its two course
// documents from the content tables, byte for byte the same on every run.

#include "blackboard.h"
#include "contentsource.h"
#include "coursefacts.h"
#include "feedbackpictures.h"
#include "fonts.h"
#include "icons.h"
#include "imagefiles.h"
#include "lettercards.h"
#include "letternames.h"
#include "manual.h"
#include "octavepicture.h"
#include "overviewtable.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHashFunctions>

#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <optional>

namespace {

// Computes a picture on first use; the manual reuses what the app ships.
template <typename T> class Lazy
{
public:
    explicit Lazy(std::function<T()> make)
        : m_make(std::move(make))
    {
    }
    const T &operator()()
    {
        if (!m_value)
            m_value = m_make();
        return *m_value;
    }

private:
    std::function<T()> m_make;
    std::optional<T> m_value;
};

// The screens the manual shows, as the screenshot tool names them.
const char *const kManualScreens[] = {
    "welcome",
    "overview",
    "level02_03-wrong",
    "level01_02-result46",
    "level04-grid",
    "level04-puzzle-wrong",
    "level04-puzzle-bravo",
    "levelmenu-training",
    "lernstand-today",
    "cardbox-end",
    "exam-result",
    "lernstand-boxes",
    "options",
};

// Takes the desktop pictures of a screenshot run into content/screens, at
// the size print needs. The generator reads them from there, so a run of
// the screenshots does not change the manual until they are taken over.
int importScreens(const QString &shotDir, const QString &contentDir)
{
    const QDir target(contentDir + QStringLiteral("/screens"));
    QDir().mkpath(target.path());
    for (const char *name : kManualScreens) {
        const QString from = shotDir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("-desktop.png");
        const QImage shot(from);
        if (shot.isNull()) {
            std::fprintf(stderr, "kavrelin-assetgen: cannot read %s\n", qPrintable(from));
            return 1;
        }
        // Full desktop width: the manual shows parts of these large enough to read in print.
        const QImage rgb = shot.convertToFormat(QImage::Format_RGB32);
        ImageFiles::saveJpeg(rgb.width() > 1280 ? rgb.scaledToWidth(1280, Qt::SmoothTransformation) : rgb,
            target.filePath(QLatin1String(name) + QStringLiteral(".jpg")), 82);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Everything that could vary between runs is pinned before Qt starts.
    QHashSeed::setDeterministicGlobalSeed();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "UTC");
    tzset();

    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the Kavrelin Trainer pictures and documents."));
    parser.addHelpOption();
    const QCommandLineOption contentOption(QStringLiteral("content"),
        QStringLiteral("Folder with alephbet.tsv and oktavenmap.tsv."), QStringLiteral("dir"));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("The assets folder to write into."), QStringLiteral("dir"));
    const QCommandLineOption fontsOption(QStringLiteral("fonts"),
        QStringLiteral("Folder with the bundled fonts (default: <out>/fonts)."), QStringLiteral("dir"));
    const QCommandLineOption onlyOption(QStringLiteral("only"),
        QStringLiteral("Write only this group: blackboard, icons, feedback, cards, octaves, table or manual."),
        QStringLiteral("group"));
    const QCommandLineOption importOption(QStringLiteral("import-screens"),
        QStringLiteral("Take the manual's screens from a screenshot run into <content>/screens, then stop."),
        QStringLiteral("dir"));
    parser.addOptions({contentOption, outOption, fontsOption, onlyOption, importOption});
    parser.process(app);
    if (parser.isSet(importOption) && parser.isSet(contentOption))
        return importScreens(parser.value(importOption), parser.value(contentOption));
    if (!parser.isSet(contentOption) || !parser.isSet(outOption)) {
        std::fprintf(stderr, "usage: kavrelin-assetgen --content <dir> --out <assets dir> [--fonts <dir>]\n");
        return 2;
    }
    const QDir out(parser.value(outOption));
    const QString fontsDir
        = parser.isSet(fontsOption) ? parser.value(fontsOption) : out.filePath(QStringLiteral("fonts"));
    const QString only = parser.value(onlyOption);
    const auto path = [&out](const QString &relative) { return out.filePath(relative); };

    try {
        Fonts::load(fontsDir);
        const Content content = ContentSource::load(parser.value(contentOption));
        const CourseFacts::Facts facts = CourseFacts::load(parser.value(contentOption), content);

        Lazy<QImage> blackboard([] { return Blackboard::paint(QSize(1920, 1080), 1); });
        Lazy<QList<FeedbackPictures::Picture>> feedback([] { return FeedbackPictures::paintAll(); });
        Lazy<QList<QImage>> cards([&] { return LetterCards::paintAll(content); });
        Lazy<QImage> octaves([&] { return OctavePicture::paint(content); });

        const QList<std::pair<QString, std::function<void()>>> groups = {
            {QStringLiteral("blackboard"),
                [&] {
                    ImageFiles::saveJpeg(blackboard(), path(QStringLiteral("pics/background/blackboard1.jpg")), 80);
                    // The app's smaller steps (a half and three quarters) as their
                    // own files: reading one costs less than scaling the whole board.
                    for (const QSize step : {QSize(1440, 810), QSize(960, 540)})
                        ImageFiles::saveJpeg(blackboard().scaled(step, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                            path(QStringLiteral("pics/background/blackboard1-%1x%2.jpg")
                                     .arg(step.width())
                                     .arg(step.height())),
                            80);
                }},
            {QStringLiteral("icons"),
                [&] {
                    ImageFiles::savePng(Icons::checkGreen(), path(QStringLiteral("pics/check_green.png")));
                    ImageFiles::savePng(Icons::smileyGreen(), path(QStringLiteral("pics/smiley-green.png")));
                    ImageFiles::savePng(Icons::smileyWhite(), path(QStringLiteral("pics/smiley-weiß.png")));
                    ImageFiles::savePng(Icons::arrowLeft(), path(QStringLiteral("pics/puzzle/arrowleft.png")));
                    ImageFiles::savePng(Icons::arrowRight(), path(QStringLiteral("pics/puzzle/arrowright.png")));
                    ImageFiles::savePng(Icons::trashcan(), path(QStringLiteral("pics/puzzle/trashcan.png")));
                    ImageFiles::savePng(Icons::appIcon(), path(QStringLiteral("icons/kavrelin-trainer.png")));
                }},
            {QStringLiteral("feedback"),
                [&] {
                    for (const auto &picture : feedback())
                        ImageFiles::savePng(
                            picture.image, path(QStringLiteral("pics/feedback/oktavenquiz/") + picture.fileName));
                }},
            {QStringLiteral("cards"),
                [&] {
                    for (int i = 0; i < content.letters.size(); ++i) {
                        const QString name = LetterNames::cardFileName(content, content.letters[i]);
                        ImageFiles::saveJpeg(cards()[i], path(QStringLiteral("pics/kavrelin_karten/") + name), 80);
                        // The welcome strip's small copies, a tenth of the bytes to
                        // decode at start-up; the app expects this side.
                        constexpr int side = 320;
                        ImageFiles::saveJpeg(
                            cards()[i].scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                            path(QStringLiteral("pics/kavrelin_karten/klein/") + name), 85);
                    }
                }},
            {QStringLiteral("octaves"),
                [&] { ImageFiles::saveJpeg(octaves(), path(QStringLiteral("pics/Oktavenuebersicht.jpg")), 85); }},
            {QStringLiteral("table"),
                [&] {
                    OverviewTable::write(
                        content, facts, path(QStringLiteral("Kavrelin-Lernsoftware-Uebersichtstabelle.pdf")));
                }},
            {QStringLiteral("manual"),
                [&] {
                    ManualIllustrations::Pictures pictures;
                    // Print needs far fewer pixels than a screen.
                    pictures.board = blackboard().scaled(960, 540, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    pictures.octaves = octaves().scaled(1000, 625, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                    // Straight alpha, so that the PDF writer converts nothing.
                    for (const auto &picture : feedback())
                        pictures.feedback << ImageFiles::unpremultiplied(
                            picture.image.scaled(378, 213, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                    const QDir screens(parser.value(contentOption) + QStringLiteral("/screens"));
                    for (const char *name : kManualScreens) {
                        const QString file = screens.filePath(QLatin1String(name) + QStringLiteral(".jpg"));
                        const QImage screen(file);
                        if (screen.isNull())
                            throw std::runtime_error("cannot read " + file.toStdString());
                        pictures.screens.insert(QLatin1String(name), screen);
                    }
                    Manual::write(
                        content, facts, pictures, path(QStringLiteral("Kavrelin-Lernsoftware-Anleitung.pdf")));
                }},
        };
        bool matched = only.isEmpty();
        for (const auto &[name, make] : groups) {
            if (!only.isEmpty() && only != name)
                continue;
            matched = true;
            QElapsedTimer timer;
            timer.start();
            make();
            std::printf("%-11s %6lld ms\n", qPrintable(name), timer.elapsed());
        }
        if (!matched) {
            std::fprintf(stderr, "kavrelin-assetgen: no group named %s\n", qPrintable(only));
            return 2;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "kavrelin-assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
