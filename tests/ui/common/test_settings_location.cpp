/*
 * Tests ChooseSettingsFile, which picks the Settings.ini path from the program's folder, whether
 * that folder is writable, the XDG config value and the home folder. It also tests that a folder
 * with its write bits cleared reads as not writable. The writability check runs as the current
 * user, or under root in a forked child that first drops to uid and gid 65534.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "SettingsLocation.h"

using dovin::ui::ChooseSettingsFile;

class SettingsLocationTest : public QObject {
    Q_OBJECT
  private slots:
    void choosesTheFolderByWhetherItIsWritable_data();
    void choosesTheFolderByWhetherItIsWritable();
    void aReadOnlyFolderIsSeenAsSuch();
};

void SettingsLocationTest::choosesTheFolderByWhetherItIsWritable_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QString>("expected");
    // A writable program folder keeps Settings.ini beside the program, whatever the XDG value is.
    QTest::newRow("build folder") << "/home/u/dovin/build" << true << "/x"
                                  << "/home/u/dovin/build/Settings.ini";
    QTest::newRow("installed, XDG set") << "/usr/bin" << false << "/home/u/cfg"
                                        << "/home/u/cfg/Dovin/Settings.ini";
    QTest::newRow("installed, XDG unset") << "/usr/bin" << false << ""
                                          << "/home/u/.config/Dovin/Settings.ini";
    // A relative XDG value is treated like an unset one, so the file goes under home/.config.
    QTest::newRow("installed, XDG relative") << "/usr/bin" << false << "cfg"
                                             << "/home/u/.config/Dovin/Settings.ini";
}

void SettingsLocationTest::choosesTheFolderByWhetherItIsWritable() {
    QFETCH(QString, folder);
    QFETCH(bool, writable);
    QFETCH(QString, xdg);
    QFETCH(QString, expected);
    QCOMPARE(ChooseSettingsFile(folder, writable, xdg, QStringLiteral("/home/u")), expected);
}

// Whether the folder counts as writable for an ordinary user: root may write any folder,
// so as root the question is asked in a child process that has become "nobody".
static bool WritableForAUser(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    if (::geteuid() != 0)
        return ::access(path.constData(), W_OK) == 0;
    // The child's exit code carries the answer: 0 writable, 1 not writable, 2 the user could not
    // be changed, which the parent counts as not writable.
    pid_t child = ::fork();
    if (child == 0) {
        // The group is changed first, because once the process has become an unprivileged user,
        // setgid would no longer be allowed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        ::_exit(::access(path.constData(), W_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that did not exit normally also counts as not writable.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void SettingsLocationTest::aReadOnlyFolderIsSeenAsSuch() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(!WritableForAUser(dir.path()));
    // Write is granted to others too, so the check passes even when it runs as the unprivileged
    // child.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::WriteOther | QFile::ExeOther));
    QVERIFY(WritableForAUser(dir.path()));
}

QTEST_GUILESS_MAIN(SettingsLocationTest)
#include "test_settings_location.moc"
