/*
 * Checks that desktop appearance settings, read over D-Bus, come out as the registry values
 * Windows keeps for the same things. Each fixture test gets a private bus; a fake portal answers
 * on it from a second thread, and the reader under test connects as a separate client. The reader
 * asks once at the start and then follows change signals, so later values appear only while the
 * test runs its event loop. The remaining cases cover a slow portal, a bus without a portal and no
 * bus at all.
 */
#include "platform/system/AppearancePortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

using Status = RegistryDword::Status;

const QString personalizeKey =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize\\");
const QString dwmKey = QStringLiteral("Software\\Microsoft\\Windows\\DWM\\");
const QString appearance = QStringLiteral("org.freedesktop.appearance");

// Packs the three parts into one D-Bus structure, the form in which the portal sends a colour.
// Parts run from 0 to 1.
QVariant rgb(double r, double g, double b)
{
    QDBusArgument argument;
    argument.beginStructure();
    argument << r << g << b;
    argument.endStructure();
    return QVariant::fromValue(argument);
}

} // namespace

// The settings interface of the desktop portal, answering from a map the test fills. It leaves the
// first `Unanswered` reads without an answer, as a portal that is slow to start does.
class FakeSettingsPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    QVariantMap Appearance;
    // Set by the test and counted down on the portal's thread, hence atomic.
    std::atomic<int> Unanswered = 0;

public slots:
    QMap<QString, QVariantMap> ReadAll(const QStringList &namespaces)
    {
        if (Unanswered > 0) {
            --Unanswered;
            // Tells Qt not to send the return value as the reply. Since none is sent later either,
            // the caller waits until its own time runs out.
            setDelayedReply(true);
            return {};
        }
        QMap<QString, QVariantMap> settings;
        if (namespaces.contains(appearance))
            settings.insert(appearance, Appearance);
        return settings;
    }
};

namespace {

// A private session bus, so the test neither needs nor disturbs the desktop's. The portal answers
// from a thread of its own, as a portal in another process would, while the reader waits.
class AppearancePortalTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Qt can only send types it knows: without this, ReadAll's result could not be put into a
        // message.
        qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
        // Without forking, the bus stays this process's child and can be killed in TearDown. It
        // prints its address as the first line, which is also the sign that it is ready for
        // connections.
        daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
        if (!daemon.waitForStarted() || !daemon.waitForReadyRead())
            GTEST_SKIP() << "no dbus-daemon to run a private bus";
        address = QString::fromUtf8(daemon.readLine().trimmed());
    }

    void TearDown() override
    {
        // The thread has to end before the portal and the thread object are destroyed with the
        // fixture.
        portalThread.quit();
        portalThread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        daemon.kill();
        daemon.waitForFinished();
    }

    QDBusConnection Connect(const QString &name) { return QDBusConnection::connectToBus(address, name); }

    void StartPortal()
    {
        // Moved before the thread starts, so that calls to the portal run there. On the test's
        // thread they could not be answered while the reader blocks that same thread with its
        // first read.
        portal.moveToThread(&portalThread);
        portalThread.start();
        QDBusConnection bus = Connect(QStringLiteral("portal"));
        // The object comes before the service name, so a client that sees the name finds something
        // behind it.
        ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                       QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    void Change(const QString &key, const QVariant &value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        // The signal carries namespace, key and value. The extra QDBusVariant makes the value
        // travel as a variant, whatever its type.
        signal << appearance << key << QVariant::fromValue(QDBusVariant(value));
        // Looks up the connection by its name, so StartPortal must have run before.
        ASSERT_TRUE(QDBusConnection(QStringLiteral("portal")).send(signal));
    }

    // Lets every message sent so far on the client's bus arrive and be handled.
    static void Settle(QDBusConnection bus)
    {
        // A blocking call to the bus itself. Messages on one connection arrive in order, so once
        // the reply is here, whatever the bus sent earlier is here too; the next line hands it to
        // its receivers.
        bus.interface()->call(QStringLiteral("GetId"));
        QCoreApplication::processEvents();
    }

    QProcess daemon;
    QString address;
    FakeSettingsPortal portal;
    QThread portalThread;
};

TEST_F(AppearancePortalTest, AnswersFromTheFirstReadThenFollowsChanges)
{
    // Scheme 1 asks for dark, which makes AppsUseLightTheme 0; scheme 2, sent further down, asks
    // for light and makes it 1.
    portal.Appearance = {{QStringLiteral("color-scheme"), 1u},
                         {QStringLiteral("accent-color"), rgb(0.2, 0.4, 1.0)}};
    StartPortal();
    AppearancePortal reader(Connect(QStringLiteral("client")));

    // The first read is waited for: the values are there at once.
    EXPECT_EQ(reader.ReadDword(personalizeKey, QStringLiteral("AppsUseLightTheme")).value, 0u);
    // The colour is stored as alpha, blue, green, red: 1.0 is FF, 0.4 * 255 = 102 is 66 and 0.2 *
    // 255 = 51 is 33, below an alpha of FF.
    EXPECT_EQ(reader.ReadDword(dwmKey, QStringLiteral("AccentColor")),
              (RegistryDword{Status::Found, 0xFFFF6633}));

    Change(QStringLiteral("color-scheme"), 2u);
    // The wait runs the event loop, without which the signal would never reach the reader.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return reader.ReadDword(personalizeKey, QStringLiteral("AppsUseLightTheme")).value == 1u; }));

    Change(QStringLiteral("accent-color"), rgb(-1, -1, -1)); // the portal's "no accent"
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return reader.ReadDword(dwmKey, QStringLiteral("AccentColor")).status == Status::Missing; }));

    // Text where a number belongs is reported as the wrong type, neither as missing nor with the
    // old value.
    Change(QStringLiteral("color-scheme"), QStringLiteral("dark"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return reader.ReadDword(personalizeKey, QStringLiteral("AppsUseLightTheme")).status ==
               Status::WrongType;
    }));
    EXPECT_EQ(reader.ReadDword(dwmKey, QStringLiteral("Other")).status, Status::Missing);
}

// A portal that does not answer within the wait leaves the defaults in force until it does answer.
TEST_F(AppearancePortalTest, APortalTooSlowForTheFirstWaitIsHeardWhenItAnswers)
{
    portal.Appearance = {{QStringLiteral("color-scheme"), 1u}};
    // The first read gets no reply at all and no change signal is sent, so the value found below
    // can only come from asking again.
    portal.Unanswered = 1;
    StartPortal();
    AppearancePortal reader(Connect(QStringLiteral("client")), std::chrono::milliseconds(1));
    EXPECT_EQ(reader.ReadDword(personalizeKey, QStringLiteral("AppsUseLightTheme")).status, Status::Missing);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return reader.ReadDword(personalizeKey, QStringLiteral("AppsUseLightTheme")) ==
               RegistryDword{Status::Found, 0u};
    }));
}

TEST_F(AppearancePortalTest, WithoutAPortalEverythingStaysMissing)
{
    // The bus works but nobody owns the portal's name. Settling first gives late messages their
    // chance to change the answer.
    QDBusConnection client = Connect(QStringLiteral("client"));
    AppearancePortal reader(client);
    Settle(client);
    EXPECT_EQ(reader.ReadDword(personalizeKey, QStringLiteral("AppsUseLightTheme")).status, Status::Missing);
    EXPECT_EQ(reader.ReadDword(dwmKey, QStringLiteral("AccentColor")).status, Status::Missing);
}

TEST(AppearancePortal, WithoutABusEverythingIsMissing)
{
    // A name that was never connected gives a connection that is not open, so the reader has to
    // cope without a bus.
    AppearancePortal reader(QDBusConnection(QStringLiteral("not connected")));
    EXPECT_EQ(reader.ReadDword(personalizeKey, QStringLiteral("AppsUseLightTheme")).status, Status::Missing);
}

} // namespace

#include "AppearancePortalTest_linux.moc"
