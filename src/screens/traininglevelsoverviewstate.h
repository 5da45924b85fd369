#pragma once

#include "overviewlevel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The levels overview's state: its levels and the two course documents,
// which it provides on Android and opens with the platform's own viewer.
class TrainingLevelsOverviewState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool filesCopied READ filesCopied NOTIFY filesCopiedChanged FINAL)
    Q_PROPERTY(int androidSDKversion READ androidSDKversion NOTIFY androidSDKversionChanged FINAL)
    Q_PROPERTY(bool showsLoadingView READ showsLoadingView NOTIFY provisionChanged FINAL)
    Q_PROPERTY(QString provisionFailure READ provisionFailure NOTIFY provisionChanged FINAL)
    Q_PROPERTY(QVariantList levels READ levels CONSTANT FINAL)
    Q_PROPERTY(OverviewLevel modesEntry READ modesEntry CONSTANT FINAL)
    Q_PROPERTY(QString manualFileName READ manualFileName CONSTANT FINAL)
    Q_PROPERTY(QString overviewTableFileName READ overviewTableFileName CONSTANT FINAL)
    // The octave picture in words, for a screen reader.
    Q_PROPERTY(QString octavesInWords READ octavesInWords CONSTANT FINAL)
    Q_PROPERTY(bool openResultDialogVisible READ openResultDialogVisible NOTIFY openResultChanged FINAL)
    Q_PROPERTY(QString openResultMessage READ openResultMessage NOTIFY openResultChanged FINAL)

public:
    explicit TrainingLevelsOverviewState(QObject *parent = nullptr);

    bool filesCopied() const { return m_filesCopied; }
    int androidSDKversion() const { return m_androidSDKversion; }
    // On Android, until both documents are in place (or providing failed).
    bool showsLoadingView() const;
    // Shown on the page when the documents could not be provided.
    QString provisionFailure() const { return m_provisionFailure; }

    // OverviewLevel values for levels 1 to 4.
    static QVariantList levels();
    // The entry below the level buttons that opens the training or exam choice.
    static OverviewLevel modesEntry();
    static QString manualFileName() { return QStringLiteral("Kavrelin-Lernsoftware-Anleitung.pdf"); }
    static QString overviewTableFileName() { return QStringLiteral("Kavrelin-Lernsoftware-Uebersichtstabelle.pdf"); }
    // What the octave picture shows: each octave's letters with their values.
    static QString octavesInWords();

    bool openResultDialogVisible() const { return m_openResultDialogVisible; }
    QString openResultMessage() const { return m_openResultMessage; }

    // Android only: reads the SDK level, then provides both documents.
    QCoro::Task<> initPlatformState();
    QCoro::Task<> copyFiles();
    // Copies one document from the assets unless it is already there.
    QCoro::Task<> copyAssetFileToAppDocsFolder(QString fileName);
    // The document's path in the folder that depends on the SDK level; the
    // file need not exist. Throws when that folder is not available.
    QString getFileSDKdependent(const QString &fileName) const;
    // Opens the provided document with the platform's file opener.
    QCoro::Task<> openPDF(QString fileName);
    // Desktop: hands the shipped document to the default viewer, without a
    // shell and without waiting.
    void openPDFdocExternalWindows(const QString &fileName);
    Q_INVOKABLE void showOpenResultDialog(const QString &message);

    // A tap on a document link: desktop and phone layouts open differently.
    Q_INVOKABLE void openDocument(const QString &fileName);
    Q_INVOKABLE void closeOpenResultDialog();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void filesCopiedChanged();
    void androidSDKversionChanged();
    void provisionChanged();
    void openResultChanged();

private:
    QCoro::Task<> provideDocuments();
    QCoro::Task<> openPDFLogged(QString fileName);

    bool m_filesCopied = false;
    int m_androidSDKversion = 0;
    QString m_provisionFailure;
    bool m_openResultDialogVisible = false;
    QString m_openResultMessage;
};
