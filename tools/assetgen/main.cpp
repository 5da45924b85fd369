// kavrelin-assetgen: draws the app's pictures and writes its two course
// documents from the content tables, byte for byte the same on every run.

#include "blackboard.h"
#include "contentsource.h"
#include "feedbackpictures.h"
#include "fonts.h"
#include "icons.h"
#include "imagefiles.h"
#include "lettercards.h"
#include "letternames.h"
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
        QStringLiteral("Write only the named group (for drawing work)."), QStringLiteral("group"));
    parser.addOptions({contentOption, outOption, fontsOption, onlyOption});
    parser.process(app);
    if (!parser.isSet(contentOption) || !parser.isSet(outOption)) {
        std::fprintf(stderr, "usage: kavrelin-assetgen --content <dir> --out <assets dir>\n");
        return 2;
    }
    const QDir out(parser.value(outOption));
    const QString fontsDir
        = parser.isSet(fontsOption) ? parser.value(fontsOption) : out.filePath(QStringLiteral("fonts"));
    const QString only = parser.value(onlyOption);

    try {
        Fonts::load(fontsDir);
        const Content content = ContentSource::load(parser.value(contentOption));

        const QList<std::pair<QString, std::function<void()>>> groups = {
            {QStringLiteral("blackboard"),
                [&] {
                    ImageFiles::saveJpeg(Blackboard::paint(QSize(1920, 1080), 1),
                        out.filePath(QStringLiteral("pics/background/blackboard1.jpg")), 82);
                }},
            {QStringLiteral("icons"),
                [&] {
                    const auto png = [&](const QImage &image, const char *path) {
                        ImageFiles::savePng(image, out.filePath(QString::fromUtf8(path)));
                    };
                    png(Icons::checkGreen(), "pics/check_green.png");
                    png(Icons::smileyGreen(), "pics/smiley-green.png");
                    png(Icons::smileyWhite(), "pics/smiley-weiß.png");
                    png(Icons::arrowLeft(), "pics/puzzle/arrowleft.png");
                    png(Icons::arrowRight(), "pics/puzzle/arrowright.png");
                    png(Icons::trashcan(), "pics/puzzle/trashcan.png");
                    png(Icons::appIcon(), "icons/kavrelin-trainer.png");
                }},
            {QStringLiteral("cards"),
                [&] {
                    for (int i = 0; i < content.letters.size(); ++i) {
                        const ContentLetter &letter = content.letters[i];
                        ImageFiles::saveJpeg(LetterCards::paint(content, letter, i),
                            out.filePath(
                                QStringLiteral("pics/kavrelin_karten/") + LetterNames::cardFileName(content, letter)),
                            80);
                    }
                }},
            {QStringLiteral("feedback"),
                [&] {
                    for (const auto &picture : FeedbackPictures::paintAll())
                        ImageFiles::savePng(picture.image,
                            out.filePath(QStringLiteral("pics/feedback/oktavenquiz/") + picture.fileName));
                }},
            {QStringLiteral("octaves"),
                [&] {
                    ImageFiles::saveJpeg(
                        OctavePicture::paint(content), out.filePath(QStringLiteral("pics/Oktavenuebersicht.jpg")), 85);
                }},
            {QStringLiteral("table"),
                [&] {
                    OverviewTable::write(
                        content, out.filePath(QStringLiteral("Kavrelin-Lernsoftware-Uebersichtstabelle.pdf")));
                }},
        };
        for (const auto &[name, make] : groups) {
            if (!only.isEmpty() && only != name)
                continue;
            QElapsedTimer timer;
            timer.start();
            make();
            std::printf("%-12s %6lld ms\n", qPrintable(name), timer.elapsed());
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "kavrelin-assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
