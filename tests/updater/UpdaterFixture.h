#pragma once

#include "tests/support/AppFixture.h"
#include "tests/support/DesktopRecorder.h"
#include "tests/support/HttpStub.h"
#include "tests/support/WaitUntil.h"

#include <memory>
#include <QString>
#include <QTemporaryDir>

class VersionWindow;

// An App with its database, the update service pointed at a loopback stub, private temporary
// and desktop folders, dialogs and desktop effects recorded. Every checker must be gone by the
// end of the test.
class UpdaterFixture : public AppFixture {
protected:
    UpdaterFixture() : AppFixture(Start::Opened) {}

    void SetUp() override;
    void TearDown() override;

    static QString ServicePath() { return QStringLiteral("/updates/updatesmain.php"); }
    // An update answer with the four tags.
    static QByteArray Answer(const QByteArray& version, const QByteArray& url = "",
                             const QByteArray& md5 = "", const QByteArray& message = "Hello");
    QString TempFile(const QString& name) const;
    // What the temporary folder holds, links and hidden entries included.
    QStringList TempEntries() const;
    QString DesktopFile(const QString& name) const;
    // Waits until every checker has ended and been released.
    bool WaitForCheckersGone(int boundMs = 5000);
    VersionWindow& Window();
    QStringList Log();
    QStringList Dialogs() const { return dialogs.Texts(); }

    HttpStub stub;
    DesktopRecorder desktop;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<QTemporaryDir> home;

private:
    QByteArray savedHome;
    QByteArray savedConfigHome;
};
